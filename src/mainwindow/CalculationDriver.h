#pragma once

#include "engine/BalancePoints.h"
#include "engine/SystemInputs.h"
#include "engine/SystemResult.h"

#include <QSet>
#include <QString>
#include <array>
#include <optional>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// Existing on the main window: feeds the engine from the shown system's editor, the design
// boxes, the fuel rate column, the bin hours and the stage tables, and writes its result back
// into the grids, the boxes and the window's tables, showing its messages in order.
class CalculationDriver {
public:
    explicit CalculationDriver(const FormContext& context);

    // The bin calculation of the shown system. A refused system is left with costs of 0 and
    // empty grids; a failure is thrown as its Error after the rows made so far are shown.
    void Existing();
    // The furnace cost column of the last calculation into the HP/furnace comparison grid.
    void CalcFurnaceMBTUH();

    // A command starts: each design-condition warning is shown once until the next start.
    void beginCommand() {
        m_shownOnce.clear();
        m_comparisonLaidOut = false;
    }
    // The columns of the HP/furnace comparison grid fitted to what they hold, once the systems
    // of a command are calculated (measuring every cell is slow); nothing when none was.
    void sizeComparisonGrid();

    // What the engine is given for the shown system.
    engine::SystemInputs gatherInputs() const;
    // The last result of a system code 1 to 4, if it was calculated.
    const engine::SystemResult* lastResult(int code) const;

private:
    void showMessages(const engine::SystemResult& result);
    void writeBack(const engine::SystemResult& result);
    void writeCoolingGrid(const engine::SystemResult& result);
    void writeHeatingGrid(const engine::SystemResult& result);
    void layOutComparisonGrid(int firstShownRow);
    void writeComparisonColumns(const engine::ComparisonColumns& columns);
    void emptyComparisonColumns(int baseColumn);
    int shownColumn() const;

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    QSet<QString> m_shownOnce;
    bool m_comparisonLaidOut = false;
    std::array<std::optional<engine::SystemResult>, 4> m_results;
};

} // namespace corvalith

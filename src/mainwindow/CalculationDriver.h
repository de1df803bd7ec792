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
struct JobWideInputs;
struct MainWindowControls;
struct MainWindowState;
class SystemSlot;

// The bin calculation on the main window: feeds the engine each system's inputs as its record
// and the job-wide inputs give them, and writes its result back into the record, the grids,
// the shown system's boxes and the window's tables, showing its messages in order.
class CalculationDriver {
public:
    explicit CalculationDriver(const FormContext& context);

    // The bin calculation of the shown system, its editor stored into its record first.
    void Existing();
    // The bin calculation of system column 0 to 3 from its record and the job-wide inputs,
    // then the furnace cost column. Its results go into its record, its grids and the
    // comparison grid, and into the editor when it is the system shown. A refused system is
    // left with costs of 0 and empty grids; a failure is thrown as its Error after the rows
    // made so far are shown, in the editor of that system. The window shows another system
    // only for the outdoor unit's reload and for a failure.
    void calculate(int column, const JobWideInputs& job);
    // The furnace cost column of a system's last calculation into the comparison grid.
    void CalcFurnaceMBTUH(SystemSlot system);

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
    // The last result of a system, if it was calculated.
    const engine::SystemResult* lastResult(SystemSlot system) const;

private:
    void showMessages(const engine::SystemResult& result);
    void writeBack(const engine::SystemResult& result, int column);
    void writeShownBoxes(const engine::SystemResult& result);
    void writeRecord(const engine::SystemResult& result, int column);
    void writeBalancePoints(const engine::SystemResult& result, int column);
    void writeCoolingGrid(const engine::SystemResult& result, int column);
    void writeHeatingGrid(const engine::SystemResult& result, int column);
    void show(int column);
    void layOutComparisonGrid(int firstShownRow);
    void writeComparisonColumns(const engine::ComparisonColumns& columns);

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    QSet<QString> m_shownOnce;
    bool m_comparisonLaidOut = false;
    std::array<std::optional<engine::SystemResult>, 4> m_results;
};

} // namespace corvalith

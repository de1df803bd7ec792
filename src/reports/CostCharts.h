#pragma once

#include <QList>
#include <QtGlobal>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The three cost charts of the "Graphs" tab: the annual cost chart from the yearly totals, the
// cost per MBTUH chart from the HP/furnace comparison grid and the fuel cost per bin chart from
// the bin grids; and the graph type options that choose their kinds.
class CostCharts {
public:
    CostCharts(MainWindowControls& controls, MainWindowState& state) : c(controls), s(state) {}

    // The kinds of the chosen graph type for the charts named (1, 3, 4); with none chosen they
    // stay.
    void setTypes(const QList<int>& charts);
    // optdata Click: the kinds of that option, the turning buttons shown for "3D" alone.
    void optdataClick(int index);
    // Column s + 1 of the annual cost chart: system s's total.
    void annualCost(int system, qint32 total);
    // The annual cost chart's fixed texts, then, when a system is included, the two line
    // charts; with none included the message says so once and they stay as drawn.
    void drawAfterTotals();

private:
    void setTypes(int option, const QList<int>& charts);
    void annualCostTexts();
    void costPerMbtuh();
    void fuelCostPerBin();
    bool included(int system) const;

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith

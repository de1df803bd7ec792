#pragma once

namespace corvalith {

class CostCharts;
struct MainWindowControls;
struct MainWindowState;

// The "Graphs" tab's yearly totals: the annual cost per system from the records and the
// "Include Systems" and "System Options" ticks, shown in the total boxes.
class CostRefresh {
public:
    CostRefresh(MainWindowControls& controls, MainWindowState& state, CostCharts& charts)
        : c(controls), s(state), m_charts(charts) {}

    // The totals, then the boxes and the annual cost chart from System III down to Existing,
    // then the line charts. A failure ends it with the error box, keeping what was shown.
    void CalcCost();
    // The annual cost per system; a total beyond 32 bits is Error 6 and changes nothing.
    void SystemCostCalc();

private:
    MainWindowControls& c;
    MainWindowState& s;
    CostCharts& m_charts;
};

} // namespace corvalith

#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The "Graphs" tab's yearly totals: the annual cost per system from the records and the
// "Include Systems" and "System Options" ticks, shown in the total boxes.
class CostRefresh {
public:
    CostRefresh(MainWindowControls& controls, MainWindowState& state) : c(controls), s(state) {}

    // The totals, then the boxes from System III down to Existing. A failure ends it silently,
    // keeping what was shown.
    void CalcCost();
    // The annual cost per system; a total beyond 32 bits is Error 6 and changes nothing.
    void SystemCostCalc();

private:
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith

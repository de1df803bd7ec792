#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The results the main window shows from the last "Calculate": the bin grids, the HP/furnace
// comparison grid, every system's annual cost boxes and its record's cost fields, the graph
// totals, the run-hour boxes and table, and the charts' data. Emptying them keeps any figure
// that no longer belongs to the inputs on screen from reaching a report or a proposal.
class ShownResults {
public:
    ShownResults(MainWindowControls& controls, MainWindowState& state) : c(controls), s(state) {}

    // Empties every shown result, as a fresh load leaves them; inputs stay as they are.
    void clear();
    // The emptied comparison grid laid out again, its temperatures in the unit now shown.
    void layOutComparison();

private:
    void clearGrids();
    void clearCosts();
    void clearRunHours();
    void clearCharts();

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith

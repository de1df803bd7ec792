#pragma once

namespace corvalith {

struct FormContext;

// Every figure the main window shows or keeps from a "Calculate" or the "ROI" tab's
// "Calculate": the bin grids, the HP/furnace comparison grid, every system's annual cost boxes
// and its record's cost fields, the thermal and economic balance points, the graph totals, the
// run-hour boxes and table, the charts' data, the comparisons' operating costs and the ROI cost
// table's, the savings, ROI and payback boxes, the savings calculator's figures and the job
// summary's keys of them. Emptying them keeps any figure that no longer belongs to the inputs
// on screen from reaching a report or a proposal. Inputs stay as they are.
class ShownResults {
public:
    explicit ShownResults(const FormContext& context) : m_context(context) {}

    // Empties every shown result, as a fresh load leaves them.
    void clear();
    // Empties what the comparisons work out from the operating and installation costs: the
    // savings, ROI and payback figures, their chart and the savings calculator's figures.
    void clearComparisonResults();
    // The emptied comparison grid laid out again, its temperatures in the unit now shown.
    void layOutComparison();

private:
    void clearGrids();
    void clearCosts();
    void clearRunHours();
    void clearCharts();
    void clearOperatingCosts();

    const FormContext& m_context;
};

} // namespace corvalith

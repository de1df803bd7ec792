#pragma once

namespace corvalith {

// The MSChart1 charts of the main window by what they draw. The "Graphs" tab's four share one
// place, one shown at a time; the ROI chart lies on the "ROI" tab.
struct ResultChart {
    enum Index : int {
        Results = 0, // the results views: heat loss, operating hours, hours per bin
        AnnualCost = 1,
        Roi = 2,
        CostPerMbtuh = 3,
        FuelCostPerBin = 4,
    };

    // The "Graphs" tab's charts.
    static constexpr int Graphs[] = {Results, AnnualCost, CostPerMbtuh, FuelCostPerBin};
    // The charts the cost refresh draws, the annual cost first.
    static constexpr int Costs[] = {AnnualCost, CostPerMbtuh, FuelCostPerBin};
};

} // namespace corvalith

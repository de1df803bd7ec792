#pragma once

namespace corvalith {

// The vbt1 buttons of the "ROI" and "Graphs" tabs by what they do.
struct ResultButton {
    enum Index : int {
        // "ROI" tab.
        Calculate = 0,
        RoiGraph = 1, // "View Graph", pressed while the graph shows
        PrintRoi = 5,
        SavingsCalculator = 11,

        // "Graphs" tab.
        HeatLossGraph = 2,
        PrintHeatLossGraph = 3,
        PrintCostComparison = 4,
        OperatingHours = 6,
        OperatingCost = 7,
        PrintOperatingHours = 8,
        PrintHoursPerBin = 9,
        HoursPerBin = 10,
        PrintCostPerMbtuh = 12,
        CostPerMbtuh = 13,
        PrintFuelCostPerBin = 14,
        FuelCostPerBin = 15,
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The chkdata check boxes of the graphs and the ROI tab by what they choose.
struct DataCheck {
    enum Index : int {
        // "Include Systems": System + column, 0 Existing to 3 System III.
        System = 0,
        // The graphs' "System Options".
        GraphFan = 5,
        GraphHeating = 6,
        GraphCooling = 7,
        // The ROI tab's "Include".
        RoiCooling = 4,
        RoiHeating = 8,
        RoiFan = 9,
        // The ROI tab's "Calculate".
        Roi = 10,
        Payback = 11,
        IncomeInterest = 12,
        LoanInterest = 13,
        Compare = 18,
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The fpdroi number boxes of the ROI tab. A result has one box per comparison: first + n, n from
// 0 to 2.
struct RoiBox {
    enum Index : int {
        Roi = 0,
        Payback = 3,
        IncomeInterest = 9,
        LoanInterest = 12,
        // Rates in percent.
        IncomeRate = 7,
        LoanRate = 8,
    };
};

} // namespace corvalith

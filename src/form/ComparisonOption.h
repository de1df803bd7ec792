#pragma once

namespace corvalith {

// The optcomp options "Comparison I" to "Comparison III" of the "ROI" tab: option n - 1 picks
// comparison n.
struct ComparisonOption {
    enum Index : int {
        First = 0,
        Second = 1,
        Third = 2,
        Count = 3,
    };
};

} // namespace corvalith

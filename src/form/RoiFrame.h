#pragma once

namespace corvalith {

// The Frame8 frames of the "ROI" tab.
struct RoiFrame {
    enum Index : int {
        Comparisons = 0, // the from and to systems of the shown comparison and their costs
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The cmbcpr lists of the "ROI" tab's "Comparisons" frame: the two systems the shown comparison
// sets side by side. A side's cost boxes are its CostBox "From" or "To" box.
struct ComparisonCombo {
    enum Index : int {
        From = 0,
        To = 1,
    };
};

} // namespace corvalith

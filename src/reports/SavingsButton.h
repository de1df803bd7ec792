#pragma once

namespace corvalith {

// The vbtyear buttons of the savings calculator: each comparison's tab has its refresh and its
// preview button; "Close" stands under the tabs.
struct SavingsButton {
    enum Index : int {
        RefreshFirst = 1, // "Refresh Data From ROI Screen"
        RefreshSecond = 3,
        RefreshThird = 5,
        PreviewFirst = 0, // "Preview Report"
        PreviewSecond = 4,
        PreviewThird = 6,
        Close = 2,
    };

    // By comparison, 1 to 3 at 0 to 2.
    static constexpr int Refresh[] = {RefreshFirst, RefreshSecond, RefreshThird};
    static constexpr int Preview[] = {PreviewFirst, PreviewSecond, PreviewThird};
};

} // namespace corvalith

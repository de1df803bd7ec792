#pragma once

namespace corvalith {

// The vbtgrd buttons of the bin analysis tab by what they do.
struct GridButton {
    enum Index : int {
        CoolingGrid = 0,
        HeatingGrid = 1,
        PrintPortrait = 2,  // "Print Grid - Portrait"
        ComparisonGrid = 3, // "$/MBTUH Grid"
        PrintLandscape = 4,
        SaveToFile = 5,
    };
};

} // namespace corvalith

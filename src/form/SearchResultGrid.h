#pragma once

namespace corvalith {

// The vsflexunit grids by the search panel whose results they list; both tabs of a panel fill
// its grid, and a click on a row picks that unit into the shown system.
struct SearchResultGrid {
    enum Index : int {
        Outdoor = 0,
        Indoor = 1, // furnaces
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The optdata options under "Graph Type" of the "Graphs" tab; "Pie" is never shown.
struct GraphTypeOption {
    enum Index : int {
        TwoD = 0, // "2D"
        ThreeD = 1,
        Pie = 2,
    };
};

} // namespace corvalith

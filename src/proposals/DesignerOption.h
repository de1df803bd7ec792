#pragma once

namespace corvalith {

// The template designer's optpri options: which comparison's and which system's field name an
// insertion takes. Each run is one group.
struct DesignerOption {
    enum Index : int {
        Comparison1 = 3, // to Comparison 3
        Existing = 6,    // then System 1 to 3
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The conversion window's listdata lists. The condenser makers show only for coils, whose
// makers the maker list then shows.
struct ConversionList {
    enum Index : int {
        Makers = 0,
        Condensers = 1,
    };
};

} // namespace corvalith

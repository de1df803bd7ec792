#pragma once

namespace corvalith {

// The optsys option buttons: which system the editor shows, by its column.
struct SystemOption {
    enum Index : int {
        Existing = 0,
        SystemI = 1,
        SystemII = 2,
        SystemIII = 3,
    };
};

} // namespace corvalith

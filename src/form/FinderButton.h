#pragma once

namespace corvalith {

// The vbtclose buttons of the "Locate By" job finder.
struct FinderButton {
    enum Index : int {
        Open = 0,
        Delete = 1,
        Search = 2,
        Close = 3, // hides the finder
    };
};

} // namespace corvalith

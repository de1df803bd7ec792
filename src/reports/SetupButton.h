#pragma once

namespace corvalith {

// The vbtsetup buttons of the company setup window.
struct SetupButton {
    enum Index : int {
        Save = 0,
        Close = 1, // hides the window; its boxes keep their texts
    };
};

} // namespace corvalith

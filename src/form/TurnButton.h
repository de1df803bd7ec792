#pragma once

namespace corvalith {

// The vaBtn1 buttons that turn the shown cost chart while "3D" is chosen.
struct TurnButton {
    enum Index : int {
        Up = 0, // "U"
        Down = 1,
        Left = 2,
        Right = 3,
    };
};

} // namespace corvalith

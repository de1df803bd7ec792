#pragma once

namespace corvalith {

// How the value axis is scaled: automatically from the values shown, or by the limits and
// divisions given (major divisions along the axis, minor divisions within each major one).
struct ValueScale {
    bool automatic = true;
    double minimum = 0;
    double maximum = 100;
    int majorDivisions = 5;
    int minorDivisions = 1;

    bool operator==(const ValueScale&) const = default;
};

} // namespace corvalith

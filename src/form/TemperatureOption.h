#pragma once

namespace corvalith {

// The optTemp options under "Temperature Unit:"; the job's and the defaults' tempunit is the
// chosen one's index.
struct TemperatureOption {
    enum Index : int {
        Fahrenheit = 0,
        Celsius = 1,
    };
};

} // namespace corvalith

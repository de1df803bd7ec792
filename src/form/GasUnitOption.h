#pragma once

namespace corvalith {

// The optGas options under "Gas Unit:"; the job's and the defaults' gasunit is the chosen one's
// index.
struct GasUnitOption {
    enum Index : int {
        Therm = 0,
        CubicFeet = 1, // "Cu. Ft."
        Gigajoule = 2,
    };
};

} // namespace corvalith

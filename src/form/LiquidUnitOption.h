#pragma once

namespace corvalith {

// The optLiquid options under "Liquid Unit:", for LP gas and fuel oil; the job's and the
// defaults' liquidunit is the chosen one's index.
struct LiquidUnitOption {
    enum Index : int {
        Gallon = 0,
        Liter = 1,
    };
};

} // namespace corvalith

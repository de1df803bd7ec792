#pragma once

namespace corvalith {

// The utility editor's fpdopt boxes: the BTU per fuel unit.
struct UtilityBtuBox {
    enum Index : int {
        Electric = 4, // "BTU / Watts"
        NaturalGas = 5,
        Propane = 6,
        FuelOil = 7,
    };
};

} // namespace corvalith

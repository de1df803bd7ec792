#pragma once

namespace corvalith {

// The utility editor's fpccost boxes: the price per fuel unit; electricity has three.
struct UtilityPriceBox {
    enum Index : int {
        SummerElectric = 0,
        NaturalGas = 1,
        Propane = 2, // "LP Gas/Gallon"
        FuelOil = 3,
        HeatPumpElectric = 11,
        WinterElectric = 16,
    };
};

} // namespace corvalith

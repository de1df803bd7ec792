#pragma once

namespace corvalith {

// The fpccost currency boxes by what they hold: fuel prices, the comparison's costs and the shown
// system's costs (those kept in the system record are SystemRecordLayout's CostBoxes).
struct CostBox {
    enum Index : int {
        // Price per fuel unit; electricity has three.
        SummerElectric = 0,
        WinterElectric = 16,
        HeatPumpElectric = 11,
        NaturalGas = 1,
        Propane = 2,
        FuelOil = 3,

        // The comparison of one system to another: "Operating Cost" and "Installation Cost".
        OperatingFrom = 9,
        OperatingTo = 10,
        InstallationFrom = 4,
        InstallationTo = 5,
        Savings = 6, // Savings + n for comparison n, 0 to 2

        ContinuousFan = 12,
        AnnualHeating = 15,
        AnnualCooling = 17,
        // Blower option costs of the high-efficiency (ECM) and the conventional motor.
        EcmFurnace = 21,
        EcmCooling = 22,
        EcmContinuous = 23,
        ConventionalFurnace = 24,
        ConventionalCooling = 25,
        ConventionalContinuous = 26,
    };
};

} // namespace corvalith

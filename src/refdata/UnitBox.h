#pragma once

namespace corvalith {

// The equipment editor's fpdseer number boxes by what they show (62, 78 and 81 are not used).
// A rating point k = 0 ... 13 stands for 2 + 5k °F (UnitBoxMap).
struct UnitBox {
    enum Index : int {
        // "High Heat Pump": the capacities of 2 to 57 °F, then those of 62 and 67 °F; the powers.
        HighCapacityFrom = 0,
        HighCapacity62 = 40,
        HighPowerFrom = 42,
        // "Low Heat Pump": the capacities, then the powers.
        LowCapacityFrom = 12,
        LowCapacity47 = 21, // a low stage is saved when it is above 0
        LowPowerFrom = 26,

        Seer = 56,
        FurnaceLow = 57, // "Furnace Single Stage or Low"
        Afue = 58,
        FurnaceHigh = 59,

        // "Variable Spd. Fan": the tested watts and CFM, and the blower watts by nominal tons
        // with the fan running continuously and in cooling.
        VariableTestedWatts = 60,
        VariableTestedCfm = 61, // labelled "Continuous Fan Watts"
        ContinuousTons15 = 63,
        ContinuousTons20 = 64,
        ContinuousTons25 = 65,
        ContinuousTons30 = 66,
        ContinuousTons35 = 72,
        ContinuousTons40 = 73,
        ContinuousTons50 = 74,
        CoolingTons15 = 67,
        CoolingTons20 = 68,
        CoolingTons25 = 69,
        CoolingTons30 = 70,
        CoolingTons35 = 75,
        CoolingTons40 = 76,
        CoolingTons50 = 77,
        VariableHeatingWatts = 71,

        // "Multi-Spd. Fan".
        MultiTestedWatts = 79,
        MultiTestedCfm = 80,
        MultiCoolingWatts = 82, // "Std. Clg Watts"
        MultiHeatingWatts = 83,
        MultiContinuousWatts = 84,

        Count = 85,
    };
};

} // namespace corvalith

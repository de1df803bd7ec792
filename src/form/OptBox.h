#pragma once

namespace corvalith {

// The fpdopt number boxes by what they hold: design conditions, fuel BTU values and run hours.
// A temperature shows in the display unit; its OtherUnit box echoes it in the other unit.
struct OptBox {
    enum Index : int {
        HeatLoss = 18,
        HeatLossCfactor = 13,
        HeatLossCorrected = 0,
        HeatGain = 19,
        HeatGainCfactor = 20,
        HeatGainCorrected = 1,
        // The "Default Cfactor setting" panel's.
        DefaultHeatLossCfactor = 11,
        DefaultHeatGainCfactor = 21,

        CoolingDesign = 10,
        CoolingDesignOtherUnit = 15,
        HeatingDesign = 9,
        HeatingDesignOtherUnit = 14,
        StartCooling = 16,
        StartCoolingOtherUnit = 17,
        StartHeating = 22,
        StartHeatingOtherUnit = 23,

        // BTU per fuel unit.
        ElectricBtu = 4,
        GasBtu = 5,
        PropaneBtu = 6,
        OilBtu = 7,

        CoolingHours = 2,
        FurnaceHours = 3,
        HeatPumpHours = 12,
        FanHours = 8, // continuous fan
    };

    static constexpr int RunHours[] = {CoolingHours, FurnaceHours, HeatPumpHours, FanHours};
};

} // namespace corvalith

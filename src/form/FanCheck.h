#pragma once

namespace corvalith {

// The chkfan check boxes: the sources whose ratings leave out the fan's operating cost.
struct FanCheck {
    enum Index : int {
        AriHeatPump = 1,
        AriAirConditioner = 8,
        GamaFurnace = 2,
        MfgFurnace = 4,
        MfgHeatPump = 5,
        MfgAirConditioner = 10,
        ManualFurnace = 6,
        ManualHeatPump = 7,
        ManualAirConditioner = 11,
    };
};

} // namespace corvalith

#pragma once

#include <utility>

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

    // The field of the motor file's fan table that keeps each box.
    static constexpr std::pair<const char*, int> MotorFileFields[] = {
        {"arihp", AriHeatPump},     {"ariac", AriAirConditioner}, {"gamafurn", GamaFurnace},
        {"mfgfurn", MfgFurnace},    {"mfghp", MfgHeatPump},       {"mfgac", MfgAirConditioner},
        {"manfurn", ManualFurnace}, {"manhp", ManualHeatPump},    {"manac", ManualAirConditioner}};
};

} // namespace corvalith

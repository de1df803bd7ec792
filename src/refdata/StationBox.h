#pragma once

namespace corvalith {

// The weather bin editor's fpdseer number boxes by what they hold. The 30 bins lie in three
// runs, bin 1 "-35 to -30" first (frmbin::binBox).
struct StationBox {
    enum Index : int {
        MildBinsFrom = 0,  // bin 15, "35 to 40", to bin 26
        ColdBinsFrom = 12, // bin 1, "-35 to -30", to bin 14
        HotBinsFrom = 26,  // bin 27, "95 to 100", to bin 30

        Summer = 30, // "2 1/2% Design db"
        HeatingHours = 31,
        Winter = 33, // "97 1/2% Design db"
        CoolingHours = 34,
        Grains55 = 35, // "Grains diff 55% RH"
        Grains50 = 36, // "Grains diff 50% RH"
    };
};

} // namespace corvalith

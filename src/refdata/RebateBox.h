#pragma once

namespace corvalith {

// The rebate editor's fpdopt number boxes by the rebate rule they hold.
struct RebateBox {
    enum Index : int {
        FanFurnacePercent = 0, // "Fan/Furnace%"
        Hspf = 4,              // or COP
        Seer = 5,
        Eer = 6,
        Afue = 7,
    };
};

} // namespace corvalith

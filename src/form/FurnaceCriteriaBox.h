#pragma once

namespace corvalith {

// The Text4 boxes of the indoor search panel by the term of the shown furnace rebate program
// they hold.
struct FurnaceCriteriaBox {
    enum Index : int {
        Afue = 0,
        UnitType = 1,
        FanShare = 2, // "Fan/Furnace %"
    };
};

} // namespace corvalith

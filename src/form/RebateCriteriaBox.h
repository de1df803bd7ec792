#pragma once

namespace corvalith {

// The txtShow boxes of the search panels by the term of the shown rebate program they hold. The
// kind boxes are hidden: they tell the rebate searches which units the program is for.
struct RebateCriteriaBox {
    enum Index : int {
        Seer = 0,
        Eer = 1,
        Hspf = 2, // a geothermal program's COP
        UnitType = 3,
        OutdoorKind = 4, // "AC", "HP", "GeoO" or "GeoC"
        FurnaceKind = 5, // "FN" once a furnace program is shown
    };
};

} // namespace corvalith

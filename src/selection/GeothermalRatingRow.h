#pragma once

namespace corvalith {

struct MainWindowControls;

// The single rating point that the closed- and open-loop types show on the rating tabs
// (fpdseer 49 to 52). It has no field of its own in a system's record: it is the stage boxes'
// 17 F capacity and COP of the shown system, and no other type shows one.
class GeothermalRatingRow {
public:
    static void follow(MainWindowControls& controls);
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The vbthp "COP" toggles of the heat-pump rating tabs, one per stage; pressed, the stage's kW
// boxes show in place of its COP boxes.
struct StageToggle {
    enum Index : int {
        Low = 0,  // tab "Low"
        High = 1, // tab "High"
    };
};

} // namespace corvalith

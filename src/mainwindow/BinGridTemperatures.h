#pragma once

#include "engine/Temperatures.h"

namespace corvalith {

struct MainWindowControls;

// The temperatures that the bin grids, the comparison grid and the cost charts drawn from them
// show in the display unit, written again in a new one: the fuel cost chart reads the grids'
// back in the unit shown.
class BinGridTemperatures {
public:
    static void show(MainWindowControls& c, engine::TemperatureUnit before,
                     engine::TemperatureUnit after);
};

} // namespace corvalith

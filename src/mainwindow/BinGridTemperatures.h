#pragma once

#include "engine/Temperatures.h"

namespace corvalith {

struct MainWindowControls;

// The bin temperatures that the bin grids show in the display unit, written again in a new
// one: the cost chart reads them back in the unit shown.
class BinGridTemperatures {
public:
    static void show(MainWindowControls& c, engine::TemperatureUnit before,
                     engine::TemperatureUnit after);
};

} // namespace corvalith

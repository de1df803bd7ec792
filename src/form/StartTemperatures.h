#pragma once

#include "engine/Temperatures.h"

#include <QtGlobal>

namespace corvalith {

struct MainWindowControls;

// "Start Cooling at:" (fpdopt(16)) and "Start Heating at:" (fpdopt(22)) show the display unit,
// as the design temperatures do, while jobs, defaults and the calculation keep whole °F.
class StartTemperatures {
public:
    static constexpr int Cooling = 16;
    static constexpr int Heating = 22;

    // The box's temperature in whole °F; 0 when it is empty.
    static qint16 fahrenheit(const MainWindowControls& c, int box);
    // The same for a box still showing the given unit (while the unit is being switched).
    static qint16 fahrenheit(const MainWindowControls& c, int box, engine::TemperatureUnit shown);
    // Shows a whole °F temperature in the box, in the unit the window shows.
    static void show(MainWindowControls& c, int box, double fahrenheit);
    // Decimals and typing range of both boxes and their echoes for the unit shown.
    static void shape(MainWindowControls& c, engine::TemperatureUnit unit);
};

} // namespace corvalith

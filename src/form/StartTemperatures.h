#pragma once

#include "engine/Temperatures.h"
#include "form/OptBox.h"

#include <QtGlobal>

namespace corvalith {

struct MainWindowControls;

// "Start Cooling at:" (fpdopt(OptBox::StartCooling)) and "Start Heating at:"
// (fpdopt(OptBox::StartHeating)) show the display unit, as the design temperatures do, while jobs,
// defaults and the calculation keep whole °F.
class StartTemperatures {
public:
    static constexpr int Cooling = OptBox::StartCooling;
    static constexpr int Heating = OptBox::StartHeating;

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

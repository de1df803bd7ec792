#pragma once

#include "engine/Temperatures.h"

#include <optional>

namespace corvalith {

struct MainWindowControls;

// The temperature unit the main window shows, from the options optTemp.
class DisplayUnit {
public:
    // Fahrenheit when "Fahrenheit" is set, Celsius otherwise.
    static engine::TemperatureUnit of(const MainWindowControls& controls);
    // The unit of whichever option is set; none while neither is.
    static std::optional<engine::TemperatureUnit> chosen(const MainWindowControls& controls);
};

} // namespace corvalith

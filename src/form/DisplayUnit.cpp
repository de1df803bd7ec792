#include "form/DisplayUnit.h"

#include "form/MainWindowControls.h"
#include "form/TemperatureOption.h"

namespace corvalith {

engine::TemperatureUnit DisplayUnit::of(const MainWindowControls& c) {
    return c.optTemp(TemperatureOption::Fahrenheit)->value() ? engine::TemperatureUnit::Fahrenheit
                                                             : engine::TemperatureUnit::Celsius;
}

std::optional<engine::TemperatureUnit> DisplayUnit::chosen(const MainWindowControls& c) {
    if (c.optTemp(TemperatureOption::Fahrenheit)->value())
        return engine::TemperatureUnit::Fahrenheit;
    if (c.optTemp(TemperatureOption::Celsius)->value())
        return engine::TemperatureUnit::Celsius;
    return std::nullopt;
}

} // namespace corvalith

#include "form/DisplayUnit.h"

#include "form/MainWindowControls.h"

namespace corvalith {

engine::TemperatureUnit DisplayUnit::of(const MainWindowControls& c) {
    return c.optTemp(0)->value() ? engine::TemperatureUnit::Fahrenheit
                                 : engine::TemperatureUnit::Celsius;
}

std::optional<engine::TemperatureUnit> DisplayUnit::chosen(const MainWindowControls& c) {
    if (c.optTemp(0)->value())
        return engine::TemperatureUnit::Fahrenheit;
    if (c.optTemp(1)->value())
        return engine::TemperatureUnit::Celsius;
    return std::nullopt;
}

} // namespace corvalith

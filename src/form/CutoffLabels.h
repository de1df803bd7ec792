#pragma once

#include "engine/Temperatures.h"

#include <QStringList>

namespace corvalith {

// The 13 item texts of the manual cut-off list, bins 8 to 20. In Fahrenheit they are the ranges
// the list starts with, so the list reads the same however the window came to Fahrenheit; in
// Celsius each range's upper bound.
class CutoffLabels {
public:
    static QStringList texts(engine::TemperatureUnit unit);
};

} // namespace corvalith

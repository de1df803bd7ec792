#pragma once

#include "engine/Temperatures.h"

#include <QList>
#include <QStringList>

namespace corvalith {

// The heat-loss graph: one row per 5-degree band from the winter design temperature up to
// 65 °F, the building's loss in the middle of the band, never below 0.
struct HeatLossFigures {
    QStringList labels;   // the band's lowest temperature in the display unit
    QList<double> losses; // BTU per hour, whole

    // designTemperature in °F, designLoss in BTU per hour. Within 2.5 °F of 65 °F or above it
    // there are no rows; a row count beyond 32 bits is Error 6.
    static HeatLossFigures of(double designTemperature, double designLoss,
                              engine::TemperatureUnit unit);
};

} // namespace corvalith

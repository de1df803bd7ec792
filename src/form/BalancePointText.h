#pragma once

#include "engine/Temperatures.h"

#include <QString>

namespace corvalith {

// A balance point is kept as a whole °F degree and shown in whole degrees of the display unit.
// Celsius shown that way does not read back to its degree (33 °F shows as 1 °C, which is
// 34 °F), so a box that still shows the kept degree gives that degree back.
class BalancePointText {
public:
    // The box text of a °F field; "" for "".
    static QString of(const QString& fahrenheit, engine::TemperatureUnit unit);
    // The °F field of a box text: the kept field when the box shows it, else the text taken
    // back to whole °F; "" for "".
    static QString fahrenheit(const QString& shown, const QString& kept,
                              engine::TemperatureUnit unit);
};

} // namespace corvalith

/*
 * Converts temperatures between the stored °F and the display unit. The text overloads read the
 * number first and then call the numeric ones, so both forms round alike. In Fahrenheit the value
 * passes through untouched and digits has no effect.
 */
#include "engine/Temperatures.h"

#include "core/Numbers.h"

namespace corvalith::engine {

double ToDisplayTemperature(double fahrenheit, qint16 digits, TemperatureUnit unit) {
    if (unit == TemperatureUnit::Fahrenheit)
        return fahrenheit;
    // Written as doubles because 5 / 9 in integers is 0.
    const double factor = 5.0 / 9.0;
    return numbers::roundHalfEven(factor * (fahrenheit - 32), digits);
}

double ToDisplayTemperature(const QString& value, qint16 digits, TemperatureUnit unit) {
    return ToDisplayTemperature(numbers::asNumber(value), digits, unit);
}

double FromDisplayTemperature(double shown, qint16 digits, TemperatureUnit unit) {
    if (unit == TemperatureUnit::Fahrenheit)
        return shown;
    const double factor = 9.0 / 5.0;
    // With digits 0, 1 °C becomes 33.8 and is stored as 34.
    return numbers::roundHalfEven(factor * shown + 32, digits);
}

double FromDisplayTemperature(const QString& value, qint16 digits, TemperatureUnit unit) {
    return FromDisplayTemperature(numbers::asNumber(value), digits, unit);
}

QString TemperatureWithUnit(double fahrenheit, TemperatureUnit unit) {
    return numbers::plainText(ToDisplayTemperature(fahrenheit, 1, unit)) +
           (unit == TemperatureUnit::Celsius ? QStringLiteral(" °C") : QStringLiteral(" °F"));
}

} // namespace corvalith::engine

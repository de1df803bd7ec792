#pragma once

#include <QString>
#include <QtGlobal>

namespace corvalith::engine {

// Temperatures are kept in degrees Fahrenheit; the user chooses the unit they are shown in.
enum class TemperatureUnit { Fahrenheit, Celsius };

// A stored °F value (read as a number) in the display unit; rounds (halves to even) only in
// Celsius.
double ToDisplayTemperature(double fahrenheit, qint16 digits, TemperatureUnit unit);
double ToDisplayTemperature(const QString& value, qint16 digits, TemperatureUnit unit);

// A shown temperature (read as a number) back in °F; rounds only in Celsius.
double FromDisplayTemperature(double shown, qint16 digits, TemperatureUnit unit);
double FromDisplayTemperature(const QString& value, qint16 digits, TemperatureUnit unit);

// A °F temperature in the display unit with one decimal and the unit's symbol ("70 °F").
QString TemperatureWithUnit(double fahrenheit, TemperatureUnit unit);

} // namespace corvalith::engine

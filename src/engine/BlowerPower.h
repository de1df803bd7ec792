#pragma once

#include <QString>
#include <QtGlobal>

namespace corvalith::engine {

// The conventional motor's power in whole watts from its horsepower text ("1/8" to "1 1/8") and
// the motor defaults' volts, efficiency and power factor texts (read as numbers). Error 11 when
// volts x efficiency x power factor is 0.
qint32 MotorCalc(const QString& horsepower, const QString& volts, const QString& efficiency,
                 const QString& powerFactor);

} // namespace corvalith::engine

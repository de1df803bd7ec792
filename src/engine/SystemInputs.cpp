/*
 * Classifies a unit type text by exact comparison with the constants in names, and turns a unit
 * type or system code into a fixed text. The predicates nest: a ground- or water-source type is
 * also a heat pump, and a heat pump is also a cooling type.
 */
#include "engine/SystemInputs.h"

namespace corvalith::engine {

bool isHeatPumpType(const QString& t) {
    return t == names::AirToAir || t == names::ClosedLoop || t == names::WaterLoop ||
           t == names::OpenLoop;
}

bool isCoolingType(const QString& t) {
    return t == names::AirConditioner || isHeatPumpType(t);
}

bool isGroundOrWaterSource(const QString& t) {
    return t == names::ClosedLoop || t == names::WaterLoop || t == names::OpenLoop;
}

QString ratingWaterTemperature(const QString& t) {
    if (t == names::ClosedLoop)
        return QStringLiteral("32");
    if (t == names::OpenLoop)
        return QStringLiteral("50");
    if (t == names::WaterLoop)
        return QStringLiteral("68");
    return QString();
}

QString SystemName(SystemCode code) {
    switch (code) {
    case SystemCode::SystemI:
        return QStringLiteral("System 1");
    case SystemCode::SystemII:
        return QStringLiteral("System 2");
    case SystemCode::SystemIII:
        return QStringLiteral("System 3");
    // Existing shares the return below the switch with any value outside the enum.
    case SystemCode::Existing:
        break;
    }
    return QStringLiteral("Existing");
}

} // namespace corvalith::engine

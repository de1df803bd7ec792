/*
 * Maps the texts of the Type and Fuel Type lists to fixed values by exact, case-sensitive
 * comparison: "furnace" gives Other and "electric" gives Oil.
 */
#include "refdata/UnitType.h"

namespace corvalith {

UnitType unitTypeOf(const QString& typeText) {
    if (typeText == QLatin1String("Air Conditioner"))
        return UnitType::AirConditioner;
    if (typeText == QLatin1String("Heat Pump"))
        return UnitType::HeatPump;
    if (typeText == QLatin1String("Furnace"))
        return UnitType::Furnace;
    return UnitType::Other;
}

QString furnaceFuelWord(const QString& fuelText) {
    if (fuelText == QLatin1String("Electric"))
        return QStringLiteral("Electric");
    if (fuelText == QLatin1String("Nat. Gas") || fuelText == QLatin1String("LP Gas") ||
        fuelText == QLatin1String("Gas"))
        return QStringLiteral("Gas");
    // An empty text ends here too, so the result is never empty.
    return QStringLiteral("Oil");
}

} // namespace corvalith

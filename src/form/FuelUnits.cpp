#include "form/FuelUnits.h"

#include "core/Error.h"
#include "form/GasUnitOption.h"
#include "form/LiquidUnitOption.h"

namespace corvalith {

namespace {
Error noSuchUnit() {
    return Error(ErrorNumber::SubscriptOutOfRange);
}
} // namespace

GasUnit FuelUnits::gas(int index) {
    static const QString names[] = {QStringLiteral("Therm"), QStringLiteral("Cu. Ft."),
                                    QStringLiteral("Gigajoule")};
    static const double btu[] = {100000, 1000, 947813};
    if (index < GasUnitOption::Therm || index > GasUnitOption::Gigajoule)
        throw noSuchUnit();
    return {btu[index], QStringLiteral("Nat. Gas/") + names[index],
            QStringLiteral("BTU/") + names[index]};
}

LiquidUnit FuelUnits::liquid(int index) {
    if (index == LiquidUnitOption::Gallon)
        return {91500, 140000, "LP Gas/Gallon", "BTU/Gallon", "Fuel Oil/Gallon", "BTU/Gallon"};
    if (index == LiquidUnitOption::Liter)
        return {24172, 36984, "LP Gas/Liter", "BTU/Liter", "Fuel Oil/Liter", "BTU/Liter"};
    throw noSuchUnit();
}

} // namespace corvalith

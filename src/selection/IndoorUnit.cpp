/*
 * Reads the furnace's source and fuel from the window's options and fuel combo on each call,
 * keeping no copy of its own.
 */
#include "selection/IndoorUnit.h"

#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/UnitOption.h"

namespace corvalith {

FurnaceSource IndoorUnit::sourceOf(const MainWindowControls& c) {
    if (c.optunit(UnitOption::IndoorGama)->value())
        return FurnaceSource::Gama;
    if (c.optunit(UnitOption::IndoorMfg)->value())
        return FurnaceSource::Mfg;
    return FurnaceSource::Manual;
}

bool IndoorUnit::loadsFuel(const QString& fuel) {
    // Built once, on the first call. The match is exact and minds letter case, so "None", an empty
    // text and "electric" all give false.
    static const QStringList fuels = {QStringLiteral("Nat. Gas"), QStringLiteral("LP Gas"),
                                      QStringLiteral("Fuel Oil"), QStringLiteral("Electric")};
    return fuels.contains(fuel);
}

bool IndoorUnit::isElectric(const MainWindowControls& c) {
    return c.cmbfuel(FuelCombo::IndoorFuel)->text() == QLatin1String("Electric");
}

} // namespace corvalith

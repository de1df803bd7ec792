#include "selection/IndoorUnit.h"

#include "form/MainWindowControls.h"

namespace corvalith {

FurnaceSource IndoorUnit::sourceOf(const MainWindowControls& c) {
    if (c.optunit(11)->value())
        return FurnaceSource::Gama;
    if (c.optunit(10)->value())
        return FurnaceSource::Mfg;
    return FurnaceSource::Manual;
}

bool IndoorUnit::loadsFuel(const QString& fuel) {
    static const QStringList fuels = {QStringLiteral("Nat. Gas"), QStringLiteral("LP Gas"),
                                      QStringLiteral("Fuel Oil"), QStringLiteral("Electric")};
    return fuels.contains(fuel);
}

bool IndoorUnit::isElectric(const MainWindowControls& c) {
    return c.cmbfuel(7)->text() == QLatin1String("Electric");
}

} // namespace corvalith

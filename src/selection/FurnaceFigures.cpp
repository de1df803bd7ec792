#include "selection/FurnaceFigures.h"

#include "core/Numbers.h"

#include <cmath>

namespace corvalith {

namespace {
constexpr double BtuPerKwh = 3.412;
constexpr double BtuPerWatt = 3413;
} // namespace

bool FurnaceFigures::GAMAIsVar(const QString& eae, const QString& ef) {
    const double e = numbers::asNumber(eae);
    const double f = numbers::asNumber(ef);
    if (e == 0 || f == 0)
        return false;
    const double total = BtuPerKwh * e + 1000 * f;
    // Figures that cancel out describe no furnace.
    if (total == 0)
        return false;
    return BtuPerKwh * e / total <= 0.027;
}

QString FurnaceFigures::afueTier(double afue) {
    if (afue >= 94)
        return QStringLiteral("3");
    if (afue >= 92)
        return QStringLiteral("2");
    if (afue >= 90)
        return QStringLiteral("1");
    return QString();
}

QString FurnaceFigures::furnaceTypeOf(const QString& fuel) {
    if (fuel == QLatin1String("Electric"))
        return QStringLiteral("Electric");
    if (fuel == QLatin1String("Nat. Gas") || fuel == QLatin1String("LP Gas"))
        return QStringLiteral("Gas");
    return QStringLiteral("Oil");
}

double FurnaceFigures::electricKw(double heatLoss) {
    // + 0.0: no "-0" for a small negative loss.
    return std::ceil(heatLoss / BtuPerWatt) + 0.0;
}

} // namespace corvalith

#include "selection/FanShareTest.h"

#include "core/Numbers.h"

namespace corvalith {

namespace {
constexpr double BtuPerKwh = 3.412;
constexpr double MillionBtuInThousands = 1000;
} // namespace

bool FanShareTest::GAMAIsVar2(const QString& eae, const QString& ef, QString& perc) {
    if (perc.isEmpty())
        perc = QStringLiteral("0");
    const double e = numbers::asNumber(eae);
    const double f = numbers::asNumber(ef);
    if (e == 0 || f == 0)
        return false;
    const double total = BtuPerKwh * e + MillionBtuInThousands * f;
    // Figures that cancel out describe no furnace.
    if (total == 0)
        return false;
    const double share = BtuPerKwh * e / total;
    FanSharePercent = numbers::plainText(share * 100);
    const double limit = numbers::asNumber(perc);
    return limit == 0 || limit / 100 >= share;
}

} // namespace corvalith

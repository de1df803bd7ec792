/*
 * Builds the caution text for bins whose load is left over. The entry point returns early when
 * there are none, sums the heat of the rest and fills one sentence for both heating and cooling.
 * The helpers supply the list of bin temperatures and the total in million BTU.
 */
#include "engine/UnmetLoadWarning.h"

#include "engine/WeatherBins.h"

#include <QStringList>

namespace corvalith::engine {

namespace {

// Needs at least one entry, because takeLast on an empty list is invalid. In Fahrenheit, bins 3, 4
// and 5 read "-23 °F, -18 °F and -13 °F".
QString binList(const std::vector<UnmetLoad>& unmet, TemperatureUnit unit) {
    QStringList bins;
    for (const UnmetLoad& load : unmet)
        bins.append(TemperatureWithUnit(BinTemperature(load.bin), unit));
    if (bins.size() == 1)
        return bins.front();
    const QString last = bins.takeLast();
    return bins.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Thousand BTU as million BTU with two decimals.
QString millionBtu(double thousandBtu) {
    const double mmbtu = thousandBtu / 1000;
    // Two decimals would print such a small load as 0.00, as if nothing were left over: 4 thousand
    // BTU is 0.004.
    if (mmbtu < 0.005)
        return QStringLiteral("less than 0.01");
    return QString::number(mmbtu, 'f', 2);
}

} // namespace

std::optional<EngineMessage> UnmetLoadWarning(MessageKind kind, const SystemInputs& in,
                                              const std::vector<UnmetLoad>& unmet) {
    if (unmet.empty())
        return std::nullopt;
    double heat = 0;
    for (const UnmetLoad& load : unmet)
        heat += load.heat;
    // Every kind other than UnmetHeating gets the cooling wording.
    const bool heating = kind == MessageKind::UnmetHeating;
    const QString text =
        QStringLiteral("Caution - Your %1 %2 cannot carry the %3 load of the %4 bin%5: %6 MMBTU "
                       "a year %7 and not priced.")
            .arg(SystemName(in.system),
                 heating ? QStringLiteral("heating equipment") : QStringLiteral("cooling unit"),
                 heating ? QStringLiteral("heating") : QStringLiteral("cooling"),
                 binList(unmet, in.unit), unmet.size() == 1 ? QString() : QStringLiteral("s"),
                 millionBtu(heat),
                 heating ? QStringLiteral("is not delivered") : QStringLiteral("is not removed"));
    return EngineMessage{text, MessageIcon::Warning, kind};
}

} // namespace corvalith::engine

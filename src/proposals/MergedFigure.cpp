#include "proposals/MergedFigure.h"

#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "form/CutoffLabels.h"
#include "proposals/MergeValueText.h"

#include <cmath>

namespace corvalith {

namespace {
// What jobs saved before held as the economic balance point where there was none.
constexpr double NoEconomicBalancePoint = 1;
constexpr int MostDecimalsShown = 2;
} // namespace

QString MergedFigure::rating(const QString& value, int decimals, SummaryKeys::Kind kind) {
    if (decimals < 0) {
        // A box that shows its value as it is shows what was typed; a value the program worked
        // out for it (a kW from a furnace's output) is read to the hundredth.
        const QString text = MergeValueText::of(kind, value);
        if (!numbers::isNumeric(text) || !std::isfinite(numbers::converted(text)))
            return text;
        return numbers::plainText(
            numbers::roundHalfAway(numbers::converted(text), MostDecimalsShown));
    }
    if (!numbers::isNumeric(value))
        return MergeValueText::of(kind, value);
    const double number = numbers::converted(value);
    if (!std::isfinite(number))
        return value;
    return QString::number(numbers::roundHalfAway(number, decimals), 'f', decimals);
}

QString MergedFigure::balancePoint(const QString& fahrenheit, bool economic, int decimals,
                                   engine::TemperatureUnit unit) {
    if (!numbers::isNumeric(fahrenheit))
        return economic ? QString() : fahrenheit;
    const double degrees = numbers::converted(fahrenheit);
    if (economic && degrees == NoEconomicBalancePoint)
        return QString();
    const QString shown = numbers::plainText(engine::ToDisplayTemperature(degrees, 0, unit));
    return rating(shown, decimals, SummaryKeys::Kind::Text);
}

QString MergedFigure::manualCutoff(const QString& position, engine::TemperatureUnit unit) {
    if (!numbers::isNumeric(position))
        return QString();
    const QStringList items = CutoffLabels::texts(unit);
    const double at = numbers::converted(position);
    if (at < 0 || at >= items.size() || at != std::floor(at))
        return QString();
    return items.at(int(at));
}

QString MergedFigure::cop(const QString& value, bool at17, const QString& unitType, int decimals) {
    const QString water = engine::ratingWaterTemperature(unitType);
    const QString shown = rating(value, decimals, SummaryKeys::Kind::Text);
    if (water.isEmpty())
        return shown;
    if (!at17 || shown.isEmpty())
        return QString();
    return QStringLiteral("%1 at %2 \u00b0F").arg(shown, water);
}

} // namespace corvalith

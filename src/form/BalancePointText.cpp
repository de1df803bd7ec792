/*
 * Translates a balance point between its stored °F text and the whole-degree text of its box,
 * keeping blank as blank in both directions.
 */
#include "form/BalancePointText.h"

#include "core/Numbers.h"

namespace corvalith {

QString BalancePointText::of(const QString& fahrenheit, engine::TemperatureUnit unit) {
    if (fahrenheit.trimmed().isEmpty())
        return QString();
    return numbers::plainText(engine::ToDisplayTemperature(fahrenheit, 0, unit));
}

QString BalancePointText::fahrenheit(const QString& shown, const QString& kept,
                                     engine::TemperatureUnit unit) {
    if (shown.isEmpty())
        return QString();
    // Formats the kept degree through of and compares texts, so a box the user did not change
    // returns kept exactly.
    if (!kept.trimmed().isEmpty() && of(kept, unit) == shown)
        return kept;
    return numbers::plainText(engine::FromDisplayTemperature(shown, 0, unit));
}

} // namespace corvalith

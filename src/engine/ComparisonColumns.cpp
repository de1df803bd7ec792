/*
 * Turns the numbers of a comparison row into cell texts. The row's flags decide whether a cell has
 * been written, so a missing value shows empty while a true 0 still shows.
 */
#include "engine/ComparisonColumns.h"

#include "core/Numbers.h"

namespace corvalith::engine {

QString ComparisonRow::temperatureText() const {
    return hasTemperature ? numbers::plainText(temperature) : QString();
}

QString ComparisonRow::heatPumpCostText() const {
    return hasHeatPump ? numbers::currencyText(heatPumpCost) : QString();
}

QString ComparisonRow::furnaceCostText() const {
    return hasFurnace ? numbers::currencyText(furnaceCost) : QString();
}

// The COP has no flag of its own and appears together with the heat-pump cost.
QString ComparisonRow::copText() const {
    return hasHeatPump ? numbers::formatPattern(cop, QStringLiteral("0.00")) : QString();
}

} // namespace corvalith::engine

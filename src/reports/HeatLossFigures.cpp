/*
 * Spreads the design loss evenly over the degrees up to 65 °F and steps through that span in
 * 5-degree bands, adding one label and one loss per band.
 */
#include "reports/HeatLossFigures.h"

#include "core/Numbers.h"

namespace corvalith {

HeatLossFigures HeatLossFigures::of(double designTemperature, double designLoss,
                                    engine::TemperatureUnit unit) {
    HeatLossFigures figures;
    const double span = 65 - designTemperature;
    // The count is rounded, not cut off: 12 °F gives 53 / 5 = 10.6 and so 11 rows.
    const int rows = std::max(0, int(numbers::toLong(span / 5)));
    // No loss per degree at 65 °F: there is no span to spread the loss over.
    const double perDegree = span == 0 ? 0 : designLoss / span;
    // Starts half a band too high because the loop subtracts a full band before it stores. For 15
    // °F and 50000, perDegree is 1000: the start is 52500, the first row 47500 and the tenth 2500.
    double loss = numbers::roundWholeHalfEven(designLoss + 0.5 * 5 * perDegree);
    double temperature = numbers::roundWholeHalfEven(designTemperature);
    for (int row = 1; row <= rows; ++row) {
        figures.labels.append(
            numbers::plainText(engine::ToDisplayTemperature(temperature, 0, unit)));
        loss = numbers::roundWholeHalfEven(loss - 5 * perDegree);
        temperature += 5;
        if (loss < 0)
            loss = 0;
        figures.losses.append(loss);
    }
    return figures;
}

} // namespace corvalith

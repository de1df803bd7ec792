/*
 * Adds up the costs of four systems by weather bin and labels the bins between the heating and
 * cooling design bins. of() sends each grid row through add(), which finds the bin from the
 * displayed temperature and adds whole dollars to that cell. The labels and each system's sums
 * have the same length, so they can be read side by side.
 */
#include "reports/BinCostFigures.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/WeatherBins.h"

#include <cmath>
#include <limits>

namespace corvalith {

namespace {
// The weather bin of a temperature shown in the display unit; 0 for none.
int binOf(const QString& shown, engine::TemperatureUnit unit) {
    const double fahrenheit =
        numbers::roundWholeHalfEven(engine::FromDisplayTemperature(shown, 0, unit));
    // Checked before the cast, since 40000 does not fit a qint16. Such a temperature gets bin 0,
    // which add() skips.
    if (fahrenheit < std::numeric_limits<qint16>::min() ||
        fahrenheit > std::numeric_limits<qint16>::max())
        return 0;
    return engine::TemperatureToBin(qint16(fahrenheit));
}

void add(std::array<qint64, engine::BinCount + 1>& cells, const QString& temperature,
         const QString& cost, engine::TemperatureUnit unit) {
    const int bin = binOf(temperature, unit);
    if (bin < 1)
        return;
    // Each cost is cut to whole dollars before adding: 10.9 and 5.9 give 15, not 16.
    const double dollars = std::floor(numbers::asNumber(cost));
    const double sum = double(cells[bin]) + dollars;
    // of() narrows the cells to qint32, so the limit is enforced at every addition.
    if (sum < std::numeric_limits<qint32>::min() || sum > std::numeric_limits<qint32>::max())
        throw Error(ErrorNumber::Overflow);
    cells[bin] = qint64(sum);
}
} // namespace

QString BinCostFigures::coolingTemperature(const QString& degreesPerBin) {
    // "12 / 75" has the separator at 2, so the text from position 5, "75", is returned. Without a
    // separator the result is empty and of() leaves the row out.
    const qsizetype at = degreesPerBin.indexOf(QLatin1String(" / "));
    return at < 0 ? QString() : degreesPerBin.mid(at + 3);
}

BinCostFigures BinCostFigures::of(double designHeatingBin, double designCoolingBin,
                                  const std::array<SystemGrids, 4>& grids,
                                  engine::TemperatureUnit unit) {
    BinCostFigures figures;
    const int first = numbers::toInteger(designHeatingBin);
    // Both ends count: bins 3 to 15 give 13 rows. A cooling bin below the heating bin gives none.
    const int rows = std::max(0, int(numbers::toInteger(designCoolingBin - designHeatingBin + 1)));
    for (int j = 1; j <= rows; ++j)
        figures.labels.append(numbers::plainText(
            engine::ToDisplayTemperature(engine::BinTemperature(qint16(first + j - 1)), 0, unit)));
    for (int k = 0; k < 4; ++k) {
        std::array<qint64, engine::BinCount + 1> cells{};
        const SystemGrids& system = grids[k];
        figures.calculated[k] = !system.heating.isEmpty() || !system.cooling.isEmpty();
        for (const GridRow& row : system.heating)
            add(cells, row.temperature, row.cost, unit);
        for (const GridRow& row : system.cooling) {
            const QString temperature = coolingTemperature(row.temperature);
            if (!temperature.isEmpty())
                add(cells, temperature, row.cost, unit);
        }
        for (int j = 1; j <= rows; ++j) {
            const int bin = first + j - 1;
            // A bin outside the table still adds a 0, which keeps the sums level with the labels.
            figures.sums[k].append(bin >= 1 && bin <= engine::BinCount ? qint32(cells[bin]) : 0);
        }
    }
    return figures;
}

} // namespace corvalith

/*
 * Turns the comparison grid into chart rows in two passes. The first reads the costs of each
 * temperature row and notes which of the eight lines have a cost other than 0. The second needs
 * those finished flags to pick the costs that set the value axis.
 */
#include "reports/MbtuhChartFigures.h"

#include "core/Numbers.h"

#include <algorithm>

namespace corvalith {

// For 17.5 the difference 46.5 rounds to 46 rows; for 64.5 it is -0.5, which gives none.
int MbtuhChartFigures::rowCount(double designTemperature) {
    if (designTemperature > 1 && designTemperature < 65)
        return std::max(0, int(numbers::roundWholeHalfEven(64 - designTemperature)));
    return 64;
}

QString MbtuhChartFigures::amountOf(const QString& cost) {
    QString amount = cost.trimmed();
    if (amount.startsWith(QLatin1Char('$')) || amount.startsWith(QLatin1String("-$"))) {
        amount.remove(QLatin1Char('$'));
        amount.remove(QLatin1Char(','));
    }
    return amount;
}

MbtuhChartFigures MbtuhChartFigures::of(double designTemperature, const Grid& grid,
                                        engine::TemperatureUnit unit) {
    MbtuhChartFigures figures;
    const int rows = rowCount(designTemperature);
    // Starting values that cross on purpose: if no cost is counted the limits come out as 99 and
    // 2, and the default axis stays.
    double maximum = 1;
    double minimum = 100;
    QList<bool> shown; // per row: its grid row is shown
    for (int j = 1; j <= rows; ++j) {
        // Aligns the last chart row with grid row 64: with 47 rows, j = 1 reads grid row 18.
        const int r = j - rows + 64;
        figures.labels.append(numbers::plainText(engine::ToDisplayTemperature(r, 1, unit)));
        std::array<QString, 8> row;
        row.fill(QStringLiteral("0"));
        shown.append(!grid.hidden(r));
        if (shown.last()) {
            for (int k = 0; k < 4; ++k) {
                // The grid writes currency; read literally, "$" would make every cost 0.
                const QString heatPump = amountOf(grid.text(r, 1 + 4 * k));
                const QString furnace = amountOf(grid.text(r, 2 + 4 * k));
                row[2 * k] = heatPump;
                row[2 * k + 1] = furnace;
                for (int line : {2 * k, 2 * k + 1})
                    figures.hasData[line] =
                        figures.hasData[line] || numbers::asNumber(row[line]) != 0;
            }
        }
        figures.values.append(row);
    }
    // Every cost of a line that is drawn counts for the axis, or the dearest line runs off it.
    for (qsizetype j = 0; j < figures.values.size(); ++j)
        for (int line = 0; line < 8; ++line)
            if (shown[j] && figures.hasData[line]) {
                const double cost =
                    numbers::roundWholeHalfEven(numbers::asNumber(figures.values[j][line]));
                maximum = std::max(maximum, cost);
                minimum = std::min(minimum, cost);
            }
    // Costs of 12.4 and 30.6 round to 12 and 31, giving an axis from 11 to 32; a minimum of 0 is
    // not lowered to -1.
    const double low = minimum == 0 ? 0 : minimum - 1;
    const double high = maximum + 1;
    if (low < high) {
        figures.minimum = low;
        figures.maximum = high;
    }
    return figures;
}

} // namespace corvalith

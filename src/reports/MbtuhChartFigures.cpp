#include "reports/MbtuhChartFigures.h"

#include "core/Numbers.h"

namespace corvalith {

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
    double maximum = 1;
    double minimum = 100;
    for (int j = 1; j <= rows; ++j) {
        const int r = j - rows + 64;
        figures.labels.append(numbers::plainText(engine::ToDisplayTemperature(r, 1, unit)));
        std::array<QString, 8> row;
        row.fill(QStringLiteral("0"));
        if (!grid.hidden(r)) {
            for (int k = 0; k < 4; ++k) {
                // The grid writes currency; read literally, "$" would make every cost 0.
                const QString heatPump = amountOf(grid.text(r, 1 + 4 * k));
                const QString furnace = amountOf(grid.text(r, 2 + 4 * k));
                row[2 * k] = heatPump;
                row[2 * k + 1] = furnace;
                const double h = numbers::asNumber(heatPump);
                const double f = numbers::asNumber(furnace);
                // Furnace costs of the warmest rows count for the minimum only.
                if (j < 61 && f > maximum)
                    maximum = numbers::roundWholeHalfEven(f);
                if (j < 61 && f < minimum)
                    minimum = numbers::roundWholeHalfEven(f);
                if (h > maximum)
                    maximum = numbers::roundWholeHalfEven(h);
                if (h < minimum)
                    minimum = numbers::roundWholeHalfEven(h);
                if (f < minimum)
                    minimum = numbers::roundWholeHalfEven(f);
            }
        }
        figures.values.append(row);
    }
    const double low = minimum == 0 ? 0 : minimum - 1;
    const double high = maximum + 1;
    if (low < high) {
        figures.minimum = low;
        figures.maximum = high;
    }
    return figures;
}

} // namespace corvalith

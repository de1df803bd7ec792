#pragma once

#include "engine/Temperatures.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace corvalith {

// The cost per MBTUH chart's rows from the HP/furnace comparison grid: one row per outdoor
// temperature from above the winter design temperature up to 64 °F, two values per system
// (heat pump, furnace), which series have any cost, and the value axis' limits.
struct MbtuhChartFigures {
    // Grid row r (1 to 65) stands for r °F; for system k column 1 + 4k is the heat pump's cost,
    // 2 + 4k the furnace's, in the currency form ("$1,234.50") or plain.
    struct Grid {
        std::function<bool(int row)> hidden;
        std::function<QString(int row, int column)> text;
    };

    QStringList labels;                   // one per chart row
    QList<std::array<QString, 8>> values; // per row: series 1 to 8, plain amounts
    std::array<bool, 8> hasData{};        // per series: a cost other than 0 in some row
    double minimum = 0;                   // the value axis, covering every value
    double maximum = 1;

    // designTemperature in °F. A row count that is not positive gives no rows; limits that
    // no row set (or that cross) give the axis 0 to 1.
    static MbtuhChartFigures of(double designTemperature, const Grid& grid,
                                engine::TemperatureUnit unit);
    // Rows for the design temperature: 64 - T (whole, halves to even) for 1 < T < 65, else 64.
    static int rowCount(double designTemperature);
    // A grid cost as the chart reads it: the currency form's amount ("-$1,234.50" is
    // "-1234.50"); other texts as they are.
    static QString amountOf(const QString& cost);
};

} // namespace corvalith

#pragma once

#include "engine/Temperatures.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace corvalith {

// The fuel cost per bin chart's figures: per system, the whole dollars of the heating and
// cooling bin grids' "Bin Cost" summed by weather bin, over the bins from the design heating
// bin to the design cooling bin.
struct BinCostFigures {
    // One calculated grid row: the temperature text ("Bin Midpoint", or "Deg/Bin" whose part
    // after " / " is the temperature) and the "Bin Cost" text.
    struct GridRow {
        QString temperature;
        QString cost;
    };
    struct SystemGrids {
        QList<GridRow> heating; // data rows only
        QList<GridRow> cooling;
    };

    QStringList labels;                // one per chart row
    std::array<QList<qint32>, 4> sums; // per system, one per chart row
    std::array<bool, 4> calculated{};  // a system with a heating or cooling grid row

    // Design bins as the engine holds them. A row whose temperature falls into no bin adds
    // nothing; a sum beyond 32 bits, or a bin beyond 16, is Error 6.
    static BinCostFigures of(double designHeatingBin, double designCoolingBin,
                             const std::array<SystemGrids, 4>& grids, engine::TemperatureUnit unit);
    // The temperature part of a "Deg/Bin" text ("12 / 82" gives "82"); empty without " / ".
    static QString coolingTemperature(const QString& degreesPerBin);
};

} // namespace corvalith

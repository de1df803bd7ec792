#pragma once

// What a system's heating rows pay for, bin by bin, worked back from each row's cost and the
// price of its equipment's heat, against the heat the bin needs (its load times its hours). The
// load is worked out here from the design load, not read from the grid.

#include "engine/SystemInputs.h"
#include "engine/SystemResult.h"
#include "engine/WeatherBins.h"

#include <map>

namespace corvalith::engine::audit {

struct BinHeat {
    double hours = 0;
    double load = 0;      // thousand BTU/h
    double needed = 0;    // thousand BTU: load x hours
    double paid = 0;      // thousand BTU the rows' costs buy
    double delivered = 0; // thousand BTU: each row's capacity x its run hours
};

// A heat-pump row buys its capacity for each hour its input is paid; an electric row ("100.00")
// buys 3.413 thousand BTU a kWh at the heat-pump rate; a fuel row buys the fuel unit's BTU at
// its efficiency. Electric jobs price the furnace's kWh at that rate too.
inline double heatBoughtBy(const GridRow& row, const SystemInputs& in) {
    const QString type = row.cellText(1);
    const double cost = row[12].value;
    if (type != QLatin1String("Furnace") && type != QLatin1String("Electric Furnace")) {
        const double input = row[9].value;
        return input == 0 ? 0 : cost / (in.rates.electricRate * input) * row[4].value / 1000;
    }
    if (row.cellText(8) == QLatin1String("100.00"))
        return cost * 3.413 / in.rates.electricRate;
    return cost * row[8].value * (row[10].value / 1000) / row[11].value;
}

// The heating bins by their number, Fahrenheit display.
inline std::map<int, BinHeat> heatingBins(const SystemInputs& in, const SystemResult& r) {
    std::map<int, BinHeat> bins;
    if (r.heatingRows.empty())
        return bins;
    const double design = in.correctedHeatLoss / 1000;
    const int first = int(r.designHeatingBin);
    const double step = design / (21 - first);
    for (int b = first; b <= GetStopHeat(in.startHeating); ++b) {
        BinHeat& bin = bins[b];
        bin.hours = r.binHours[b - 1];
        bin.load = design - step * (b - first) - 0.5 * step;
        bin.needed = bin.load * bin.hours;
    }
    for (const GridRow& row : r.heatingRows) {
        BinHeat& bin = bins[(int(row[0].value) + 38) / 5];
        bin.paid += heatBoughtBy(row, in);
        bin.delivered += row[4].value * row[7].value / 1000;
    }
    return bins;
}

struct YearHeat {
    double needed = 0;
    double paid = 0;
};

inline YearHeat yearHeat(const SystemInputs& in, const SystemResult& r) {
    YearHeat year;
    for (const auto& [b, bin] : heatingBins(in, r)) {
        year.needed += bin.needed;
        year.paid += bin.paid;
    }
    return year;
}

} // namespace corvalith::engine::audit

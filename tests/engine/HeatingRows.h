#pragma once

// Reading a system's heating grid rows in the tests.

#include "engine/SystemResult.h"

#include <vector>

namespace corvalith::engine::worked {

// The heating rows of one bin (by its temperature in °F, Fahrenheit display).
inline std::vector<const GridRow*> rowsAt(const SystemResult& r, double temperature) {
    std::vector<const GridRow*> rows;
    for (const GridRow& row : r.heatingRows)
        if (row[0].value == temperature)
            rows.push_back(&row);
    return rows;
}

inline int rowsOfType(const SystemResult& r, const QString& type) {
    int n = 0;
    for (const GridRow& row : r.heatingRows)
        n += row.cellText(1) == type ? 1 : 0;
    return n;
}

// The bin load L of a bin as the heating loop reaches it.
inline double binLoadAt(const SystemResult& r, double correctedLoss, int bin) {
    const double design = correctedLoss / 1000;
    const double step = design / (20 - r.designHeatingBin + 1);
    double edge = design;
    for (int b = int(r.designHeatingBin); b < bin; ++b)
        edge = edge - step;
    return edge - 0.5 * step;
}

} // namespace corvalith::engine::worked

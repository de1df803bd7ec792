/*
 * Works out the limits, divisions and label decimals of a value axis. A usable manual scale is
 * taken as given; otherwise the shown values are reduced to a lowest and a highest, which are
 * widened to whole multiples of a round step. Input without a finite range ends in the member
 * defaults.
 */
#include "platform/chart/ValueAxisRange.h"

#include "platform/chart/ChartData.h"
#include "platform/chart/ChartSettings.h"

#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {
// Fewest decimals (at most 6) that write value exactly enough for an axis label.
int decimalsOf(double value) {
    // The tolerance keeps binary rounding from adding decimals: 2.5 fails at 0 decimals (2.5
    // against 3) and passes at 1 (25).
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::abs(scaled)))
            return decimals;
    }
    return 6;
}
} // namespace

ValueAxisRange ValueAxisRange::of(const ChartData& data, const ChartSettings& settings) {
    const ValueScale& scale = settings.scale;
    if (!scale.automatic && std::isfinite(scale.minimum) && std::isfinite(scale.maximum) &&
        scale.minimum < scale.maximum) {
        ValueAxisRange range{scale.minimum, scale.maximum, std::max(scale.majorDivisions, 1),
                             std::max(scale.minorDivisions, 1), 0};
        const double step = (range.maximum - range.minimum) / range.majorDivisions;
        // Ticks are the minimum plus whole steps, so both count: 0.5 to 10.5 in five divisions has
        // step 2 but needs one decimal.
        range.decimals = std::max(decimalsOf(step), decimalsOf(range.minimum));
        return range;
    }
    // Starting from 0 keeps 0 on the axis; with no series shown both stay 0 and the axis runs from
    // 0 to 1.
    double low = 0;
    double high = 0;
    for (int column = 1; column <= data.columnCount(); ++column) {
        if (!settings.seriesVisible(column))
            continue;
        for (int row = 1; row <= data.rowCount(); ++row) {
            low = std::min(low, data.value(row, column));
            high = std::max(high, data.value(row, column));
        }
    }
    return around(low, high);
}

ValueAxisRange ValueAxisRange::around(double low, double high) {
    if (low > high)
        std::swap(low, high);
    if (low == high) {
        // One value only: room around it (0 to 1 for 0).
        const double pad = low == 0 ? 1 : std::abs(low) / 2;
        // 10 alone becomes 0 to 15, and -10 alone becomes -15 to 0.
        low = low > 0 ? 0 : low - (low == 0 ? 0 : pad);
        high = high < 0 ? 0 : high + pad;
    }
    const double raw = (high - low) / 5;
    if (!std::isfinite(raw) || raw <= 0)
        return {};
    // For 0 to 87 raw is 17.4, the magnitude 10 and the step 20, which gives 0 to 100 in five
    // divisions. A raw step above five magnitudes keeps the tenfold step set first.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude * 10;
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (magnitude * factor >= raw * (1 - 1e-9)) {
            step = magnitude * factor;
            break;
        }
    ValueAxisRange range;
    // The small offsets keep a limit that already lies on a step from moving out by a whole one
    // through rounding.
    range.minimum = std::floor(low / step + 1e-9) * step;
    range.maximum = std::ceil(high / step - 1e-9) * step;
    if (!std::isfinite(range.minimum) || !std::isfinite(range.maximum) ||
        range.maximum <= range.minimum)
        return {};
    range.majorDivisions = std::max(1, int(std::lround((range.maximum - range.minimum) / step)));
    range.minorDivisions = 1;
    range.decimals = decimalsOf(step);
    return range;
}

QString ValueAxisRange::label(double value) const {
    if (std::abs(value) < 1e-9 * std::max(1.0, maximum - minimum))
        value = 0; // no "-0"
    return QString::number(value, 'f', decimals);
}

} // namespace corvalith

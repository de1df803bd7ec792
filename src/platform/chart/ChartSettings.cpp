/*
 * Keeps the looks of single series as exceptions in a map: a series without an entry is visible
 * and takes its palette colour, and reading never adds an entry.
 */
#include "platform/chart/ChartSettings.h"

#include <iterator>

namespace corvalith {

bool ChartSettings::seriesVisible(int series) const {
    const auto found = m_series.find(series);
    return found == m_series.end() || found->second.visible;
}

void ChartSettings::setSeriesVisible(int series, bool visible) {
    // A new entry starts with an invalid colour, so hiding a series leaves its default colour in
    // force.
    m_series[series].visible = visible;
}

QColor ChartSettings::seriesColor(int series) const {
    const auto found = m_series.find(series);
    if (found != m_series.end() && found->second.color.isValid())
        return found->second.color;
    return defaultColor(series);
}

void ChartSettings::setSeriesColor(int series, const QColor& color) {
    // An invalid colour takes the series back to its palette colour.
    m_series[series].color = color;
}

QColor ChartSettings::defaultColor(int series) {
    static const QColor palette[] = {{58, 110, 165}, {230, 126, 34}, {46, 139, 87},
                                     {192, 57, 43},  {142, 68, 173}, {212, 172, 13},
                                     {22, 160, 133}, {127, 140, 141}};
    constexpr int count = int(std::size(palette));
    // The palette repeats: series 9 gets index 0 again. The second modulo keeps numbers below 1 in
    // range, as C++ remainders can be negative: series 0 gives -1, then 7.
    const int index = ((series - 1) % count + count) % count;
    return palette[index];
}

} // namespace corvalith

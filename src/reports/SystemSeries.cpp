/*
 * Looks up each system's colour and legend name in one table, so that the charts and reports
 * asking here agree.
 */
#include "reports/SystemSeries.h"

#include "platform/chart/Chart.h"

#include <algorithm>

namespace corvalith {

namespace {
struct Entry {
    QColor colour;
    const char* name;
};

const Entry Systems[SystemSeries::Count] = {{{153, 0, 0}, "Existing"},
                                            {{51, 102, 0}, "System I"},
                                            {{51, 0, 204}, "System II"},
                                            {{102, 51, 0}, "System III"}};

// An index outside 0 to 3 moves to the nearest end: 7 gives System III and -1 gives Existing.
const Entry& entry(int system) {
    return Systems[std::clamp(system, 0, SystemSeries::Count - 1)];
}
} // namespace

QColor SystemSeries::colour(int system) {
    return entry(system).colour;
}

QColor SystemSeries::secondColour(int system) {
    return colour(system).lighter(190);
}

QString SystemSeries::name(int system) {
    return QString::fromLatin1(entry(system).name);
}

void SystemSeries::colourBySystem(Chart& chart) {
    // Stops at the chart's own column count, so a chart of two columns has series 1 and 2
    // coloured.
    for (int system = 0; system < Count && system < chart.columnCount(); ++system)
        chart.setSeriesColor(system + 1, colour(system));
}

} // namespace corvalith

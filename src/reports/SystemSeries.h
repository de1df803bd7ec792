#pragma once

#include <QColor>
#include <QString>

namespace corvalith {

class Chart;

// How the four systems (0 Existing to 3 System III) are told apart in every chart and report:
// one colour and one legend name each, whichever chart shows them.
class SystemSeries {
public:
    static constexpr int Count = 4;

    static QColor colour(int system);
    // A system's second line (its furnace beside its heat pump): a lighter shade of its colour.
    static QColor secondColour(int system);
    static QString name(int system);
    // Colours the chart's series of one line or bar per system, series s + 1 for system s.
    static void colourBySystem(Chart& chart);
};

} // namespace corvalith

#pragma once

#include <Qt>

namespace corvalith {

// Layout lengths in twips, 1440 to the inch, at the screen's logical DPI.
class Twips {
public:
    static constexpr int PerInch = 1440;

    static int toPixels(double twips, Qt::Orientation orientation = Qt::Horizontal);
    static int fromPixels(int pixels, Qt::Orientation orientation = Qt::Horizontal);
    // The logical DPI used (96 when there is no screen).
    static double dotsPerInch(Qt::Orientation orientation = Qt::Horizontal);
};

} // namespace corvalith

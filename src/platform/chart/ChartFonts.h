#pragma once

#include <QFont>

namespace corvalith {

// The fonts of a chart, sized in pixels of a 96-dot inch so that a chart laid out once draws
// alike on the screen, on images and on printer pages.
class ChartFonts {
public:
    static QFont title();
    static QFont text();
    static QFont axisTitle();
};

} // namespace corvalith

/*
 * Supplies the chart's fonts, all built by one helper from a pixel size and a weight.
 */
#include "platform/chart/ChartFonts.h"

namespace corvalith {

namespace {
QFont font(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // A pixel size, unlike a point size, does not scale with the DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
} // namespace

QFont ChartFonts::title() {
    return font(16, true);
}

QFont ChartFonts::text() {
    return font(12, false);
}

QFont ChartFonts::axisTitle() {
    return font(13, true);
}

} // namespace corvalith

#include "platform/report/ReportTextStyle.h"

#include <cmath>

namespace corvalith {

QFont ReportTextStyle::font() const {
    QFont font(QStringLiteral("Arial"));
    // A point is 20 twips; sizes such as 9.75 points are whole twips.
    font.setPixelSize(std::max(1, int(std::lround(pointSize * 20))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setKerning(false);
    return font;
}

} // namespace corvalith

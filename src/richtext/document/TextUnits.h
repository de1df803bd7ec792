#pragma once

#include <QtGlobal>

namespace corvalith {

// Lengths of the document are twips; Qt's text layout measures in pixels of a 96-DPI device
// (it scales to the printer itself), so a layout unit is exactly 15 twips and lengths survive a
// round trip through the layout unchanged.
class TextUnits {
public:
    static constexpr int TwipsPerUnit = 15;

    static qreal fromTwips(double twips) { return twips / TwipsPerUnit; }
    static int toTwips(qreal units);
};

} // namespace corvalith

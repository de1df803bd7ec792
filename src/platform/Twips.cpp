/*
 * Converts lengths between twips and pixels by scaling with the primary screen's logical DPI,
 * which is read afresh on each call.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace corvalith {

double Twips::dotsPerInch(Qt::Orientation orientation) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    return orientation == Qt::Horizontal ? screen->logicalDotsPerInchX()
                                         : screen->logicalDotsPerInchY();
}

int Twips::toPixels(double twips, Qt::Orientation orientation) {
    // At 96 DPI, 1440 twips give 96 pixels; halves round away from zero.
    return int(std::lround(twips * dotsPerInch(orientation) / PerInch));
}

int Twips::fromPixels(int pixels, Qt::Orientation orientation) {
    return int(std::lround(pixels * PerInch / dotsPerInch(orientation)));
}

} // namespace corvalith

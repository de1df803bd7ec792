/*
 * Paints the logo at whatever size is asked for: a rounded gradient band first, then a white curve
 * over it. Positions are fractions of the area, so the drawing scales with the size.
 */
#include "shell/ProductLogo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corvalith {

QPixmap ProductLogo::pixmap(const QSize& size) {
    QPixmap picture(size);
    // A new pixmap has undefined content; this keeps the corners outside the rounding transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // picture.
    const QRectF area(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);

    // Cool to warm: the two sides of what the program compares.
    QLinearGradient band(area.topLeft(), area.topRight());
    band.setColorAt(0.0, QColor(0x1f, 0x5f, 0xb4));
    band.setColorAt(0.5, QColor(0x7a, 0x9c, 0xc6));
    band.setColorAt(1.0, QColor(0xd9, 0x5b, 0x1e));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x40), 1.0));
    painter.setBrush(band);
    painter.drawRoundedRect(area, size.height() * 0.12, size.height() * 0.12);

    // A rising curve across the band: cost falling as efficiency climbs.
    QPainterPath curve;
    const double w = area.width();
    const double h = area.height();
    curve.moveTo(area.left() + w * 0.06, area.top() + h * 0.78);
    curve.cubicTo(area.left() + w * 0.35, area.top() + h * 0.82, area.left() + w * 0.55,
                  area.top() + h * 0.30, area.left() + w * 0.94, area.top() + h * 0.22);
    // The width stays at 2 until the area is over about 33 high; at 99 it is 5.94.
    painter.setPen(QPen(Qt::white, qMax(2.0, h * 0.06), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    return picture;
}

} // namespace corvalith

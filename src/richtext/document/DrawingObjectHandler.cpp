/*
 * Gives the text layout the size of a drawing object and paints it in the rectangle the layout
 * hands back. Both methods rebuild the object from the format, so nothing is kept between calls. A
 * format that holds no drawing object gets an empty size and is not painted.
 */
#include "richtext/document/DrawingObjectHandler.h"

#include "richtext/document/DrawingObject.h"
#include "richtext/document/TextUnits.h"

#include <QPainter>

namespace corvalith {

QSizeF DrawingObjectHandler::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const auto object = DrawingObject::of(format);
    if (!object)
        return {};
    // At least one twip a side, so an object of zero or negative size still has a positive extent.
    return {TextUnits::fromTwips(qMax(object->width, 1)),
            TextUnits::fromTwips(qMax(object->height, 1))};
}

void DrawingObjectHandler::drawObject(QPainter* painter, const QRectF& rect,
                                      QTextDocument* document, int, const QTextFormat& format) {
    const auto object = DrawingObject::of(format);
    if (!object)
        return;
    painter->save();
    QPen pen(object->lineColor);
    pen.setWidthF(TextUnits::fromTwips(object->lineWidth));
    // Qt draws a pen of width 0 as a hairline, so no line has to be asked for with NoPen.
    painter->setPen(object->lineWidth > 0 ? pen : QPen(Qt::NoPen));
    painter->setBrush(object->fillColor.isValid() ? QBrush(object->fillColor) : QBrush());
    // A stroke is centred on its path. Moving the box in by half the pen keeps it inside the
    // rectangle: a pen 4 wide moves each edge by 2.
    const QRectF box =
        rect.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2);
    switch (object->kind) {
    case DrawingObject::Kind::Rectangle:
        painter->drawRect(box);
        break;
    case DrawingObject::Kind::Ellipse:
        painter->drawEllipse(box);
        break;
    case DrawingObject::Kind::Line:
        painter->drawLine(box.topLeft(), box.bottomRight());
        break;
    case DrawingObject::Kind::TextBox:
        painter->drawRect(box);
        // The text needs its own pen: the outline's may be coloured, or NoPen, which would hide
        // the text.
        painter->setPen(Qt::black);
        // Sized in layout units, not in points of the painter's device: on a printer the
        // painter scales the page itself.
        QFont font = document->defaultFont();
        // 12 points become 16 pixels; the floor of 1 keeps the size valid for setPixelSize().
        font.setPixelSize(qMax(1, qRound(font.pointSizeF() * 96 / 72)));
        painter->setFont(font);
        painter->drawText(box.adjusted(2, 2, -2, -2), Qt::TextWordWrap, object->text);
        break;
    }
    painter->restore();
}

} // namespace corvalith

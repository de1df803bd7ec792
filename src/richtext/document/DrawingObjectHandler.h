#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace corvalith {

// Lays out and draws the document's drawing objects for Qt's text layout.
class DrawingObjectHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

} // namespace corvalith

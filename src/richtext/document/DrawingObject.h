#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <optional>

namespace corvalith {

// An inline drawing object: a rectangle, an ellipse, a line (top left to bottom right) or a text
// box. Lengths in twips; an invalid fill colour means not filled.
struct DrawingObject {
    static constexpr int ObjectType = QTextFormat::UserObject + 1;
    enum class Kind { Rectangle, Ellipse, Line, TextBox };

    Kind kind = Kind::Rectangle;
    int width = 1440;
    int height = 720;
    int lineWidth = 15;
    QColor lineColor = Qt::black;
    QColor fillColor;
    QString text;

    bool operator==(const DrawingObject&) const = default;

    QTextCharFormat toFormat() const;
    static std::optional<DrawingObject> of(const QTextFormat& format);
};

} // namespace corvalith

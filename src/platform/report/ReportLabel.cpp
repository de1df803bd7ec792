/*
 * Draws a label's text, wrapped to its box and, if the style asks for it, shrunk until it fits.
 * The text, box and style are captured when the page is kept, but the lines are laid out only at
 * painting, because font measures depend on the device.
 */
#include "platform/report/ReportLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace corvalith {

ReportLabel::ReportLabel(QString name, const QRect& box, QString caption,
                         const ReportTextStyle& style)
    : ReportControl(std::move(name), box), m_caption(std::move(caption)), m_style(style) {}

ReportDrawing ReportLabel::drawing() const {
    const QString text = printedText();
    if (text.isEmpty())
        return {};
    return [text, box = box(), style = m_style](QPainter& painter) {
        QTextOption option(style.alignment);
        // A word wider than the box is broken instead of running past the edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Only whole lines: a line the box cuts would leave hidden text in a PDF.
        const auto layOut = [&](QTextLayout& layout, QList<QTextLine>& lines) {
            layout.setTextOption(option);
            layout.beginLayout();
            bool whole = true;
            qreal y = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(box.width());
                // The first line is kept whatever its height, so a low box still prints something.
                // One unit of tolerance absorbs rounding: with lines of 240 in a box of 500 two
                // fit (480) and the third (720) is dropped.
                if (!lines.isEmpty() && y + line.height() > box.height() + 1) {
                    whole = false;
                    break;
                }
                line.setPosition(QPointF(0, y));
                y += line.height();
                lines.append(line);
            }
            layout.endLayout();
            return whole;
        };
        ReportTextStyle fitted = style;
        QTextLayout layout(text, fitted.font(), painter.device());
        QList<QTextLine> lines;
        constexpr double SmallestPoints = 4;
        // Tries again a quarter point smaller until all lines fit or 4 points are reached; a style
        // already at 4 or below is not shrunk.
        while (!layOut(layout, lines) && style.shrinkToFit && fitted.pointSize > SmallestPoints) {
            fitted.pointSize = std::max(SmallestPoints, fitted.pointSize - 0.25);
            // The old lines belong to the layout about to be cleared, so they must go before the
            // next try.
            lines.clear();
            layout.clearLayout();
            layout.setFont(fitted.font());
        }
        painter.save();
        // Intersecting keeps the section's own clip in force; replacing it would let a label paint
        // outside its band.
        painter.setClipRect(box, Qt::IntersectClip);
        painter.setPen(style.color);
        for (const QTextLine& line : lines)
            line.draw(&painter, box.topLeft());
        painter.restore();
    };
}

} // namespace corvalith

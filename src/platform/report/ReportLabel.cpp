#include "platform/report/ReportLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace corvalith {

ReportLabel::ReportLabel(QString name, const QRect& box, QString caption,
                         const ReportTextStyle& style)
    : ReportControl(std::move(name), box), m_caption(std::move(caption)), m_style(style) {}

ReportDrawing ReportLabel::drawing() const {
    const QString text = printedText();
    if (text.isEmpty())
        return {};
    return [text, box = box(), style = m_style](QPainter& painter) {
        // Only whole lines: a line the box cuts would leave hidden text in a PDF.
        QTextLayout layout(text, style.font(), painter.device());
        QTextOption option(style.alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> lines;
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            if (!lines.isEmpty() && y + line.height() > box.height() + 1)
                break;
            line.setPosition(QPointF(0, y));
            y += line.height();
            lines.append(line);
        }
        layout.endLayout();
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        painter.setPen(style.color);
        for (const QTextLine& line : lines)
            line.draw(&painter, box.topLeft());
        painter.restore();
    };
}

} // namespace corvalith

/*
 * Draws a line from its own end points, in twips of the section.
 */
#include "platform/report/ReportLine.h"

#include <QPainter>

namespace corvalith {

// Normalized, so that a line drawn upwards or to the left still has its box's top at the upper
// end, which decides the page it falls on.
ReportLine::ReportLine(QString name, const QLine& line)
    : ReportControl(std::move(name), QRect(line.p1(), line.p2()).normalized()), m_line(line) {}

ReportDrawing ReportLine::drawing() const {
    return [line = m_line](QPainter& painter) {
        painter.save();
        painter.setPen(QPen(Qt::black, 15)); // about a point
        painter.drawLine(line);
        painter.restore();
    };
}

} // namespace corvalith

/*
 * Draws an image scaled to its box, whatever its proportions; without an image the empty function
 * keeps it off the page.
 */
#include "platform/report/ReportPicture.h"

#include <QPainter>

namespace corvalith {

ReportDrawing ReportPicture::drawing() const {
    if (m_picture.isNull())
        return {};
    return [picture = m_picture, box = box()](QPainter& painter) {
        painter.save();
        // Smooths the scaling; the restore below takes the hint back for the controls that follow.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(box), picture);
        painter.restore();
    };
}

} // namespace corvalith

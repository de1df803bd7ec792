/*
 * Emits clicked when the left button is released inside the label, so dragging off it before
 * letting go cancels the click.
 */
#include "shell/ClickableLabel.h"

#include <QMouseEvent>

namespace corvalith {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace corvalith

#include "platform/UserFocus.h"

#include <QFocusEvent>

namespace corvalith {

bool UserFocus::isUserMove(const QEvent* event) {
    if (event->type() != QEvent::FocusIn)
        return false;
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace corvalith

/*
 * Filters the watched widget's events and runs a callback when the user moves onto it, remembering
 * where the focus came from so that later clicks stay quiet.
 */
#include "platform/UserFocus.h"

#include <QFocusEvent>
#include <QWidget>

namespace corvalith {

UserFocus::UserFocus(QWidget* watched, std::function<void()> userMoved)
    : QObject(watched), m_userMoved(std::move(userMoved)) {
    // The widget is also the parent, so the filter lives as long as it does.
    watched->installEventFilter(this);
}

bool UserFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            m_byUser = true;
            m_userMoved();
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break; // the same focus back
        default:
            m_byUser = false;
            break;
        }
        break;
    case QEvent::MouseButtonPress:
        // A click that brings the focus is reported once, by FocusIn: here either the flag is
        // already set or the widget has no focus yet.
        if (!m_byUser && static_cast<QWidget*>(watched)->hasFocus()) {
            m_byUser = true;
            m_userMoved();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvalith

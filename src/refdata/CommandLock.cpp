/*
 * Drops user input for one window while a command runs, by a filter on the whole application. The
 * first Hold installs the filter, nested ones only count, and the last one empties the event queue
 * before removing it.
 */
#include "refdata/CommandLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace corvalith {

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

CommandLock::CommandLock(QWidget* window) : m_window(window) {}

CommandLock::~CommandLock() {
    if (m_depth > 0)
        QCoreApplication::instance()->removeEventFilter(this);
}

CommandLock::Hold::Hold(CommandLock& lock) : m_lock(lock) {
    if (m_lock.m_depth++ == 0)
        QCoreApplication::instance()->installEventFilter(&m_lock);
}

CommandLock::Hold::~Hold() {
    // The depth stays at 1 until the queue has been emptied below; lowered sooner, the filter
    // would let the waiting clicks through.
    if (m_lock.m_depth > 1) {
        --m_lock.m_depth;
        return;
    }
    // Input that came while the command ran is still queued: it is taken now, and dropped.
    QCoreApplication::processEvents();
    m_lock.m_depth = 0;
    QCoreApplication::instance()->removeEventFilter(&m_lock);
}

bool CommandLock::eventFilter(QObject* watched, QEvent* event) {
    // m_window turns null when the window is deleted, and then nothing is held back.
    if (m_depth == 0 || !m_window || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != m_window && !m_window->isAncestorOf(widget))
        return false;
    // A close needs ignore() as well, so that the sender sees it refused. Closing a child widget
    // is let through.
    if (event->type() == QEvent::Close && widget == m_window) {
        event->ignore();
        return true;
    }
    // True stops the event here; painting and timers go on.
    return isUserInput(event->type());
}

} // namespace corvalith

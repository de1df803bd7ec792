/*
 * Pushes a wait cursor onto Qt's application-wide override stack and pops it at most once, however
 * often restore() runs.
 */
#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace corvalith {

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    restore();
}

void BusyCursor::restore() {
    if (!m_active)
        return;
    m_active = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace corvalith

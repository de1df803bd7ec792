/*
 * Puts an arrow on top of the application's override cursors and removes it on destruction, only
 * if a wait cursor was showing.
 */
#include "platform/NormalPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace corvalith {

NormalPointer::NormalPointer() : m_pushed(busyShown()) {
    if (m_pushed)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

NormalPointer::~NormalPointer() {
    if (m_pushed)
        QGuiApplication::restoreOverrideCursor();
}

bool NormalPointer::busyShown() {
    // Null without an override cursor.
    const QCursor* shown = QGuiApplication::overrideCursor();
    return shown && shown->shape() == Qt::WaitCursor;
}

} // namespace corvalith

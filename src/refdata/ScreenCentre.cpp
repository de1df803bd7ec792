/*
 * Centres a window, frame included, within the part of its screen not reserved by the desktop;
 * without any screen it stays put.
 */
#include "refdata/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace corvalith {

void ScreenCentre::place(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace corvalith

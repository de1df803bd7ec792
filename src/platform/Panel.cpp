#include "platform/Panel.h"

namespace corvalith {

Panel::Panel(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    // Over other content the panel must hide what lies beneath it.
    setAutoFillBackground(true);
}

void Panel::setVisible(bool visible) {
    QGroupBox::setVisible(visible);
    if (visible)
        raise();
}

} // namespace corvalith

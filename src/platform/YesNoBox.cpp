#include "platform/YesNoBox.h"

#include "platform/UserFocus.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>

namespace corvalith {

YesNoBox::YesNoBox(const QString& caption, QWidget* parent)
    : QWidget(parent), m_box(new QCheckBox(caption, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    setFocusProxy(m_box);
    m_box->installEventFilter(this);
    new UserFocus(m_box, [this] { emit gotFocus(); });
    // toggled fires for a click and for setChecked from code, once per change.
    connect(m_box, &QCheckBox::toggled, this, &YesNoBox::changed);
    // clicked comes from the user's click or key alone (code never calls click()).
    connect(m_box, &QCheckBox::clicked, this, &YesNoBox::userChanged);
}

int YesNoBox::value() const {
    return m_box->isChecked() ? 1 : 0;
}

void YesNoBox::setValue(int value) {
    m_box->setChecked(value != 0);
}

QString YesNoBox::text() const {
    return QString::number(value());
}

void YesNoBox::setLocked(bool locked) {
    m_locked = locked;
}

bool YesNoBox::eventFilter(QObject* watched, QEvent* event) {
    // A locked box keeps its look but takes no clicks or keys.
    if (m_locked && watched == m_box) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvalith

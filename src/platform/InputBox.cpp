#include "platform/InputBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>

namespace corvalith {

InputBox::InputBox(QWidget* parent) : QWidget(parent), m_editor(new QLineEdit(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    setFocusProxy(m_editor);
    setSizePolicy(m_editor->sizePolicy());
    m_editor->installEventFilter(this);
}

void InputBox::setLocked(bool locked) {
    m_editor->setReadOnly(locked);
}

bool InputBox::isLocked() const {
    return m_editor->isReadOnly();
}

bool InputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor) {
        if (event->type() == QEvent::FocusIn) {
            focusEntered();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            focusLeft();
            // Focus that goes to another window or a popup menu comes back; the user has not
            // left the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                bool cancel = false;
                emit validate(cancel);
                // Taking the focus back inside its own change would fight the focus chain.
                if (cancel)
                    QMetaObject::invokeMethod(
                        m_editor, [editor = m_editor] { editor->setFocus(Qt::OtherFocusReason); },
                        Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvalith

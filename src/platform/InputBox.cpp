#include "platform/InputBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace corvalith {

InputBox::InputBox(QWidget* parent) : InputBox(Lines::One, parent) {}

InputBox::InputBox(Lines lines, QWidget* parent) : QWidget(parent) {
    if (lines == Lines::One) {
        m_editor = new QLineEdit(this);
    } else {
        m_lines = new QPlainTextEdit(this);
        // Tab moves on as in every other box; Enter starts a new line.
        m_lines->setTabChangesFocus(true);
    }
    QWidget* editor = editorWidget();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    setFocusProxy(editor);
    setSizePolicy(editor->sizePolicy());
    editor->installEventFilter(this);
}

QWidget* InputBox::editorWidget() const {
    return m_editor ? static_cast<QWidget*>(m_editor) : m_lines;
}

void InputBox::setLocked(bool locked) {
    if (m_editor)
        m_editor->setReadOnly(locked);
    else
        m_lines->setReadOnly(locked);
}

bool InputBox::isLocked() const {
    return m_editor ? m_editor->isReadOnly() : m_lines->isReadOnly();
}

QColor InputBox::backColor() const {
    return editorWidget()->palette().color(QPalette::Base);
}

void InputBox::setBackColor(const QColor& colour) {
    QWidget* editor = editorWidget();
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, colour);
    editor->setPalette(palette);
}

bool InputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editorWidget()) {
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
                        this, [editor = editorWidget()] { editor->setFocus(Qt::OtherFocusReason); },
                        Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvalith

/*
 * Fills the widget with one push button and passes its user clicks on. click() does from code what
 * the user's click does, flipping a two-state button before the signal goes out.
 */
#include "platform/CommandButton.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace corvalith {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QWidget(parent), m_button(new QPushButton(caption, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    setFocusProxy(m_button);
    setSizePolicy(m_button->sizePolicy());
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, &CommandButton::clicked);
}

void CommandButton::click() {
    // setChecked() does not raise the inner button's clicked(), so listeners hear the emit below
    // once and already see the new state in isPressed().
    if (isTwoState())
        m_button->setChecked(!m_button->isChecked());
    emit clicked();
}

QString CommandButton::caption() const {
    return m_button->text();
}

void CommandButton::setCaption(const QString& caption) {
    m_button->setText(caption);
}

void CommandButton::setTwoState(bool twoState) {
    m_button->setCheckable(twoState);
}

bool CommandButton::isTwoState() const {
    return m_button->isCheckable();
}

bool CommandButton::isPressed() const {
    return m_button->isChecked();
}

void CommandButton::setPressed(bool pressed) {
    if (isTwoState())
        m_button->setChecked(pressed);
}

} // namespace corvalith

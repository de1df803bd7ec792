#include "platform/OptionButton.h"

#include "platform/OptionGroup.h"
#include "platform/UserFocus.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace corvalith {

namespace {
// A radio button that a click can set but not clear: only another option clears it.
class SettableRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {
        if (!isChecked())
            setChecked(true);
    }
};
} // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QWidget(parent), m_button(new SettableRadio(caption, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    setFocusProxy(m_button);
    new UserFocus(m_button, [this] { emit gotFocus(); });
    // Exclusivity is the group's, so that all options of a group may stand unset.
    m_button->setAutoExclusive(false);
    connect(m_button, &QRadioButton::toggled, this, &OptionButton::toggled);
}

bool OptionButton::value() const {
    return m_button->isChecked();
}

void OptionButton::setValue(bool value) {
    m_button->setChecked(value);
}

QString OptionButton::caption() const {
    return m_button->text();
}

void OptionButton::setCaption(const QString& caption) {
    m_button->setText(caption);
}

void OptionButton::toggled(bool checked) {
    if (!checked)
        return;
    if (m_group)
        m_group->setOnly(this);
    emit clicked();
}

} // namespace corvalith

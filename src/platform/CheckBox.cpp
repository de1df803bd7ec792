#include "platform/CheckBox.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace corvalith {

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QWidget(parent), m_box(new QCheckBox(caption, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    setFocusProxy(m_box);
    // toggled fires for a click and for setChecked from code, once per change.
    connect(m_box, &QCheckBox::toggled, this, &CheckBox::clicked);
}

int CheckBox::value() const {
    return m_box->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value) {
    m_box->setChecked(value != 0);
}

QString CheckBox::caption() const {
    return m_box->text();
}

void CheckBox::setCaption(const QString& caption) {
    m_box->setText(caption);
}

} // namespace corvalith

/*
 * Keeps at most one of its options set. Membership is held on both sides, in the list here and in
 * each option's back pointer, and the two must change together. An option that becomes set calls
 * setOnly(), which clears the rest.
 */
#include "platform/OptionGroup.h"

#include "platform/OptionButton.h"

#include <QRadioButton>

namespace corvalith {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {}

OptionGroup::~OptionGroup() {
    // Options may outlive the group; a stale pointer would be followed the next time one is set.
    for (OptionButton* option : m_options)
        option->m_group = nullptr;
}

void OptionGroup::add(OptionButton* option) {
    if (!option || option->m_group == this)
        return;
    if (option->m_group)
        option->m_group->remove(option);
    option->m_group = this;
    m_options.append(option);
    // The pointer is only compared, never followed: the option is already partly destroyed by
    // then.
    connect(option, &QObject::destroyed, this, [this, option] { m_options.removeAll(option); });
    // An option that arrives set wins over the one set before it.
    if (option->value())
        setOnly(option);
}

int OptionGroup::checkedPosition() const {
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->value())
            return i;
    return -1;
}

OptionButton* OptionGroup::checkedOption() const {
    const int position = checkedPosition();
    return position < 0 ? nullptr : m_options[position];
}

void OptionGroup::clearAll() {
    for (OptionButton* option : m_options)
        option->setValue(false);
}

void OptionGroup::setOnly(OptionButton* option) {
    // Clearing raises nothing, so the others can be cleared before the set one's Click runs.
    for (OptionButton* other : m_options)
        if (other != option)
            other->setValue(false);
}

void OptionGroup::remove(OptionButton* option) {
    m_options.removeAll(option);
    disconnect(option, &QObject::destroyed, this, nullptr);
}

} // namespace corvalith

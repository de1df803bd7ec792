#pragma once

#include "platform/ValueField.h"

#include <QList>

namespace corvalith {

// What a values prompt asks for: a title and its fields, in order. Dialogs::editValues gives
// the form back with the answers only when every field keeps its limits.
struct ValuesForm {
    QString title;
    QList<ValueField> fields;

    ValuesForm& add(const ValueField& field);
    double number(int index) const { return fields.value(index).number; }
    int choice(int index) const { return fields.value(index).choice; }
    QString text(int index) const { return fields.value(index).text; }

    // The first field's problem, or "" when the form may be accepted.
    QString problem() const;
};

} // namespace corvalith

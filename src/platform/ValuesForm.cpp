/*
 * Collects fields in order and reports the first problem among them; a form without fields has
 * none.
 */
#include "platform/ValuesForm.h"

namespace corvalith {

// Returns the form itself, so calls can be chained.
ValuesForm& ValuesForm::add(const ValueField& field) {
    fields.append(field);
    return *this;
}

QString ValuesForm::problem() const {
    for (const ValueField& field : fields) {
        const QString problem = field.problem();
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace corvalith

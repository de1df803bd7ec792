#pragma once

#include <QString>

namespace corvalith {

struct FormContext;

// What "Calculate" needs of the job-wide inputs before it starts: a design temperature for
// each kind of system that uses it, and a heat loss for a system that heats with a fuel. An
// empty box would be read as 0 and give a cost nobody asked for; a loss of 0 would stop the
// calculation with a cause the user cannot find.
class JobInputsCheck {
public:
    explicit JobInputsCheck(const FormContext& context);

    // The message for the first input that is missing, "" when none is.
    QString problem() const;
    // Shows problem(), if any; true when there is none.
    bool passes() const;

private:
    const FormContext& m_context;
};

} // namespace corvalith

#pragma once

#include <QString>

namespace corvalith {

struct FormContext;

// What "Calculate" needs of the job-wide inputs before it starts: the design temperature, the
// load and its Cfactor of heating when a system heats with a fuel (the design temperature also
// for a heat pump's balance points), and of cooling when a system cools. An empty box would be
// read as 0 and give a cost nobody asked for; a load of 0 would give no cost or stop the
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

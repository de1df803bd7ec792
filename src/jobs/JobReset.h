#pragma once

namespace corvalith {

struct FormContext;

// The start of an Open: the window's job tables back to what the load left, every shown
// result emptied, the savings calculator and the job summary's comparison keys emptied. What
// the opened job does not fill then holds what a fresh start holds, never the job shown before.
class JobReset {
public:
    explicit JobReset(const FormContext& context) : m_context(context) {}

    void run();

private:
    const FormContext& m_context;
};

} // namespace corvalith

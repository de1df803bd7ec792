#pragma once

namespace corvalith {

struct FormContext;

// The "+" buttons vbtloc: what the maker's sibling programs left in the settings file into the
// job on screen. 0 the installed prices of System I to III, 1 the design loads and temperatures
// with the weather station, 2 the customer block. Each asks before it replaces anything, and a
// value the program did not leave keeps what the job holds. Nothing is saved or recalculated.
class SiblingImport {
public:
    explicit SiblingImport(const FormContext& context);

    // Failures are shown; what was imported before them stays.
    void vbtlocClick(int index);

private:
    void prices();
    void loads();
    void station();
    void customer();

    const FormContext& m_context;
};

} // namespace corvalith

#pragma once

#include <span>

namespace corvalith {

class MainWindowProcedures;
struct MainWindowControls;
struct MainWindowState;

// Copy and Paste of the outdoor unit (vbtopt 20, 15) and the indoor unit (vbtopt 34, 35)
// through the copy buffers, columns 4 and 5 of the system record table.
class CopyPaste {
public:
    enum class Unit { Outdoor, Indoor };

    CopyPaste(MainWindowControls& controls, MainWindowState& state,
              MainWindowProcedures& procedures);

    // The shown system is that of the current system code.
    void copy(Unit unit);
    void paste(Unit unit);

    // The fields a unit carries, in the order they are copied.
    static std::span<const int> fields(Unit unit);

private:
    int shownIndex() const;

    MainWindowControls& c;
    MainWindowState& s;
    MainWindowProcedures& m_procedures;
};

} // namespace corvalith

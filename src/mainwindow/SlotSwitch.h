#pragma once

#include <functional>

namespace corvalith {

class MainWindowProcedures;
struct MainWindowControls;
struct MainWindowState;

// optsys Click: saves the editor into the record of the system being left (not in a loading
// switch), shows the chosen system's record with its pick lists and blower-motor frame, and
// makes it the current system. A loading switch (SystemLoadInProgress on) runs the equipment
// cascade while it rebuilds the pick lists.
class SlotSwitch {
public:
    SlotSwitch(MainWindowControls& controls, MainWindowState& state,
               MainWindowProcedures& procedures);

    // index 0 Existing, 1 to 3 System I to III; any other index only saves.
    void optsysClick(int index);

    // Column and code of an optsys index (code 4 is Existing).
    static int columnOf(int index) { return index; }
    static int codeOf(int index) { return index == 0 ? 4 : index; }

private:
    void save();
    void restore(int index, int column);
    void restoreBoxes(int column);
    void restorePickLists(int column, bool loading);
    void finalPass(int column);
    void cascade(int index);

    MainWindowControls& c;
    MainWindowState& s;
    MainWindowProcedures& m_procedures;
};

} // namespace corvalith

#pragma once

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// optsys Click: saves the editor into the record of the system being left (not in a loading
// switch), shows the chosen system's record with its pick lists and blower-motor frame, and
// makes it the current system. A loading switch (SystemLoadInProgress on) runs the equipment
// cascade while it rebuilds the pick lists.
class SlotSwitch {
public:
    explicit SlotSwitch(const FormContext& context);

    // index 0 Existing, 1 to 3 System I to III; any other index only saves.
    void optsysClick(int index);

private:
    void save();
    void restore(int index, int column);
    void restoreBoxes(int column);
    void restorePickLists(int column, bool loading);
    void finalPass(int column);
    void cascade(int index);

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith

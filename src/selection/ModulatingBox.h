#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The "Modulating Gas Furnace" box fpbMod: a user who changes what GAMA data set is asked to
// confirm, and keeps the value from before on any answer but Yes.
class ModulatingBox {
public:
    ModulatingBox(MainWindowControls& controls, const MainWindowState& state)
        : c(controls), s(state) {}

    // The user moved onto the box: its value now is the one to put back.
    void gotFocus();
    // The user changed the box.
    void changed();

private:
    MainWindowControls& c;
    const MainWindowState& s;
    int m_valueAtFocus = 0; // ModulatingValueAtFocus
};

} // namespace corvalith

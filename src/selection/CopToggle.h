#pragma once

namespace corvalith {

struct MainWindowControls;

// vbthp click: a stage's "COP" toggle shows its kW boxes (pressed) or its COP boxes (released)
// and converts the values shown before into the other unit; a closed- or open-loop unit gets
// the single geothermal rating row on both tabs.
class CopToggle {
public:
    explicit CopToggle(MainWindowControls& controls) : c(controls) {}

    // 0 the "Low" tab, 1 the "High" tab; any other index does nothing.
    void vbthpClick(int index);

private:
    MainWindowControls& c;
};

} // namespace corvalith

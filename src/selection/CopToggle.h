#pragma once

namespace corvalith {

struct MainWindowControls;
struct HeatPumpBoxes;

// vbthp click: a stage's toggle shows its kW boxes (pressed) or its COP boxes (released) and
// converts the values shown before into the other unit; a closed- or open-loop unit gets the
// single geothermal rating row on both tabs. The toggle's caption names what its column shows,
// and follows every change of its state, from code too.
class CopToggle {
public:
    explicit CopToggle(MainWindowControls& controls);

    // 0 the "Low" tab, 1 the "High" tab; any other index does nothing.
    void vbthpClick(int index);

private:
    // The stage's caption, and its boxes while the tab has the air-source layout.
    void followState(const HeatPumpBoxes& stage);

    MainWindowControls& c;
};

} // namespace corvalith

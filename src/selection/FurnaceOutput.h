#pragma once

namespace corvalith {

struct MainWindowControls;

// A furnace's first-stage output into the system editor. An electric furnace shows it twice,
// in kW (fpdseer(SeerBox::FirstStageKw)) and in BTU/h (fpdseer(SeerBox::FirstStage), kW × 3413):
// both boxes are written here from the one kW value, so the calculation and the proposal never read
// two outputs.
class FurnaceOutput {
public:
    // An electric furnace's first stage at kw.
    static void showKw(MainWindowControls& c, double kw);
    // A furnace record's first stage in BTU/h; with the fuel "Electric", its kW as well.
    static void showBtu(MainWindowControls& c, double btu);
};

} // namespace corvalith

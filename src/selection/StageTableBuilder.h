#pragma once

#include "selection/OutdoorRow.h"

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// Runs one of the engine's stage-table builders on the window: the rating boxes and "COP"
// toggles in, the current system's tables and the completed boxes out, its message shown.
class StageTableBuilder {
public:
    StageTableBuilder(MainWindowControls& controls, MainWindowState& state)
        : c(controls), s(state) {}

    // Closing::Averagehp, GeoClosed or GeoOpen; any other closing builds nothing.
    void run(Closing builder);

private:
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The Label17 captions "Heat Pump Cycle" of the two blower motor frames; with their combos they
// are enabled only for a heat-pump or geothermal unit.
struct CycleLabel {
    enum Index : int {
        ConventionalHeatPump = 12,   // "Conventional  Motor"
        HighEfficiencyHeatPump = 13, // "High Efficiency Motor"
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The vsfdata grids by what they show: the motor panel's ECM table, each system's cooling and
// heating bins, and the HP/furnace comparison. Grids 2 to 13 lie on one another on the "Bin
// Analysis" tab, one shown at a time.
struct DataGrid {
    enum Index : int {
        EcmMotors = 1,
        ExistingCooling = 2,
        SystemICooling = 3,
        SystemIICooling = 4,
        SystemIIICooling = 5,
        ExistingHeating = 9,
        SystemIHeating = 6,
        SystemIIHeating = 7,
        SystemIIIHeating = 8,
        Comparison = 10,
        FirstBinGrid = 2,
        LastBinGrid = 13,
    };

    // The bin grids of the system in column 0 to 3 (existing, systems 1 to 3).
    static constexpr int Cooling[] = {ExistingCooling, SystemICooling, SystemIICooling,
                                      SystemIIICooling};
    static constexpr int Heating[] = {ExistingHeating, SystemIHeating, SystemIIHeating,
                                      SystemIIIHeating};
};

} // namespace corvalith

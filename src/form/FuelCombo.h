#pragma once

namespace corvalith {

// The cmbfuel combo boxes by what they hold. The system editor's combos keep a field of the system
// record (SystemRecordLayout); the others belong to the search panels.
struct FuelCombo {
    enum Index : int {
        OutdoorType = 8, // "A/C - HP"
        OutdoorMaker = 10,
        OutdoorModel = 9,
        IndoorCoil = 11,
        HeatPumpMode = 4,
        IndoorFuel = 7,
        IndoorMaker = 15,
        IndoorModel = 14,

        // The blower of each cycle: the conventional motor's horsepower and watts, the
        // high-efficiency motor's CFM and watts.
        FurnaceHp = 12,
        FurnaceConventionalWatts = 25,
        FurnaceCfm = 19,
        FurnaceEcmWatts = 20,
        HeatPumpHp = 0,
        HeatPumpConventionalWatts = 1,
        HeatPumpCfm = 2,
        HeatPumpEcmWatts = 3,
        CoolingHp = 13,
        CoolingConventionalWatts = 24,
        CoolingCfm = 18,
        CoolingEcmWatts = 21,
        ContinuousHp = 16,
        ContinuousConventionalWatts = 23,
        ContinuousCfm = 17,
        ContinuousEcmWatts = 22,

        OutdoorSearchMaker = 5,
        OutdoorRebateMaker = 28,
        OutdoorRebateProgram = 27,
        IndoorSearchFuel = 26,
        IndoorSearchMaker = 6,
        IndoorRebateFuel = 29,
        IndoorRebateMaker = 30,
        IndoorRebateProgram = 31,
    };
};

} // namespace corvalith

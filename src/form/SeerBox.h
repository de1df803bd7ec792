#pragma once

namespace corvalith {

// The fpdseer number boxes by what they hold: the system editor's boxes (each keeps a field of
// the system record, SystemRecordLayout), the search panels' ranges and the motor defaults.
struct SeerBox {
    enum Index : int {
        SecondStageKw = 0,
        Capacity = 1,
        Eer = 2,
        AriRef = 4,
        GamaRef = 5,
        Tier = 6,
        SecondStage = 8, // second-stage output, BTU
        ThermalBalance = 9,
        FirstStage = 21, // first-stage output, BTU
        Afue = 22,
        FirstStageKw = 23,
        Seer = 25,
        Hspf = 28,
        EconomicBalance = 41,

        // Heat-pump ratings of the low and the high stage at 17 and 47 °F, and the geothermal
        // single rating.
        LowCapacity17 = 31,
        LowCapacity47 = 35,
        LowKw17 = 37,
        LowKw47 = 39,
        LowCop17 = 26,
        LowCop47 = 45,
        LowGeoCapacity = 51,
        LowGeoCop = 52,
        HighCapacity17 = 40,
        HighCapacity47 = 42,
        HighKw17 = 43,
        HighKw47 = 44,
        HighCop17 = 46,
        HighCop47 = 47,
        HighGeoCapacity = 49,
        HighGeoCop = 50,

        // The conventional motor's defaults and the ECM motor being entered.
        MotorVolts = 10,
        MotorEfficiency = 11,
        MotorPowerFactor = 12,
        EcmCfm = 13,
        EcmWattsHalfInch = 14,    // "Watts@.5in SP"
        EcmWattsQuarterInch = 15, // "Watts@.25in SP"

        // Outdoor search ranges, from and to.
        SearchCapacityFrom = 19,
        SearchCapacityTo = 20,
        SearchSeerFrom = 7,
        SearchSeerTo = 16,
        SearchHspfFrom = 17,
        SearchHspfTo = 18,
        SearchEerFrom = 29,
        SearchEerTo = 33,
        RebateCapacityFrom = 34,
        RebateCapacityTo = 36,

        // Indoor search ranges, from and to.
        SearchInputFrom = 30,
        SearchInputTo = 32,
        SearchAfueFrom = 24,
        SearchAfueTo = 27,
        RebateInputFrom = 38,
        RebateInputTo = 48,
    };
};

} // namespace corvalith

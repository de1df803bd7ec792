#pragma once

namespace corvalith {

// The 80 fields of a system record (SystemRecordTable) by name. A job stores field N in its
// column "sys" followed by N; SystemRecordLayout says which editor control holds each.
struct SystemRecordField {
    enum Index : int {
        unused0 = 0,
        unused1 = 1,
        unused2 = 2,
        ariFanWatts = 3, // "0" or "1"
        hpMode = 4,
        unused5 = 5,
        unused6 = 6,
        fueltype = 7,
        typeac = 8,
        modelac = 9,
        mfgac = 10,
        coil = 11,
        convSizeFurn = 12,
        convSizeCool = 13,
        modelfn = 14,
        mfgfn = 15,
        convSizeCont = 16,
        ecmCfmCont = 17,
        ecmCfmCool = 18,
        ecmCfmFurn = 19,
        ecmWattsFurn = 20,
        ecmWattsCool = 21,
        ecmWattsCont = 22,
        convWattsCont = 23,
        convWattsCool = 24,
        convWattsFurn = 25,
        btu2 = 26,
        TBP = 27, // °F
        btu1 = 28,
        afue = 29,
        kw1 = 30,
        seer = 31,
        lowCap17 = 32,
        lowCap47 = 33,
        lowKw17 = 34,
        lowKw47 = 35,
        highCap17 = 36,
        highCap47 = 37,
        highKw17 = 38,
        highKw47 = 39,
        unused40 = 40,
        unused41 = 41,
        srcAriMfg = 42, // "True" or "False", as the five after it
        srcMfgOutdoor = 43,
        srcMfgIndoor = 44,
        srcGama = 45,
        srcManual = 46,
        srcManualElectric = 47,
        htgcost = 48,
        clgcost = 49,
        ecmCostFurn = 50,
        ecmCostCool = 51,
        ecmCostCont = 52,
        convCostFurn = 53,
        convCostCool = 54,
        convCostCont = 55,
        spare56 = 56, // never written
        kw2 = 57,
        spare58 = 58, // what the job open loaded
        L17cop = 59,
        L47cop = 60,
        H17cop = 61,
        H47cop = 62,
        EBP = 63, // °F
        Capacity = 64,
        spare65 = 65, // never written
        motType = 66, // "v" or "m"
        spare67 = 67, // never written
        manual = 68,  // list index, "-1" for none
        useHpRate = 69,
        ariRef = 70,
        gamaRef = 71,
        eer = 72,
        tier = 73,
        ecmCfmHp = 74,
        ecmWattsHp = 75,
        convSizeHp = 76,
        convWattsHp = 77,
        hspf = 78,
        modulating = 79, // whole number
        Count = 80
    };
};

} // namespace corvalith

#pragma once

namespace corvalith {

// The optunit option buttons: where the outdoor and the indoor unit's figures come from.
struct UnitOption {
    enum Index : int {
        OutdoorAri = 8, // "ARI/MFG Data"
        OutdoorMfg = 9,
        OutdoorManual = 12,
        IndoorGama = 11,
        IndoorMfg = 10,
        IndoorManual = 13, // "Manual/Electric"
    };
};

} // namespace corvalith

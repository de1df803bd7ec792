#pragma once

namespace corvalith {

// The fptShow boxes of the "System Information" panel by what they show of the shown system;
// the panel only shows, it never writes back.
struct SummaryBox {
    enum Index : int {
        Description = 3, // the line under the title
        Seer = 0,
        Capacity = 1, // "BTUH"
        Eer = 2,
        AriRef = 4,
        Afue = 5,
        GamaRef = 6,
        Output = 7, // "BTUH Output"
        FanMotorType = 9,
        // "Heat Pump Info".
        Hspf = 12,
        EconomicBalance = 8,
        ThermalBalance = 10,
        Lockout = 11,
    };
};

} // namespace corvalith

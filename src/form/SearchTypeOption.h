#pragma once

namespace corvalith {

// The opttype options of the outdoor search panel by the unit type searched for; one is set.
struct SearchTypeOption {
    enum Index : int {
        AirConditioner = 0,
        HeatPump = 1, // air source
        GeoOpen = 2,
        GeoClosed = 3,
    };
};

} // namespace corvalith

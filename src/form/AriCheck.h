#pragma once

namespace corvalith {

// The chkari check box of the fan-type page, the array's only member.
struct AriCheck {
    enum Index : int {
        ContinuousFanWatts = 0, // "Use ARI/MFG Cont. Fan Watts"
    };
};

} // namespace corvalith

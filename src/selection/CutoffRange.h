#pragma once

#include <optional>

namespace corvalith {

// The manual cut-off range (cmbManual position 0 to 12) that a heat-pump mode change takes
// from the economic balance point: the range after the one holding it, the last from 56 up.
class CutoffRange {
public:
    // None for 0, a negative point, one above 65 or one that is no whole number.
    static std::optional<int> positionFor(double economicBalancePoint);
};

} // namespace corvalith

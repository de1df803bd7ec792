#pragma once

namespace corvalith {

// The manual equipment editor's fpdseer number boxes by what they hold.
struct ManualUnitBox {
    enum Index : int {
        Capacity = 0,
        Seer = 1,
        Afue = 2,
        SecondStage = 3, // BTU
        FirstStage = 4,  // BTU
        LowCapacity17 = 5,
        LowCapacity47 = 6,
        LowCop17 = 7,
        LowCop47 = 8,
        FirstStageKw = 9,
        SecondStageKw = 10,
    };
};

} // namespace corvalith

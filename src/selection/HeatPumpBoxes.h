#pragma once

namespace corvalith {

// The fpdseer boxes of one heat-pump rating point: capacity (thousand BTU/h), kW and COP.
struct RatingPointBoxes {
    int capacity;
    int kw;
    int cop;
};

// One stage's boxes on its rating tab, its "COP" toggle and its row captions (Label15).
struct HeatPumpBoxes {
    RatingPointBoxes at17;
    RatingPointBoxes at47;
    int toggle;
    int geothermalCapacity;
    int geothermalCop;
    int caption17;
    int caption47;
};

constexpr HeatPumpBoxes LowStageBoxes{{31, 37, 26}, {35, 39, 45}, 0, 51, 52, 11, 12};
constexpr HeatPumpBoxes HighStageBoxes{{40, 43, 46}, {42, 44, 47}, 1, 49, 50, 15, 16};

} // namespace corvalith

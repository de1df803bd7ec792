#pragma once

#include "form/CaptionLabel.h"
#include "form/SeerBox.h"
#include "form/StageToggle.h"

namespace corvalith {

// The fpdseer boxes of one heat-pump rating point: capacity (thousand BTU/h), kW and COP.
struct RatingPointBoxes {
    int capacity;
    int kw;
    int cop;
};

// One stage's boxes on its rating tab, its "COP" toggle and its row captions.
struct HeatPumpBoxes {
    RatingPointBoxes at17;
    RatingPointBoxes at47;
    int toggle;
    int geothermalCapacity;
    int geothermalCop;
    int caption17;
    int caption47;
};

constexpr HeatPumpBoxes LowStageBoxes{{SeerBox::LowCapacity17, SeerBox::LowKw17, SeerBox::LowCop17},
                                      {SeerBox::LowCapacity47, SeerBox::LowKw47, SeerBox::LowCop47},
                                      StageToggle::Low,
                                      SeerBox::LowGeoCapacity,
                                      SeerBox::LowGeoCop,
                                      CaptionLabel::LowAt17,
                                      CaptionLabel::LowAt47};
constexpr HeatPumpBoxes HighStageBoxes{
    {SeerBox::HighCapacity17, SeerBox::HighKw17, SeerBox::HighCop17},
    {SeerBox::HighCapacity47, SeerBox::HighKw47, SeerBox::HighCop47},
    StageToggle::High,
    SeerBox::HighGeoCapacity,
    SeerBox::HighGeoCop,
    CaptionLabel::HighAt17,
    CaptionLabel::HighAt47};

} // namespace corvalith

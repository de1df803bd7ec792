#pragma once

#include <QString>

namespace corvalith {

// What a unit type of the rebate editor means: the type code a save writes, which threshold
// boxes apply (the others are set to 0 and disabled), and the caption of the HSPF box's label
// ("" leaves it as it is).
struct RebateTypeRule {
    QString unitType;
    QString typeCode;
    bool seer = false;
    bool eer = false;
    bool hspf = false;
    bool afue = false;
    bool perc = false;
    QString hspfCaption;
};

} // namespace corvalith

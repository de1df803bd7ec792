#pragma once

#include "engine/SystemInputs.h"
#include "selection/OutdoorRow.h"
#include "selection/OutdoorUnit.h"

namespace corvalith {

// The rows of the outdoor loaders by unit type and data source: eleven rows, the three
// geothermal types sharing their manual one.
class OutdoorRows {
public:
    static const OutdoorRow& row(UnitKind kind, engine::OutdoorSource source);
    // The stage-table builder of a type, for ratings that no record gave.
    static Closing builderOf(UnitKind kind);
};

} // namespace corvalith

#include "selection/GeothermalRatingRow.h"

#include "engine/SystemInputs.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "selection/HeatPumpBoxes.h"

namespace corvalith {

void GeothermalRatingRow::follow(MainWindowControls& c) {
    const QString type = c.cmbfuel(FuelCombo::OutdoorType)->text();
    const bool shown = type == engine::names::ClosedLoop || type == engine::names::OpenLoop;
    for (const HeatPumpBoxes& stage : {LowStageBoxes, HighStageBoxes}) {
        c.fpdseer(stage.geothermalCapacity)
            ->setText(shown ? c.fpdseer(stage.at17.capacity)->text() : QString());
        c.fpdseer(stage.geothermalCop)
            ->setText(shown ? c.fpdseer(stage.at17.cop)->text() : QString());
    }
}

} // namespace corvalith

#include "selection/CopToggle.h"

#include "form/MainWindowControls.h"
#include "selection/HeatPumpBoxes.h"
#include "selection/OutdoorUnit.h"
#include "selection/RatingTabLayout.h"

namespace corvalith {

namespace {
constexpr double KwFactor = 3.413;
} // namespace

void CopToggle::vbthpClick(int index) {
    if (index != 0 && index != 1)
        return;
    const HeatPumpBoxes& stage = index == 0 ? LowStageBoxes : HighStageBoxes;
    const bool showKw = c.vbthp(index)->isPressed();
    for (const RatingPointBoxes& point : {stage.at17, stage.at47}) {
        c.fpdseer(point.cop)->setVisible(!showKw);
        c.fpdseer(point.kw)->setVisible(showKw);
    }
    for (const RatingPointBoxes& point : {stage.at17, stage.at47}) {
        NumberBox* from = c.fpdseer(showKw ? point.cop : point.kw);
        NumberBox* to = c.fpdseer(showKw ? point.kw : point.cop);
        if (from->value() > 0)
            to->setValue(c.fpdseer(point.capacity)->value() / (from->value() * KwFactor));
    }
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    if (kind == UnitKind::ClosedLoop)
        RatingTabLayout(c).geothermal(QStringLiteral("32"));
    else if (kind == UnitKind::OpenLoop)
        RatingTabLayout(c).geothermal(QStringLiteral("50"));
}

} // namespace corvalith

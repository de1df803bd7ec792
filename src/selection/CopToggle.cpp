/*
 * Switches a heat-pump stage between its COP and kW boxes and converts the rating values on a
 * click. followState is tied to the button's toggled signal, so caption and visible boxes also
 * follow changes made by code, while the conversion and the geothermal layout happen in vbthpClick
 * alone. Both read the pressed state from the button and keep no copy.
 */
#include "selection/CopToggle.h"

#include "form/MainWindowControls.h"
#include "form/StageToggle.h"
#include "selection/HeatPumpBoxes.h"
#include "selection/OutdoorUnit.h"
#include "selection/RatingTabLayout.h"

#include <QPushButton>

namespace corvalith {

namespace {
// COP times kW times this factor gives the capacity in the rating boxes.
constexpr double KwFactor = 3.413;
} // namespace

CopToggle::CopToggle(MainWindowControls& controls) : c(controls) {
    for (const HeatPumpBoxes* stage : {&LowStageBoxes, &HighStageBoxes}) {
        if (!c.vbthp.contains(stage->toggle))
            continue;
        QObject::connect(c.vbthp(stage->toggle)->widget(), &QPushButton::toggled,
                         c.vbthp(stage->toggle), [this, stage] { followState(*stage); });
        // The signal reports later changes only, so the state at start is applied by hand.
        followState(*stage);
    }
}

void CopToggle::followState(const HeatPumpBoxes& stage) {
    const bool showKw = c.vbthp(stage.toggle)->isPressed();
    c.vbthp(stage.toggle)->setCaption(showKw ? QStringLiteral("KW") : QStringLiteral("COP"));
    // The geothermal layout keeps every air-source box hidden.
    if (!c.fpdseer.contains(stage.geothermalCapacity) ||
        !c.fpdseer(stage.geothermalCapacity)->isHidden())
        return;
    for (const RatingPointBoxes& point : {stage.at17, stage.at47}) {
        c.fpdseer(point.cop)->setVisible(!showKw);
        c.fpdseer(point.kw)->setVisible(showKw);
    }
}

void CopToggle::vbthpClick(int index) {
    if (index != StageToggle::Low && index != StageToggle::High)
        return;
    const HeatPumpBoxes& stage = index == StageToggle::Low ? LowStageBoxes : HighStageBoxes;
    const bool showKw = c.vbthp(index)->isPressed();
    for (const RatingPointBoxes& point : {stage.at17, stage.at47}) {
        c.fpdseer(point.cop)->setVisible(!showKw);
        c.fpdseer(point.kw)->setVisible(showKw);
    }
    // One formula serves both directions, since capacity = COP * kW * 3.413. With a capacity of
    // 34.13, a COP of 2.5 gives 4 kW, and 4 kW gives back 2.5. A source of 0 or less is skipped,
    // which avoids the division by zero and leaves the target box as it was.
    for (const RatingPointBoxes& point : {stage.at17, stage.at47}) {
        NumberBox* from = c.fpdseer(showKw ? point.cop : point.kw);
        NumberBox* to = c.fpdseer(showKw ? point.kw : point.cop);
        if (from->value() > 0)
            to->setValue(c.fpdseer(point.capacity)->value() / (from->value() * KwFactor));
    }
    // Comes last, so that the geothermal layout has the final word over the visibility set above.
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    if (kind == UnitKind::ClosedLoop)
        RatingTabLayout(c).geothermal(QStringLiteral("32"));
    else if (kind == UnitKind::OpenLoop)
        RatingTabLayout(c).geothermal(QStringLiteral("50"));
}

} // namespace corvalith

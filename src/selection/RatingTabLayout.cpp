/*
 * Switches the controls of both heat-pump stages between two layouts. Each method sets the
 * visibility of the same boxes, so either may follow the other in any order.
 */
#include "selection/RatingTabLayout.h"

#include "form/MainWindowControls.h"
#include "selection/HeatPumpBoxes.h"

namespace corvalith {

void RatingTabLayout::airSource() {
    for (const HeatPumpBoxes& stage : {LowStageBoxes, HighStageBoxes}) {
        // The geothermal layout writes its own caption into this label, so the text has to be set
        // again here.
        c.Label15(stage.caption17)->setText(QStringLiteral("17"));
        c.Label15(stage.caption47)->setVisible(true);
        // kW and COP share one place: the toggle shows one of them.
        const bool kw = c.vbthp(stage.toggle)->isPressed();
        for (const RatingPointBoxes& point : {stage.at17, stage.at47}) {
            c.fpdseer(point.capacity)->setVisible(true);
            // Exactly one of the pair is visible: a pressed toggle gives kW, a released one COP.
            c.fpdseer(point.kw)->setVisible(kw);
            c.fpdseer(point.cop)->setVisible(!kw);
        }
        c.fpdseer(stage.geothermalCapacity)->setVisible(false);
        c.fpdseer(stage.geothermalCop)->setVisible(false);
    }
}

void RatingTabLayout::geothermal(const QString& caption) {
    for (const HeatPumpBoxes& stage : {LowStageBoxes, HighStageBoxes}) {
        c.Label15(stage.caption17)->setText(caption);
        c.Label15(stage.caption47)->setVisible(false);
        // Both boxes of each pair are hidden here, whatever the toggle says.
        for (const RatingPointBoxes& point : {stage.at17, stage.at47})
            for (int box : {point.capacity, point.kw, point.cop})
                c.fpdseer(box)->setVisible(false);
        c.fpdseer(stage.geothermalCapacity)->setVisible(true);
        c.fpdseer(stage.geothermalCop)->setVisible(true);
    }
}

} // namespace corvalith

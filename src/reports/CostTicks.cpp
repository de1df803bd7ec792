/*
 * Turns the tick boxes into plain flags, read afresh at each call, so the cost arithmetic needs no
 * controls.
 */
#include "reports/CostTicks.h"

#include "form/DataCheck.h"
#include "form/MainWindowControls.h"

namespace corvalith {

CostTicks CostTicks::of(const MainWindowControls& c) {
    CostTicks ticks;
    for (int column = 0; column < 4; ++column)
        ticks.included[column] = c.chkdata(DataCheck::System + column)->value() != 0;
    // The order must follow CostTotals::Parts: with three bools, a swap would still compile.
    ticks.parts = {c.chkdata(DataCheck::GraphCooling)->value() != 0,
                   c.chkdata(DataCheck::GraphHeating)->value() != 0,
                   c.chkdata(DataCheck::GraphFan)->value() != 0};
    return ticks;
}

} // namespace corvalith

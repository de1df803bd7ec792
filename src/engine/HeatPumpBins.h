#pragma once

namespace corvalith::engine {

struct CalculationContext;

// One heating bin of a heat pump, priced and appended to the heating grid: single stage with
// electric backup or with a fuel furnace, two stages likewise. The context holds the current
// bin, its loads, the furnace output and (fuel furnaces) the adjusted AFUE.
void HPoneElectE(CalculationContext& ctx);
void HPOneAddE(CalculationContext& ctx);
void HPtwoElectE(CalculationContext& ctx);
void HPTwoAddE(CalculationContext& ctx);

// The "Two Stage HP low" row of a bin that the low stage carries alone.
void TwoHpLow(CalculationContext& ctx);

} // namespace corvalith::engine

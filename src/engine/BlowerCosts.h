#pragma once

namespace corvalith::engine {

struct CalculationContext;

// The six blower-motor option costs and the annual cooling and heating totals, from the run
// hours and the cooling and heating bin costs.
void BlowerCosts(CalculationContext& ctx);

} // namespace corvalith::engine

#pragma once

namespace corvalith::engine {

struct CalculationContext;

// The cooling bins 22 to 30 of one system: grid rows, cooling run hours and the cooling cost K.
void CoolingBins(CalculationContext& ctx);

} // namespace corvalith::engine

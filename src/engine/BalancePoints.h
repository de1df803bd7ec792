#pragma once

#include "engine/StageTables.h"

#include <functional>

namespace corvalith::engine {

struct CalculationContext;

// Reloads the outdoor unit shown into the system's rating boxes and stage tables (the pickers'
// reload); the tables arrive cleared to "NA".
using StageTableReload = std::function<void(StageTables&, RatingValues&)>;

// Thermal balance point: the lowest degree 1 to 65 °F at which the high stage's capacity exceeds
// the load line. Sets the EBP bin to 8 first, then the TBP bin and the "Therm. Bal. Pt." box
// when found.
void Cutout(CalculationContext& ctx);

// Economic balance point: the lowest degree at which the heat pump heats cheaper than the
// furnace; fills the system's heat-pump columns of the comparison grid at every degree.
void Ecobalexisting(CalculationContext& ctx, const StageTableReload& reload);

// True when the heat pump's cost per million BTU at degree t is below the furnace's; writes the
// degree's comparison cells.
bool IsHPCheaper(CalculationContext& ctx, double cop, double t);

} // namespace corvalith::engine

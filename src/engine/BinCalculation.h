#pragma once

#include "engine/BalancePoints.h"
#include "engine/SystemInputs.h"
#include "engine/SystemResult.h"

namespace corvalith::engine {

// The bin calculation of one system: checks, cooling bins, load line, balance points, heating
// bins, blower costs and the annual totals, and for a system without heat pump the furnace cost
// per million BTU. The result depends on the inputs alone. reload is asked for the outdoor
// model's stage tables when the economic balance-point search finds them empty.
SystemResult Existing(const SystemInputs& inputs, const StageTableReload& reload = {});

} // namespace corvalith::engine

#pragma once

#include "engine/BalancePoints.h"
#include "engine/SystemResult.h"

#include <vector>

namespace corvalith::engine {

struct CalculationContext;

// The load line, the balance points, the folding of the cold bins, the furnace size warnings,
// the cutoff bin and the heating loop of one system.
void LoadLineAndHeatingBins(CalculationContext& ctx, const StageTableReload& reload);

// The cutoff bin from the heat-pump mode, the balance-point bins and the manual position.
qint16 CutoffBin(const QString& mode, qint16 tbpBin, qint16 ebpBin, int manualPosition);

// The furnace size warnings, in the order they are shown.
std::vector<EngineMessage> FurnaceSizeWarnings(const CalculationContext& ctx);

} // namespace corvalith::engine

#pragma once

#include "engine/BalancePoints.h"
#include "engine/SystemResult.h"

#include <vector>

namespace corvalith::engine {

struct CalculationContext;

// The hours of the bins below the heating design bin, counted in the design bin. They depend on
// the station and the design temperature alone: folded before anything that may stop, a
// system's bin hours are the job's whatever step its calculation stops at.
void FoldColdBins(CalculationContext& ctx);

// The load line, the balance points, the furnace size warnings, the cutoff bin and the heating
// loop of one system, on bins already folded.
void LoadLineAndHeatingBins(CalculationContext& ctx, const StageTableReload& reload);

// The cutoff bin from the heat-pump mode, the balance-point bins and the manual position.
qint16 CutoffBin(const QString& mode, qint16 tbpBin, qint16 ebpBin, int manualPosition);

// The furnace size warnings, in the order they are shown.
std::vector<EngineMessage> FurnaceSizeWarnings(const CalculationContext& ctx);

} // namespace corvalith::engine

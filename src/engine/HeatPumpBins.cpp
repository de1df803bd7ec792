#include "engine/HeatPumpBins.h"

#include "engine/CalculationContext.h"
#include "engine/GuardedMath.h"

#include <algorithm>
#include <optional>

namespace corvalith::engine {

namespace {

const QString HeatPump = QStringLiteral("Heat Pump");
const QString Furnace = QStringLiteral("Furnace");
const QString TwoStageLow = QStringLiteral("Two Stage HP low");
const QString TwoStageHigh = QStringLiteral("Two Stage HP high");
const QString ElectricEfficiency = QStringLiteral("100.00");
const QString OneThousand = QStringLiteral("1000");
const QString FullRuntime = QStringLiteral("1.00");

constexpr double KwFactor = 3.413;

struct Stage {
    double capacity; // thousand BTU/h
    double input;    // kW
};

Stage highStage(const CalculationContext& ctx) {
    return {ctx.stageCell(CalculationContext::Table::HighCapacity, "high-stage capacity"),
            ctx.stageCell(CalculationContext::Table::HighPower, "high-stage input (kW)")};
}

Stage lowStage(const CalculationContext& ctx) {
    return {ctx.stageCell(CalculationContext::Table::LowCapacity, "low-stage capacity"),
            ctx.stageCell(CalculationContext::Table::LowPower, "low-stage input (kW)")};
}

// A stage runs at most the whole of the bin's hours.
float atMostWhole(double runFraction) {
    return std::min(float(runFraction), 1.0f);
}

GridCell cop(const Stage& s) {
    return GridCell::number(divideBy(s.capacity, s.input * KwFactor, "the heat-pump input (kW)"));
}

// The heat pump's row: its capacity, input and COP, priced at the electric rate; its run hours
// count towards the heat pump's total.
void appendHeatPumpRow(CalculationContext& ctx, const QString& type, const Stage& s,
                       double bldgLoss, GridCell runtime, double runHours) {
    ctx.appendHeatingRow(type, GridCell::number(bldgLoss), GridCell::number(s.capacity * 1000),
                         std::move(runtime), GridCell::number(runHours), cop(s),
                         GridCell::number(s.input), GridCell::fixed(OneThousand),
                         GridCell::number(ctx.in.rates.electricRate));
    ctx.out.runHours.heatPump += runHours;
}

// The single-stage heat pump carries the bin alone: its run fraction is the load over its
// capacity. Its row shows the bin load, or at a full run the load given.
void heatPumpCarriesBin(CalculationContext& ctx, const Stage& hp, double loadShownAtFullRun) {
    ctx.runFraction = atMostWhole(divideBy(ctx.binLoad(), hp.capacity, "the heat-pump capacity"));
    const float f = ctx.runFraction;
    ctx.chargeBin(ctx.in.rates.electricRate * f * ctx.hours() * hp.input * ctx.in.binCostFactor);
    appendHeatPumpRow(ctx, HeatPump, hp, f < 1 ? ctx.binLoad() * 1000 : loadShownAtFullRun,
                      GridCell::single(f), ctx.hours() * f);
}

// A bin the stage cannot carry: it runs all the bin's hours and delivers its capacity; the
// backup supplies the rest.
void stageRunsWholeBin(CalculationContext& ctx, const QString& type, const Stage& s,
                       GridCell runtime) {
    ctx.runFraction = 1;
    ctx.chargeBin(ctx.in.rates.electricRate * ctx.hours() * s.input * ctx.in.binCostFactor);
    appendHeatPumpRow(ctx, type, s, s.capacity * 1000, std::move(runtime), ctx.hours());
}

// The backup's part of a bin: the load above the heat pump's capacity, as far as the furnace
// output reaches; what it cannot reach is noted as unmet.
struct BackupShare {
    double deficit;   // thousand BTU/h
    double delivered; // thousand BTU/h
    bool whole;       // the backup runs all the bin's hours
};

BackupShare backupShare(CalculationContext& ctx, double capacity) {
    const double deficit = ctx.binLoad() - capacity;
    requireNonZero(ctx.furnaceOutput, "the furnace output", ErrorCause::FurnaceOutput);
    const double reach = ctx.furnaceOutput / 1000;
    const bool whole = deficit > reach;
    if (whole)
        ctx.noteUnmetHeating(deficit - reach);
    return {deficit, whole ? reach : deficit, whole};
}

// The electric backup's row, priced at the electric rate; it adds no run hours. The single-stage
// and two-stage procedures work out its run fraction and run hours in different orders.
enum class Backup { SingleStage, TwoStage };

void electricBackup(CalculationContext& ctx, double capacity, Backup backup) {
    const double H = ctx.hours();
    const double F = ctx.furnaceOutput;
    const double R = ctx.in.rates.electricRate;
    const double CF = ctx.in.binCostFactor;
    const BackupShare share = backupShare(ctx, capacity);
    const double deficit = share.deficit;
    const bool single = backup == Backup::SingleStage;
    ctx.runFraction = atMostWhole(single ? deficit / (F / 1000) : deficit * 1000 / F);
    ctx.chargeBin(H * (share.delivered / KwFactor) * CF * R);
    const double runHours =
        single ? (share.whole ? H : deficit * 1000 / F * H) : double(ctx.runFraction) * H;
    ctx.appendHeatingRow(Furnace, GridCell::number(deficit * 1000), GridCell::number(F),
                         GridCell::single(ctx.runFraction), GridCell::number(runHours),
                         GridCell::fixed(ElectricEfficiency), {},
                         GridCell::number(ctx.in.rates.btuPerUnit),
                         GridCell::number(ctx.in.rates.price));
}

// (E / 100) x (B / 1000): what one thousand BTU of load costs in fuel units.
double fuelDivisor(const CalculationContext& ctx) {
    requireNonZero(ctx.adjustedAfue, "the furnace efficiency (AFUE)");
    requireNonZero(ctx.in.rates.btuPerUnit, "the BTU content of the fuel");
    return (ctx.adjustedAfue / 100) * (ctx.in.rates.btuPerUnit / 1000);
}

// The fuel furnace's row: the load above the heat pump's capacity, in fuel at the adjusted
// efficiency; its run hours count towards the furnace's total.
void fuelBackup(CalculationContext& ctx, double capacity) {
    const double H = ctx.hours();
    const double F = ctx.furnaceOutput;
    const BackupShare share = backupShare(ctx, capacity);
    const double fraction = share.deficit / (F / 1000);
    ctx.runFraction = atMostWhole(fraction);
    ctx.chargeBin(H * share.delivered * ctx.in.rates.price / fuelDivisor(ctx) *
                  ctx.in.binCostFactor);
    const double hours = share.whole ? H : fraction * H;
    ctx.appendHeatingRow(Furnace, GridCell::number(share.deficit * 1000), GridCell::number(F),
                         GridCell::single(ctx.runFraction), GridCell::number(hours),
                         GridCell::number(ctx.adjustedAfue / 100), {},
                         GridCell::number(ctx.in.rates.btuPerUnit),
                         GridCell::number(ctx.in.rates.price));
    ctx.out.runHours.furnace += hours;
}

// Case A of the two-stage bins: the low stage carries the bin alone. A bin without load keeps a
// run fraction of 0.
void lowStageAlone(CalculationContext& ctx, const Stage& low) {
    const double L = ctx.binLoad();
    const double H = ctx.hours();
    ctx.runFraction = atMostWhole(divideBy(L, low.capacity, "the low-stage capacity"));
    ctx.chargeBin(ctx.in.rates.electricRate * H * ctx.runFraction * low.input *
                  ctx.in.binCostFactor);
    TwoHpLow(ctx);
}

// The two stages of a two-stage bin, read when the low stage alone cannot carry it.
struct TwoStages {
    Stage low, high;
};

// The two-stage bins begin alike: the low stage alone carries a bin it can.
std::optional<TwoStages> bothStagesWanted(CalculationContext& ctx) {
    const Stage low = lowStage(ctx);
    if (low.capacity >= ctx.binLoad()) {
        lowStageAlone(ctx, low);
        return std::nullopt;
    }
    return TwoStages{low, highStage(ctx)};
}

// A load between the two capacities: the high stage runs the share x of the bin that makes up
// the load above the low stage's capacity, the low stage the rest.
void stagesShareBin(CalculationContext& ctx, const TwoStages& stages) {
    const auto& [low, high] = stages;
    const double L = ctx.binLoad();
    const double H = ctx.hours();
    const double R = ctx.in.rates.electricRate;
    const double CF = ctx.in.binCostFactor;
    const float x = float((L - low.capacity) / (high.capacity - low.capacity));
    ctx.runFraction = float(1 - x);
    const float f = ctx.runFraction;
    ctx.chargeBin(R * H * low.input * CF * f);
    appendHeatPumpRow(ctx, TwoStageLow, low, low.capacity * 1000, GridCell::single(f), H * f);
    ctx.runFraction = x;
    ctx.chargeBin(R * H * high.input * CF * x);
    appendHeatPumpRow(ctx, TwoStageHigh, high, (L - low.capacity) * 1000, GridCell::single(x),
                      H * x);
}

} // namespace

void TwoHpLow(CalculationContext& ctx) {
    const Stage low = lowStage(ctx);
    appendHeatPumpRow(ctx, TwoStageLow, low, ctx.binLoad() * 1000,
                      GridCell::single(ctx.runFraction), ctx.hours() * ctx.runFraction);
}

void HPoneElectE(CalculationContext& ctx) {
    const Stage hp = highStage(ctx);
    if (hp.capacity >= ctx.binLoad()) {
        heatPumpCarriesBin(ctx, hp, ctx.binLoad() * 1000);
        return;
    }
    stageRunsWholeBin(ctx, HeatPump, hp, GridCell::single(1));
    electricBackup(ctx, hp.capacity, Backup::SingleStage);
}

void HPOneAddE(CalculationContext& ctx) {
    const Stage hp = highStage(ctx);
    if (hp.capacity >= ctx.binLoad()) {
        heatPumpCarriesBin(ctx, hp, hp.capacity * 1000);
        return;
    }
    stageRunsWholeBin(ctx, HeatPump, hp, GridCell::single(1));
    fuelBackup(ctx, hp.capacity);
}

void HPtwoElectE(CalculationContext& ctx) {
    const std::optional<TwoStages> stages = bothStagesWanted(ctx);
    if (!stages)
        return;
    if (ctx.binLoad() <= stages->high.capacity) {
        stagesShareBin(ctx, *stages);
        return;
    }
    stageRunsWholeBin(ctx, TwoStageHigh, stages->high, GridCell::fixed(FullRuntime));
    electricBackup(ctx, stages->high.capacity, Backup::TwoStage);
}

void HPTwoAddE(CalculationContext& ctx) {
    const std::optional<TwoStages> stages = bothStagesWanted(ctx);
    if (!stages)
        return;
    if (ctx.binLoad() <= stages->high.capacity) {
        stagesShareBin(ctx, *stages);
        return;
    }
    stageRunsWholeBin(ctx, TwoStageHigh, stages->high, GridCell::fixed(FullRuntime));
    fuelBackup(ctx, stages->high.capacity);
}

} // namespace corvalith::engine

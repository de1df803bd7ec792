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

// The terms a bin's prices are built of: its load and hours, the design load, the electric
// rate and the cost factor.
struct BinTerms {
    double L, H, D, R, CF;
};

BinTerms binTerms(const CalculationContext& ctx) {
    return {ctx.binLoad(), ctx.hours(), ctx.designLoad, ctx.in.rates.electricRate,
            ctx.in.binCostFactor};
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

// The electric backup's row, priced at the electric rate; it adds no run hours. The single-stage
// and two-stage procedures work out its run fraction and run hours in different orders.
enum class Backup { SingleStage, TwoStage };

void electricBackup(CalculationContext& ctx, double capacity, Backup backup) {
    const double L = ctx.binLoad();
    const double H = ctx.hours();
    const double F = ctx.furnaceOutput;
    const double R = ctx.in.rates.electricRate;
    const double CF = ctx.in.binCostFactor;
    requireNonZero(F, "the furnace output");
    const bool single = backup == Backup::SingleStage;
    ctx.runFraction = float(single ? (L - capacity) / (F / 1000) : (L - capacity) * 1000 / F);
    ctx.chargeBin(H * ((L - capacity) / KwFactor) * CF * R);
    const double runHours = single ? (L - capacity) * 1000 / F * H : double(ctx.runFraction) * H;
    ctx.appendHeatingRow(Furnace, GridCell::number((L - capacity) * 1000), GridCell::number(F),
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

// The fuel furnace's share g of the bin; bldgLoss is the load it is shown to carry.
void fuelFurnaceShare(CalculationContext& ctx, float g, double bldgLoss) {
    const double L = ctx.binLoad();
    const double H = ctx.hours();
    const double F = ctx.furnaceOutput;
    ctx.runFraction = g;
    ctx.chargeBin(H * (L * g) * ctx.in.rates.price / fuelDivisor(ctx) * ctx.in.binCostFactor);
    const double hours = divideBy(L, F / 1000, "the furnace output") * H * g;
    ctx.appendHeatingRow(
        Furnace, GridCell::number(bldgLoss), GridCell::number(F), GridCell::single(g),
        GridCell::number(hours), GridCell::number(ctx.adjustedAfue / 100), {},
        GridCell::number(ctx.in.rates.btuPerUnit), GridCell::number(ctx.in.rates.price));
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

// A bin that both stages carry: the stages and the terms of its prices.
struct TwoStageBin {
    Stage low, high;
    double L, H, D, R, CF;
};

// The two-stage bins begin alike: the low stage alone carries a bin it can; a bin that wants
// more is given with both stages.
std::optional<TwoStageBin> bothStagesWanted(CalculationContext& ctx) {
    const Stage low = lowStage(ctx);
    if (low.capacity >= ctx.binLoad()) {
        lowStageAlone(ctx, low);
        return std::nullopt;
    }
    const Stage high = highStage(ctx);
    const auto [L, H, D, R, CF] = binTerms(ctx);
    return TwoStageBin{low, high, L, H, D, R, CF};
}

// The low stage's share of a bin that both stages carry. Returns that share.
float lowStageShare(CalculationContext& ctx, const TwoStageBin& bin) {
    const auto& [low, high, L, H, D, R, CF] = bin;
    ctx.runFraction =
        float(divideBy(D - L, D - low.capacity, "the design load less the low-stage capacity"));
    const float f = ctx.runFraction;
    ctx.chargeBin(R * H * low.input * CF * f);
    return f;
}

} // namespace

void TwoHpLow(CalculationContext& ctx) {
    const Stage low = lowStage(ctx);
    appendHeatPumpRow(ctx, TwoStageLow, low, ctx.binLoad() * 1000,
                      GridCell::single(ctx.runFraction), ctx.hours() * ctx.runFraction);
}

void HPoneElectE(CalculationContext& ctx) {
    const auto [L, H, D, R, CF] = binTerms(ctx);
    const Stage hp = highStage(ctx);
    if (hp.capacity >= L) {
        heatPumpCarriesBin(ctx, hp, L * 1000);
        return;
    }
    const double Q = hp.capacity;
    const double K = hp.input;
    ctx.runFraction =
        atMostWhole(divideBy(D - L, D - Q, "the design load less the heat-pump capacity"));
    const float f = ctx.runFraction;
    ctx.chargeBin(R * H * K * CF * f);
    appendHeatPumpRow(ctx, HeatPump, hp, Q * 1000, GridCell::single(f), H * f);
    electricBackup(ctx, Q, Backup::SingleStage);
}

void HPOneAddE(CalculationContext& ctx) {
    const auto [L, H, D, R, CF] = binTerms(ctx);
    const Stage hp = highStage(ctx);
    if (hp.capacity >= L) {
        heatPumpCarriesBin(ctx, hp, hp.capacity * 1000);
        return;
    }
    const double Q = hp.capacity;
    const double K = hp.input;
    ctx.runFraction = float(divideBy(Q, L, "the bin load"));
    const float f = ctx.runFraction;
    ctx.chargeBin(R * f * H * K * CF);
    const double h = f * H;
    const bool shares = D - L > Q;
    appendHeatPumpRow(ctx, HeatPump, hp, shares ? Q * 1000 : L * 1000 * f, GridCell::single(f), h);
    // A share of exactly 0 stays 0: the heat pump already carries the whole bin.
    const float g = float(1 - f);
    fuelFurnaceShare(ctx, g, shares ? (L - Q) * 1000 : L * 1000 * g);
}

void HPtwoElectE(CalculationContext& ctx) {
    const std::optional<TwoStageBin> bin = bothStagesWanted(ctx);
    if (!bin)
        return;
    const auto& [low, high, L, H, D, R, CF] = *bin;
    if (L > high.capacity) {
        ctx.chargeBin(R * H * high.input * CF);
        appendHeatPumpRow(ctx, TwoStageHigh, high, high.capacity * 1000,
                          GridCell::fixed(FullRuntime), H);
        electricBackup(ctx, high.capacity, Backup::TwoStage);
        return;
    }
    const float f = lowStageShare(ctx, *bin);
    appendHeatPumpRow(ctx, TwoStageLow, low, low.capacity * 1000, GridCell::single(f), H * f);
    ctx.runFraction = float(1 - f);
    const float g = ctx.runFraction;
    ctx.chargeBin(R * H * CF * high.input * g);
    appendHeatPumpRow(ctx, TwoStageHigh, high, (L - low.capacity) * 1000, GridCell::single(g),
                      H * g);
}

void HPTwoAddE(CalculationContext& ctx) {
    const std::optional<TwoStageBin> bin = bothStagesWanted(ctx);
    if (!bin)
        return;
    const auto& [low, high, L, H, D, R, CF] = *bin;
    const double Q1 = low.capacity;
    const double Q2 = high.capacity;
    if (L > Q2) {
        const qint16 b = ctx.currentBin;
        const qint16 T = ctx.out.tbpBin;
        const qint16 X = ctx.out.cutoffBin;
        const bool atOrBelowBalance = b <= T && b >= X;
        // Where the stages do not share the bin, the high stage delivers Q2 of the load L.
        if (atOrBelowBalance || (b > T && b <= X))
            ctx.runFraction = atMostWhole(
                divideBy(D - L, D - Q2, "the design load less the high-stage capacity"));
        else
            ctx.runFraction = atMostWhole(divideBy(Q2, L, "the bin load"));
        const float f = ctx.runFraction;
        const double h = f * H;
        ctx.chargeBin(R * f * H * high.input * CF);
        const bool shares = D - L > Q2;
        const double bldgLoss = shares ? Q2 * 1000 : (atOrBelowBalance ? L * 1000 * f : L * 1000);
        appendHeatPumpRow(ctx, TwoStageHigh, high, bldgLoss, GridCell::single(f), h);
        const float g = float(1 - f);
        fuelFurnaceShare(ctx, g, shares ? (L - Q2) * 1000 : L * 1000 * g);
        return;
    }
    const float f = lowStageShare(ctx, *bin);
    const bool shares = D - L > Q1;
    const double h1 = shares ? H * f : (divideBy(L, Q1, "the low-stage capacity") * f * H);
    appendHeatPumpRow(ctx, TwoStageLow, low, shares ? Q1 * 1000 : L * 1000, GridCell::single(f),
                      h1);
    // A share of exactly 0 stays 0: the low stage already carries the whole bin.
    ctx.runFraction = float(1 - f);
    const float g = ctx.runFraction;
    ctx.chargeBin(high.input * R * g * H * CF);
    const double h2 = shares ? H * g : (divideBy(L, Q2, "the high-stage capacity") * g * H);
    appendHeatPumpRow(ctx, TwoStageHigh, high, shares ? (L - Q1) * 1000 : L * 1000,
                      GridCell::single(g), h2);
}

} // namespace corvalith::engine

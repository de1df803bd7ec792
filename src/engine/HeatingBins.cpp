/*
 * Works out the heating side of one system, from its design temperature to priced rows in the
 * heating grid. FoldColdBins has to run first, because the loop starts at the design bin and takes
 * its hours as already holding the colder ones. LoadLineAndHeatingBins then builds the load line,
 * runs the balance-point steps, settles the cutoff bin and walks upward from the design bin,
 * handing a bin to a heat-pump procedure or to the furnace. The steps pass their results through
 * one CalculationContext, so their order matters.
 */
#include "engine/HeatingBins.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/CalculationContext.h"
#include "engine/Furnace.h"
#include "engine/GuardedMath.h"
#include "engine/HeatPumpBins.h"
#include "engine/UnmetLoadWarning.h"

#include <limits>

namespace corvalith::engine {

namespace {

const QString NotAvailable = QStringLiteral("NA");

// Entry t is (66 - t) times the whole-number loss per degree d, so 65 °F already holds one d. A
// loss of 66000 at a design temperature of 10 gives d = 66000 / 55 = 1200, hence 2400 at 64 and
// 79200 at 0. The caller has ruled out 65 and above, where the divisor would be zero or negative.
void buildLoadLine(CalculationContext& ctx) {
    const qint32 d =
        numbers::toLong(ctx.in.correctedHeatLoss / (65 - ctx.design.heatingTemperature));
    // Summed in 64 bits so that a step past the 32-bit range is caught before it is narrowed.
    qint64 entry = d;
    ctx.out.loadLine[65] = d;
    for (int t = 64; t >= 0; --t) {
        entry += d;
        if (entry > std::numeric_limits<qint32>::max() ||
            entry < std::numeric_limits<qint32>::min())
            throw Error(ErrorNumber::Overflow);
        ctx.out.loadLine[t] = qint32(entry);
    }
}

// AlwaysFurnace is passed for a single-stage heat pump's furnace bins: an electric furnace is then
// labelled "Furnace" and its efficiency cell holds 100 / 100 = 1 instead of the text "100.00".
enum class FurnaceLabels { ByFuel, AlwaysFurnace };

// A bin the furnace heats alone, as far as its output reaches.
void furnaceBin(CalculationContext& ctx, FurnaceLabels labels) {
    const double L = ctx.binLoad();
    const double h = ctx.hours();
    const double F = ctx.furnaceCalc();
    ctx.furnaceOutput = F;
    const bool electric = ctx.isFuel(names::Electric);
    ctx.adjustedAfue =
        electric ? 100 : AdjAFUE(L * 1000, F, ctx.in.afue.value, ctx.in.modulating != 0);
    const double btu = ctx.in.rates.btuPerUnit;
    requireNonZero(ctx.adjustedAfue, "the furnace efficiency (AFUE)");
    requireNonZero(btu, "the BTU content of the fuel");
    // With L = 30 (thousand BTU/h) and F = 24000 the runtime is 1.25: the row shows 1, 24 is
    // delivered and priced, and 6 is noted as unmet.
    const double runtime = divideBy(L * 1000, F, "the furnace output", ErrorCause::FurnaceOutput);
    const bool whole = runtime > 1;
    if (whole)
        ctx.noteUnmetHeating(L - F / 1000);
    const double delivered = whole ? F / 1000 : L;
    // The divisor is the thousands of BTU one fuel unit delivers: at 80 percent and 100000 BTU per
    // unit it is 80, so a load of 40 uses half a unit an hour.
    ctx.chargeBin(h * delivered * ctx.in.rates.price / (ctx.adjustedAfue / 100 * btu / 1000) *
                  ctx.in.binCostFactor);
    const bool electricLabel = electric && labels == FurnaceLabels::ByFuel;
    ctx.appendHeatingRow(
        electricLabel ? QStringLiteral("Electric Furnace") : QStringLiteral("Furnace"),
        GridCell::number(L * 1000), GridCell::number(F), GridCell::number(whole ? 1 : runtime),
        GridCell::number(whole ? h : L * 1000 / F * h),
        electricLabel ? GridCell::fixed(QStringLiteral("100.00"))
                      : GridCell::number(ctx.adjustedAfue / 100),
        {}, GridCell::number(btu), GridCell::number(ctx.in.rates.price));
    ctx.out.runHours.furnace += whole ? h : L / (F / 1000) * h;
}

// Whether the heat pump runs in bin b. Below 0 °F (bins 1 to 7) only a ground- or water-source
// unit does, on its 2 °F ratings: an air-source unit's tables stop at 2 °F.
bool heatPumpRuns(const CalculationContext& ctx, qint16 b) {
    // A cutoff bin of 0 sets no lower limit; the bin number and unit type then decide alone.
    return ctx.out.cutoffBin <= b && (b > 7 || isGroundOrWaterSource(ctx.in.unitType));
}

void heatingLoop(CalculationContext& ctx) {
    const bool heatPump = isHeatPumpType(ctx.in.unitType);
    // "NA" in the first row of the low-stage capacity table marks a unit without a low stage.
    const bool singleStage = ctx.out.stageTables.lowCapacity[8] == NotAvailable;
    const bool electric = ctx.isFuel(names::Electric);
    const qint16 first = numbers::toInteger(ctx.design.heatingBin);
    const qint16 last = GetStopHeat(ctx.in.startHeating);
    for (qint16 b = first; b <= last; ++b) {
        // The bin procedures take no bin argument, so the context must point at the bin before
        // they run.
        ctx.currentBin = b;
        if (heatPump && heatPumpRuns(ctx, b)) {
            if (electric) {
                ctx.adjustedAfue = 100;
                ctx.furnaceOutput = ctx.furnaceCalc();
                singleStage ? HPoneElectE(ctx) : HPtwoElectE(ctx);
            } else {
                ctx.furnaceOutput = ctx.furnaceCalc();
                // Needs the furnace output set just above, since the adjustment compares the bin
                // load with it.
                ctx.adjustedAfue = AdjAFUE(ctx.binLoad() * 1000, ctx.furnaceOutput,
                                           ctx.in.afue.value, ctx.in.modulating != 0);
                singleStage ? HPOneAddE(ctx) : HPTwoAddE(ctx);
            }
        } else {
            furnaceBin(ctx, heatPump && singleStage ? FurnaceLabels::AlwaysFurnace
                                                    : FurnaceLabels::ByFuel);
        }
        // Stepped down for heat-pump and furnace bins alike, or the loads of the warmer bins would
        // be wrong.
        ctx.binEdgeLoad = ctx.binEdgeLoad - ctx.binLoadStep;
    }
    if (std::optional<EngineMessage> unmet =
            UnmetLoadWarning(MessageKind::UnmetHeating, ctx.in, ctx.out.unmetHeating))
        ctx.out.warnings.push_back(std::move(*unmet));
}

} // namespace

// Later tests override earlier ones. With balance-point bins tbp 12 and ebp 14, the down-to-TBP
// mode first picks 12 and then gets 14, because a higher economic bin wins in whatever mode. A
// manual position has the last word: position 3 gives bin 11. If nothing applies the result is 0.
qint16 CutoffBin(const QString& mode, qint16 tbpBin, qint16 ebpBin, int manualPosition) {
    qint16 cutoff = 0;
    if (mode == names::DownToTbp)
        cutoff = tbpBin;
    else if (mode == names::DownToEbp)
        cutoff = ebpBin;
    if (ebpBin > tbpBin)
        cutoff = ebpBin;
    if (mode == names::ManualCutoff && manualPosition >= 0)
        cutoff = qint16(8 + manualPosition);
    return cutoff;
}

// Compares the entered outputs with the design heat loss, not the corrected loss the bins are
// priced on. An output exactly equal to the loss, or to twice the loss, gives no warning.
std::vector<EngineMessage> FurnaceSizeWarnings(const CalculationContext& ctx) {
    const double b1 = ctx.in.firstStageOutput.value;
    const double b2 = ctx.in.secondStageOutput.value;
    const double d = ctx.in.designHeatLoss;
    const QString system = SystemName(ctx.in.system);
    const QString derating = QStringLiteral(
        " Industry standard formulas for the derating of furnaces are applied to efficiences.");
    const QString moreThanDouble = QStringLiteral("Caution - Your ") + system +
                                   QStringLiteral(" furnace output is more than double your BTU "
                                                  "Loss!") +
                                   derating;
    const QString lessThanLoss = QStringLiteral("Caution - Your ") + system +
                                 QStringLiteral(" furnace output is less than your BTU Loss!");
    const QString firstStageDouble =
        QStringLiteral("Caution - Your ") + system +
        QStringLiteral(" first stage furnace output is more than double your BTU Loss!") + derating;

    std::vector<EngineMessage> warnings;
    auto warn = [&](const QString& text) {
        warnings.push_back({text, MessageIcon::Warning, MessageKind::FurnaceSize});
    };
    if (b2 < 1) {
        if (b1 > 2 * d)
            warn(moreThanDouble);
        else if (b1 < d)
            warn(lessThanLoss);
    }
    // Electric stages add up: 20000 + 15000 against a loss of 40000 is too little. For other fuels
    // the second-stage output must cover the loss by itself, and the first stage is checked for
    // oversize before that.
    if (b2 > 0) {
        if (ctx.isFuel(names::Electric)) {
            if (b1 + b2 < d)
                warn(lessThanLoss);
        } else if (b1 > 2 * d) {
            warn(firstStageDouble);
        } else if (b2 < d) {
            warn(lessThanLoss);
        }
    }
    return warnings;
}

// Bin n sits at index n - 1. With 5, 10 and 20 hours in bins 1 to 3 and design bin 3, bin 3 ends
// at 35. The colder bins keep their own hours, so a second call would count them again.
void FoldColdBins(CalculationContext& ctx) {
    // No heating is worked out from a design temperature of 65 °F or above: nothing folds.
    if (ctx.design.heatingTemperature >= 65)
        return;
    const int designBin = numbers::toInteger(ctx.design.heatingBin);
    if (designBin == 1)
        return;
    qint64 folded = ctx.out.binHours[designBin - 1];
    for (int bin = 1; bin < designBin; ++bin)
        folded += ctx.out.binHours[bin - 1];
    // Checked before the write, so an overflow leaves the bin hours as they were.
    if (folded > std::numeric_limits<qint32>::max())
        throw Error(ErrorNumber::Overflow);
    ctx.out.binHours[designBin - 1] = qint32(folded);
}

void LoadLineAndHeatingBins(CalculationContext& ctx, const StageTableReload& reload) {
    // Each calculation finds its own balance points.
    ctx.out.ratings.thermalBalancePoint = {};
    ctx.out.ratings.economicBalancePoint = {};
    ctx.out.thermalBalanceDegree.reset();
    ctx.out.economicBalanceDegree.reset();
    ctx.out.tbpBin = NoBalancePointBin;
    ctx.out.ebpBin = NoBalancePointBin;
    ctx.out.cutoffBin = 0;

    const double th = ctx.design.heatingTemperature;
    // Leaves before the load line divides by 65 - th. The balance points and cutoff bin are
    // already reset, so no earlier results linger.
    if (th >= 65) {
        if (!ctx.isFuel(names::None))
            ctx.out.warnings.push_back(
                {QStringLiteral("The heating design temperature of %1 is not below %2: no "
                                "heating costs were calculated.")
                     .arg(TemperatureWithUnit(th, ctx.in.unit),
                          TemperatureWithUnit(65, ctx.in.unit)),
                 MessageIcon::Warning, MessageKind::DesignCondition});
        return;
    }
    buildLoadLine(ctx);
    if (ctx.out.stageTables.highCapacity[8] != NotAvailable)
        Cutout(ctx);

    ctx.designLoad = ctx.in.correctedHeatLoss / 1000;
    ctx.binEdgeLoad = ctx.designLoad;
    // Spreads the design load over the bins from the design bin to bin 20: 50 from bin 11 gives
    // steps of 5 and reaches 0 after bin 20.
    ctx.binLoadStep = ctx.designLoad / (20 - ctx.design.heatingBin + 1);
    ctx.out.heatingCostTotal = 0;

    if (isHeatPumpType(ctx.in.unitType) && !ctx.isFuel(names::None))
        Ecobalexisting(ctx, reload);
    // Without a heating fuel the load line still stands, but there are no size warnings, no cutoff
    // bin and no priced rows.
    if (ctx.isFuel(names::None))
        return;

    for (EngineMessage& warning : FurnaceSizeWarnings(ctx))
        ctx.out.warnings.push_back(std::move(warning));
    // Has to follow the balance-point steps, whose bins it reads, and precede the loop, which
    // tests it for heat pumps.
    ctx.out.cutoffBin =
        CutoffBin(ctx.in.heatPumpMode, ctx.out.tbpBin, ctx.out.ebpBin, ctx.in.manualCutoffPosition);
    heatingLoop(ctx);
}

} // namespace corvalith::engine

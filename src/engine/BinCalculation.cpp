/*
 * Runs one system's calculation from inputs to result. Existing() copies the inputs that later
 * steps change, turns away unusable ones with a message, then runs the steps in a fixed order on a
 * context that shares the result. Ratings are completed before the stage tables are built from
 * them, and the tables before the bins that follow. An Error thrown by one of these steps is
 * caught and returned as a Failed status.
 */
#include "engine/BinCalculation.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/BlowerCosts.h"
#include "engine/CalculationContext.h"
#include "engine/CoolingBins.h"
#include "engine/Furnace.h"
#include "engine/HeatingBins.h"

namespace corvalith::engine {

namespace {

const QString EnterSeerOrEer = QStringLiteral("Please enter a SEER or EER Rating!");
const QString RatingsMustBePositive = QStringLiteral("Capacity, KW or COP must be > 0.");

// Gives the first message that applies, or nothing when the calculation may run. Either a SEER or
// an EER is enough, and of the heat pump ratings only the high stage is checked.
std::optional<QString> refusal(const SystemInputs& in) {
    if (isCoolingType(in.unitType) && in.seer.isEmpty() && in.eer.isEmpty())
        return EnterSeerOrEer;
    if (isHeatPumpType(in.unitType)) {
        const StageRatings& high = in.ratings.high;
        const BoxValue* boxes[] = {&high.capacity17, &high.capacity47, &high.kw17, &high.kw47};
        for (const BoxValue* box : boxes)
            if (box->isEmpty())
                return RatingsMustBePositive;
        for (const BoxValue* box : boxes)
            if (box->text == QLatin1String("0"))
                return RatingsMustBePositive;
    }
    return std::nullopt;
}

// Any type other than the two loop names falls to the straight line.
StageRule stageRuleOf(const QString& unitType) {
    if (unitType == names::ClosedLoop)
        return StageRule::ClosedLoop;
    if (unitType == names::OpenLoop)
        return StageRule::Constant;
    return StageRule::StraightLine;
}

// Typed-in heat pumps get their stage tables from the rating boxes at every calculation. A unit
// from a database whose low-stage ratings show on the "Low" page runs on them even when the
// picker wrote only its high stage's per-bin values.
void fillStageTables(const SystemInputs& in, SystemResult& out) {
    if (!isHeatPumpType(in.unitType))
        return;
    if (in.outdoorSource == OutdoorSource::Manual) {
        std::optional<QString> message;
        if (in.unitType == names::ClosedLoop)
            message = AveragehpGeoClosed(out.ratings, out.stageTables);
        else if (in.unitType == names::OpenLoop)
            message = AveragehpGeoOpen(out.ratings, out.stageTables);
        else
            message = Averagehp(out.ratings, out.stageTables);
        if (message) {
            // Ratings that cannot be averaged give a warning, not a failure: the low stage is left
            // unfilled and the calculation goes on.
            out.warnings.push_back({*message, MessageIcon::None, MessageKind::StageRatings});
            return;
        }
    }
    // "NA" in the first row means there is no high stage to go with, so the low stage is left as
    // it came.
    if (out.stageTables.highCapacity[StageTable::FirstRow] != QLatin1String("NA"))
        FillLowStageFromRatings(stageRuleOf(in.unitType), out.ratings.low, out.stageTables);
}

// The row number is the degree: a design temperature of 17 starts at row 17. At 1 or below, or 65
// and above, the grid starts at row 1.
int firstShownComparisonRow(const DesignBins& design) {
    const double t = design.heatingTemperature;
    if (t > 1 && t < 65)
        return numbers::toLong(t);
    return 1;
}

} // namespace

SystemResult Existing(const SystemInputs& in, const StageTableReload& reload) {
    SystemResult out;
    // Working copies: the steps below complete ratings and rewrite tables in the result, while the
    // inputs stay const.
    out.ratings = in.ratings;
    out.stageTables = in.stageTables;
    out.binHours = in.stationHours;
    out.coolingRows.reserve(9);
    out.heatingRows.reserve(40);
    CalculationContext ctx(in, out);
    ctx.design = BinInfo(in.heatingDesignBox, in.coolingDesignBox, in.unit);
    // Set ahead of the refusal check, so a refused result carries the design bins too.
    out.designHeatingBin = ctx.design.heatingBin;
    out.designCoolingBin = ctx.design.coolingBin;

    if (const std::optional<QString> refused = refusal(in)) {
        out.status = CalculationStatus::Refused;
        out.message = *refused;
        return out;
    }
    try {
        FoldColdBins(ctx);
        // Must precede fillStageTables, which reads these completed ratings.
        CompleteCopKw(out.ratings.low);
        CompleteCopKw(out.ratings.high);
        fillStageTables(in, out);
        out.comparisonFirstShownRow = firstShownComparisonRow(ctx.design);
        CoolingBins(ctx);
        LoadLineAndHeatingBins(ctx, reload);
        BlowerCosts(ctx);
        // Needs the load line from LoadLineAndHeatingBins. A returned value replaces the whole
        // comparison; without one, whatever the earlier steps put there stays.
        if (ctx.design.heatingTemperature < 65)
            if (std::optional<ComparisonColumns> furnace = CalcFurnaceMBTUH(in, out.loadLine))
                out.comparison = *furnace;
    } catch (const Error& error) {
        out.status = CalculationStatus::Failed;
        out.errorNumber = error.number();
        out.errorCause = error.cause();
        out.message = error.description();
        // Drops costs summed up before the failure. Other fields keep what the finished steps
        // wrote, so callers must look at the status first.
        out.costs = {};
    }
    return out;
}

} // namespace corvalith::engine

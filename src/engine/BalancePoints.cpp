/*
 * Finds the thermal and economic balance points by walking the degrees 1 to 65 in thirteen bins of
 * five, with straight lines between neighbouring stage table rows. Both searches compare against
 * ctx.out.loadLine, which must be filled beforehand. They share ebpBin: Cutout sets it to 8, while
 * Ecobalexisting starts it at 7 and uses that value as its mark for nothing found yet.
 */
#include "engine/BalancePoints.h"

#include "core/Numbers.h"
#include "engine/CalculationContext.h"
#include "engine/Furnace.h"
#include "engine/GuardedMath.h"

namespace corvalith::engine {

namespace {

const QString NotAvailable = QStringLiteral("NA");

// The table's rows 8 to 21 read as numbers ("NA" and empty read 0).
std::array<double, 22> asNumbers(const CalculationContext& ctx, CalculationContext::Table table) {
    // Sized so that the table's row number is the index; the slots below the first row stay 0.
    std::array<double, 22> values{};
    for (int row = StageTable::FirstRow; row <= StageTable::LastRow; ++row)
        values[row] = ctx.stageCellAsNumber(table, row);
    return values;
}

BoxValue degreeBox(const CalculationContext& ctx, int t) {
    return BoxValue(numbers::plainText(ToDisplayTemperature(double(t), 0, ctx.in.unit)));
}

} // namespace

// When no degree qualifies, the box, the degree and the TBP bin keep the values they had.
void Cutout(CalculationContext& ctx) {
    ctx.out.ebpBin = 8;
    const auto Q = asNumbers(ctx, CalculationContext::Table::HighCapacity);
    for (int k = 0; k <= 12; ++k) {
        const int r = 8 + k;
        // Change per degree across the bin, times 1000 to match the load line. With rows 8 and 9
        // at 20 and 25, degree 1 has 20000, degree 5 has 24000, and degree 6 starts the next bin
        // at 25000.
        const double s = (Q[r + 1] - Q[r]) / 5 * 1000;
        double q = Q[r] * 1000;
        for (int t = 5 * k + 1; t <= 5 * k + 5; ++t) {
            if (q > ctx.out.loadLine[t]) {
                ctx.out.ratings.thermalBalancePoint = degreeBox(ctx, t);
                ctx.out.thermalBalanceDegree = qint16(t);
                ctx.out.tbpBin = qint16(8 + k);
                return;
            }
            q = q + s;
        }
    }
}

void Ecobalexisting(CalculationContext& ctx, const StageTableReload& reload) {
    ctx.out.ebpBin = 7;
    // A second table row of "NA" is taken as no unit loaded. The reload has to finish before
    // asNumbers() reads the tables below; with an empty reload function they are read as cleared.
    if (ctx.out.stageTables.highCapacity[9] == NotAvailable) {
        ClearHPvar(ctx.out.ratings, ctx.out.stageTables);
        ctx.out.thermalBalanceDegree.reset();
        ctx.out.economicBalanceDegree.reset();
        if (reload)
            reload(ctx.out.stageTables, ctx.out.ratings);
        ctx.out.stageTablesReloaded = true;
        ctx.forgetStageCells();
    }
    ctx.out.comparison.source = ComparisonColumns::Source::BalancePointSearch;
    ctx.out.comparison.baseColumn = ComparisonBaseColumn(ctx.in);
    ctx.out.comparison.heatPumpColumnsShown = true;

    const auto Q = asNumbers(ctx, CalculationContext::Table::HighCapacity);
    const auto K = asNumbers(ctx, CalculationContext::Table::HighPower);
    int firstCheaperDegree = 0;
    for (int k = 0; k <= 12; ++k) {
        const int r = 8 + k;
        const double qs = (Q[r + 1] - Q[r]) / 5;
        // Starts one step below the row, so the row's own value falls on the bin's second degree:
        // with rows 8 and 9 at 20 and 25, degree 1 has 19 and degree 2 has 20.
        double q = Q[r] - qs;
        const double ks = (K[r + 1] - K[r]) / 5;
        double w = K[r] - ks;
        for (int t = 5 * k + 1; t <= 5 * k + 5; ++t) {
            const double cop = divideBy(q, 3.413 * w, "the heat-pump input (kW)");
            // IsHPCheaper must stay the first operand: it fills the comparison row of its degree,
            // and must run for the degrees after the balance point too.
            if (IsHPCheaper(ctx, cop, t) && ctx.out.ebpBin == 7) {
                ctx.out.ratings.economicBalancePoint = degreeBox(ctx, t);
                ctx.out.economicBalanceDegree = qint16(t);
                ctx.out.ebpBin = qint16(8 + k);
                firstCheaperDegree = t;
            }
            q = q + qs;
            w = w + ks;
        }
    }
    // Never cheaper, or cheaper already at the search's first degree: neither is a balance
    // point. Never cheaper locks the heat pump out; cheaper everywhere locks nothing out.
    if (ctx.out.ebpBin == 7 || firstCheaperDegree == 1) {
        ctx.out.ebpBin = ctx.out.ebpBin == 7 ? NoBalancePointBin : NothingLockedOutBin;
        // Clears a box set to degree 1 above, or one still holding text from the input ratings.
        ctx.out.ratings.economicBalancePoint = {};
        ctx.out.economicBalanceDegree.reset();
    }
}

bool IsHPCheaper(CalculationContext& ctx, double cop, double t) {
    // The whole degree is the index into both the load line and the comparison rows.
    const int degree = int(t);
    const double load = ctx.out.loadLine[degree];
    const double furnaceCost = FurnaceCostPerMBTU(ctx.in, load);
    // Price per kWh over the BTU delivered per kWh, scaled to a million BTU: a rate of 0.12 at COP
    // 3 gives 0.12 / 10239 * 1000000, about 11.72.
    const double heatPumpCost =
        divideBy(ctx.in.rates.electricRate, 3413 * cop, "the heat-pump COP") * 1000000;
    ComparisonRow& row = ctx.out.comparison.rows[degree];
    row.hasHeatPump = true;
    row.heatPumpCost = heatPumpCost;
    row.cop = cop;
    row.hasFurnace = true;
    row.furnaceCost = furnaceCost;
    // Equal costs do not count as cheaper.
    return heatPumpCost < furnaceCost;
}

} // namespace corvalith::engine

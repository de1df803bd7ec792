/*
 * Spreads the design heat gain over the warm bins along a straight line that starts at 70 °F, then
 * prices the heat the unit can remove in each bin. Hours, costs and rows build up in the shared
 * result, and load beyond the capacity is collected for a warning at the end. The weather bin
 * hours and the cooling design temperature must be set before it runs.
 */
#include "engine/CoolingBins.h"

#include "core/Numbers.h"

#include "engine/CalculationContext.h"
#include "engine/EfficiencyTables.h"
#include "engine/GuardedMath.h"
#include "engine/UnmetLoadWarning.h"

#include <limits>

namespace corvalith::engine {

namespace {

// Every unit type other than the three geothermal ones takes the air-source factors.
double binEer(const QString& unitType, double eer, qint16 bin) {
    if (unitType == names::ClosedLoop)
        return GetGEOEERClosed(eer, bin);
    if (unitType == names::OpenLoop)
        return GetGEOEEROpen(eer, bin);
    if (unitType == names::WaterLoop)
        return GetGEOEERWater(eer, bin);
    return GetEER(eer, bin);
}

} // namespace

void CoolingBins(CalculationContext& ctx) {
    const SystemInputs& in = ctx.in;
    SystemResult& out = ctx.out;
    out.coolingHoursEntry = 0;
    out.coolingCost = 0;
    if (!isCoolingType(in.unitType))
        return;

    const double tc = ctx.design.coolingTemperature;
    if (tc <= 70) {
        // The cooling line would be negative or divide by zero.
        out.warnings.push_back(
            {QStringLiteral("The cooling design temperature of %1 is not above %2: no cooling "
                            "costs were calculated.")
                 .arg(TemperatureWithUnit(tc, in.unit), TemperatureWithUnit(70, in.unit)),
             MessageIcon::Warning, MessageKind::DesignCondition});
        out.runHours.cooling = 0;
        return;
    }
    // The heat gain in thousand BTU/h stands in for the capacity when that box is empty. The slope
    // v is the gain per degree above 70: 36000 BTU/h at a design of 95 gives 36 / 25 = 1.44.
    const float g = float(in.correctedHeatGain / 1000);
    const double v = in.correctedHeatGain / (tc - 70) / 1000;
    const double capacity = in.coolingBtuh.isEmpty() ? double(g) : in.coolingBtuh.value / 1000;
    const qint16 firstCostedBin = GetACStart(in.startCooling);
    const bool withEer = !in.eer.isEmpty();
    // Degrees of the bin's middle above 70: 2.5 in bin 22, rising by 5 to 42.5 in bin 30.
    double x = 2.5;
    double w = 0;
    double k = 0;
    qint64 coolingHours = 0;
    for (qint16 b = 22; b <= 30; ++b) {
        ctx.currentBin = b;
        const double h = out.binHours[b - 1];
        w = w + h * x * v;
        ctx.currentBinTemperature = SetBinTemperature(b, ctx.currentBinTemperature);
        // The bin's own load over the capacity: its hours of running, at most the bin's. A load
        // above the capacity is removed only as far as the capacity reaches.
        const double needed = h * x * v;
        // With slope 1.44, capacity 36 and 100 hours, bin 22 needs 360 and runs 360 / 36 = 10
        // hours. Bin 27 has a load of 39.6, so the unit runs all 100 hours, removes 3600 of 3960
        // and leaves 360 unmet.
        const bool whole = divideBy(x * v, capacity, "the cooling capacity") > 1;
        const double removed = whole ? h * capacity : needed;
        const qint32 r = numbers::toLong(whole ? h : needed / capacity);
        // Bins before the cooling start are not priced and get no row, but their load is already
        // in the running sum w, which the later rows show.
        if (b >= firstCostedBin) {
            if (needed > removed)
                out.unmetCooling.push_back({b, needed - removed});
            const double e = withEer ? binEer(in.unitType, in.eer.value, b) : in.seer.value;
            // Thousand BTU divided by BTU per watt-hour gives kWh: 3600 at an EER of 10 is 360
            // kWh, which costs 43.20 at a rate of 0.12.
            const double cost =
                divideBy(removed, e, withEer ? "the EER rating" : "the SEER rating") *
                in.summerRate.value;
            k = k + cost;
            GridRow row;
            row.append(GridCell::degreesPerBin(
                x, ToDisplayTemperature(double(ctx.currentBinTemperature), 0, in.unit)));
            row.append(GridCell::number(v * 1000));
            row.append(GridCell::number(h));
            row.append(GridCell::number(x * v * 1000 * h));
            row.append(GridCell::number(w * 1000));
            row.append(GridCell::number(r));
            // The EER changes from bin to bin and is shown as calculated; the SEER is the same for
            // all bins and is shown as entered.
            row.append(withEer ? GridCell::number(e) : GridCell::fixed(in.seer.text));
            row.append(GridCell::fixed(in.summerRate.text));
            row.append(GridCell::number(cost));
            row.append(GridCell::number(k));
            out.coolingRows.push_back(std::move(row));
            out.coolingEfficiencyCaption = withEer ? QStringLiteral("EER") : QStringLiteral("SEER");
            // Summed in 64 bits so that a total too large for the 32-bit entry is noticed before
            // it is narrowed.
            coolingHours += r;
            if (coolingHours > std::numeric_limits<qint32>::max())
                throw Error(ErrorNumber::Overflow);
            out.coolingHoursEntry = qint32(coolingHours);
        }
        x = x + 5;
    }
    out.runHours.cooling = out.coolingHoursEntry;
    out.coolingCost = k;
    if (std::optional<EngineMessage> unmet =
            UnmetLoadWarning(MessageKind::UnmetCooling, in, out.unmetCooling))
        out.warnings.push_back(std::move(*unmet));
}

} // namespace corvalith::engine

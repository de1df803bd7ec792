/*
 * Turns run hours and motor watts into yearly fan costs and closes the annual cooling and heating
 * totals. Both motor options pass through the same cost function with the same fan hours, so their
 * costs differ by their watts alone. The run hours, the cooling cost and the heating cost total
 * are read from the shared result, so the cooling and heating bins must be finished before this
 * step.
 */
#include "engine/BlowerCosts.h"

#include "core/Numbers.h"
#include "engine/CalculationContext.h"

#include <algorithm>

namespace corvalith::engine {

namespace {

struct Watts {
    double furnace, heatPump, cooling, continuous;
};

Watts wattsOf(const BlowerWatts& texts) {
    return {numbers::asNumber(texts.furnace), numbers::asNumber(texts.heatPump),
            numbers::asNumber(texts.cooling), numbers::asNumber(texts.continuous)};
}

struct CycleCosts {
    double furnace, cooling, continuous;
};

// Each cost is watts x hours x rate / 1000: 500 W for 1000 hours at 0.10 per kWh is 50. The
// cooling fan is priced at the summer rate, the other fans at the electric rate.
CycleCosts cycleCosts(const CalculationContext& ctx, const Watts& watts, double fanHours) {
    const double R = ctx.in.rates.electricRate;
    const double P = ctx.in.summerRate.value;
    const RunHours& hours = ctx.out.runHours;
    CycleCosts c;
    c.furnace = watts.furnace * R * hours.furnace / 1000;
    c.furnace = c.furnace + watts.heatPump * R * hours.heatPump / 1000;
    c.cooling = watts.cooling * P * hours.cooling / 1000;
    c.continuous = fanHours * watts.continuous * R / 1000;
    // The cost is moved, not dropped, so the three costs keep their sum. It must be added to the
    // continuous fan before it is zeroed.
    if (ctx.in.unitType == names::None) {
        c.continuous = c.continuous + c.cooling;
        c.cooling = 0;
    }
    if (ctx.in.fuel == names::None) {
        c.continuous = c.continuous + c.furnace;
        c.furnace = 0;
    }
    return c;
}

// The flag consulted depends on where the outdoor data came from. The manual source and no source
// share flag 11 here, while the heat-pump check below tells them apart.
bool coolingFanNotIncluded(const SystemInputs& in) {
    switch (in.outdoorSource) {
    case OutdoorSource::AriMfgData:
        return in.fanFlags[8];
    case OutdoorSource::MfgData:
        return in.fanFlags[10];
    default:
        return in.fanFlags[11];
    }
}

bool furnaceFanNotIncluded(const SystemInputs& in) {
    switch (in.indoorSource) {
    case IndoorSource::GamaData:
        return in.fanFlags[2];
    case IndoorSource::MfgData:
        return in.fanFlags[4];
    case IndoorSource::ManualElectric:
        return in.fanFlags[6];
    case IndoorSource::None:
        break;
    }
    return false;
}

bool heatPumpFanNotIncluded(const SystemInputs& in) {
    switch (in.outdoorSource) {
    case OutdoorSource::AriMfgData:
        return in.fanFlags[1];
    case OutdoorSource::MfgData:
        return in.fanFlags[5];
    case OutdoorSource::Manual:
        return in.fanFlags[7];
    case OutdoorSource::None:
        break;
    }
    return false;
}

} // namespace

void BlowerCosts(CalculationContext& ctx) {
    const SystemInputs& in = ctx.in;
    AnnualCosts& costs = ctx.out.costs;
    const double R = in.rates.electricRate;
    const RunHours& hours = ctx.out.runHours;
    // The blower's own sum of the run hours (heat pump, furnace, cooling): the run-hour box adds
    // them in another order. Hours beyond the year's never give a negative continuous-fan cost.
    const double fanHours = std::max(0.0, 8760 - (hours.heatPump + hours.furnace + hours.cooling));
    // A watts text that is empty or not a number reads 0, and that fan then costs nothing.
    const Watts ecm = wattsOf(in.highEfficiency);
    const Watts conv = wattsOf(in.conventional);

    const CycleCosts e = cycleCosts(ctx, ecm, fanHours);
    costs.ecmFurnace = e.furnace;
    costs.ecmCooling = e.cooling;
    costs.ecmContinuous = e.continuous;
    const CycleCosts c = cycleCosts(ctx, conv, fanHours);
    costs.convFurnace = c.furnace;
    costs.convCooling = c.cooling;
    costs.convContinuous = c.continuous;

    const double k = ctx.out.coolingCost;
    costs.cooling = k;
    // A given EER adds the fan whatever the flags say. An option whose cooling watts are 0 adds
    // nothing to the sum.
    if (!in.eer.isEmpty() || coolingFanNotIncluded(in))
        costs.cooling = k + costs.ecmCooling + costs.convCooling;

    // Worked out from the watts again, because the furnace cost above also holds the heat-pump fan
    // and is 0 for a system without fuel.
    double furnaceAddOn = 0;
    if (furnaceFanNotIncluded(in))
        furnaceAddOn =
            ecm.furnace * R * hours.furnace / 1000 + conv.furnace * R * hours.furnace / 1000;
    double heatPumpAddOn = 0;
    if (heatPumpFanNotIncluded(in))
        heatPumpAddOn =
            ecm.heatPump * R * hours.heatPump / 1000 + conv.heatPump * R * hours.heatPump / 1000;
    costs.heating = ctx.out.heatingCostTotal + furnaceAddOn + heatPumpAddOn;
}

} // namespace corvalith::engine

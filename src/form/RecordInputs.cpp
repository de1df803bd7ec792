/*
 * Turns one system's stored texts and the job-wide values into the engine's input structure. The
 * helpers at the top convert single texts; of fills the structure group by group, from outdoor
 * unit to fan data, and calls rates for the fuel prices. Nothing is written back to the record or
 * the job, so the result depends on the arguments alone.
 */
#include "form/RecordInputs.h"

#include "core/Numbers.h"
#include "form/BalancePointText.h"
#include "form/SystemRecordField.h"
#include "form/SystemRecordTable.h"
#include "form/SystemSlot.h"

namespace corvalith {

namespace {

using F = SystemRecordField;

// A record text as a number box given it reads back: empty stays empty, a number is kept in
// full with its plain text.
engine::BoxValue boxOf(const QString& text) {
    // Blank and zero stay distinct: spaces give an empty box value, while "0" gives a box holding
    // a number.
    if (text.trimmed().isEmpty())
        return {};
    // Text that is no number is passed on as it stands and is not turned into zero.
    if (!numbers::isNumeric(text))
        return engine::BoxValue(text);
    return engine::BoxValue::of(numbers::converted(text));
}

// A balance point kept in °F as its box shows it, in whole degrees of the display unit.
engine::BoxValue temperatureOf(const QString& text, engine::TemperatureUnit unit) {
    return boxOf(BalancePointText::of(text, unit));
}

bool isTrue(const QString& text) {
    return text == QLatin1String("True");
}

int wholeNumber(const QString& text) {
    return numbers::toInteger(numbers::asNumber(text));
}

} // namespace

engine::SystemInputs RecordInputs::of(const SystemRecordTable& records, int column,
                                      const engine::StageTables& tables, const JobWideInputs& job) {
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // text at each call.
    const auto f = [&](int field) -> const QString& { return records.field(field, column); };
    const auto box = [&](int field) { return boxOf(f(field)); };
    engine::SystemInputs in;
    in.system = SystemSlot(column).engineCode();
    in.unit = job.unit;

    in.unitType = f(F::typeac);
    in.seer = box(F::seer);
    in.eer = box(F::eer);
    in.coolingBtuh = box(F::Capacity);
    // The flags are tested in order and the first that reads exactly "True" wins. When none does,
    // the source keeps the default of SystemInputs.
    if (isTrue(f(F::srcAriMfg)))
        in.outdoorSource = engine::OutdoorSource::AriMfgData;
    else if (isTrue(f(F::srcMfgOutdoor)))
        in.outdoorSource = engine::OutdoorSource::MfgData;
    else if (isTrue(f(F::srcManual)))
        in.outdoorSource = engine::OutdoorSource::Manual;
    in.heatPumpMode = f(F::hpMode);
    // -1 stands for a blank field, which keeps it apart from a stored position of 0.
    in.manualCutoffPosition = f(F::manual).trimmed().isEmpty() ? -1 : wholeNumber(f(F::manual));

    // Depends on unitType having been filled in above; the stage lambda captures the answer for
    // both stages.
    const bool heatPump = engine::isHeatPumpType(in.unitType);
    // Fields are matched to ratings by position only, so each caller must list capacity, kW and
    // COP in that order, with 17 before 47 in each pair. The fourth field, for example, lands in
    // kw47.
    const auto stage = [&](std::array<int, 6> fields, bool toggle) {
        engine::StageRatings r;
        engine::BoxValue* boxes[] = {&r.capacity17, &r.capacity47, &r.kw17,
                                     &r.kw47,       &r.cop17,      &r.cop47};
        for (int i = 0; i < 6; ++i)
            *boxes[i] = box(fields[i]);
        // A heat pump is worked out with both toggles released, as its Calculate leaves them.
        r.copTogglePressed = !heatPump && toggle;
        return r;
    };
    in.ratings.low = stage({F::lowCap17, F::lowCap47, F::lowKw17, F::lowKw47, F::L17cop, F::L47cop},
                           job.copToggles[0]);
    in.ratings.high =
        stage({F::highCap17, F::highCap47, F::highKw17, F::highKw47, F::H17cop, F::H47cop},
              job.copToggles[1]);
    // Unlike the other ratings, the balance points are converted to the job's display unit, the
    // same unit that in.unit reports to the engine.
    in.ratings.thermalBalancePoint = temperatureOf(f(F::TBP), job.unit);
    in.ratings.economicBalancePoint = temperatureOf(f(F::EBP), job.unit);
    in.stageTables = tables;

    in.fuel = f(F::fueltype);
    in.firstStageOutput = box(F::btu1);
    in.secondStageOutput = box(F::btu2);
    in.afue = box(F::afue);
    // Reduced to a strict 0 or 1: a stored 2 or -1 becomes 1.
    in.modulating = wholeNumber(f(F::modulating)) != 0 ? 1 : 0;
    // Same rule as for the outdoor source: the first flag set wins, and none leaves the default.
    if (isTrue(f(F::srcGama)))
        in.indoorSource = engine::IndoorSource::GamaData;
    else if (isTrue(f(F::srcMfgIndoor)))
        in.indoorSource = engine::IndoorSource::MfgData;
    else if (isTrue(f(F::srcManualElectric)))
        in.indoorSource = engine::IndoorSource::ManualElectric;

    in.correctedHeatLoss = job.correctedHeatLoss;
    in.designHeatLoss = job.designHeatLoss;
    in.correctedHeatGain = job.correctedHeatGain;
    in.heatingDesignBox = job.heatingDesignBox;
    in.coolingDesignBox = job.coolingDesignBox;
    in.startCooling = job.startCooling;
    in.startHeating = job.startHeating;
    in.binCostFactor = job.binCostFactor;

    // No earlier rates are passed, so a fuel that rates does not recognise gets the price and BTU
    // content of a default FuelRates.
    in.rates = rates(in.fuel, wholeNumber(f(F::useHpRate)) != 0, job);
    in.summerRate = job.summerRate;
    // Both motor lists are filled by position, so they must keep the same order: Furn, Hp, Cool,
    // Cont. The texts go in unconverted.
    in.highEfficiency = {f(F::ecmWattsFurn), f(F::ecmWattsHp), f(F::ecmWattsCool),
                         f(F::ecmWattsCont)};
    in.conventional = {f(F::convWattsFurn), f(F::convWattsHp), f(F::convWattsCool),
                       f(F::convWattsCont)};
    in.fanFlags = job.fanFlags;
    in.stationHours = job.stationHours;
    return in;
}

engine::FuelRates RecordInputs::rates(const QString& fuel, bool heatPumpRate,
                                      const JobWideInputs& job, engine::FuelRates earlier) {
    engine::FuelRates rates = earlier;
    // Set for whatever fuel is burned, and before the branches because the electric one reads it.
    // With a heat-pump rate of 0.08 and a winter rate of 0.12, the flag gives an electric system
    // 0.08 as both electricRate and price; a gas system gets 0.08 as electricRate only.
    rates.electricRate = heatPumpRate ? job.heatPumpElectric : job.winterElectric;
    if (fuel == engine::names::Electric) {
        rates.price = rates.electricRate;
        rates.btuPerUnit = job.electricBtu;
    } else if (fuel == engine::names::NatGas) {
        rates.price = job.naturalGas;
        rates.btuPerUnit = job.gasBtu;
    } else if (fuel == engine::names::LpGas) {
        rates.price = job.propane;
        rates.btuPerUnit = job.propaneBtu;
    } else if (fuel == engine::names::FuelOil) {
        rates.price = job.fuelOil;
        rates.btuPerUnit = job.oilBtu;
    }
    return rates;
}

} // namespace corvalith

/*
 * Gathers the job's figures from two sources, the system records and the window's boxes, into one
 * ordered list of key and text pairs for the summary file. DoInit refreshes the cost totals before
 * it collects and writes them, while keys() merely reads and can be called alone when the figures
 * shown are to be kept. The key names come from the SummaryKeys tables, whose order the values
 * here must follow.
 */
#include "reports/JobSummary.h"

#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "form/CostBox.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ReportProcedures.h"
#include "form/SummaryKeys.h"

#include "form/StationCombo.h"
#include "form/SystemRecordField.h"
#include <functional>
#include <iterator>

namespace corvalith {

namespace {
constexpr int ModeField = SystemRecordField::hpMode;
constexpr int EconomicBalanceField = SystemRecordField::EBP;
constexpr int ThermalBalanceField = SystemRecordField::TBP;
constexpr int ManualCutoffField = SystemRecordField::manual;
constexpr int MotorTypeField = SystemRecordField::motType;

// An empty box writes nothing: a proposal must not show 0 for a figure the window has not.
QString amountOf(const NumberBox* box) {
    return box->isEmpty() ? QString() : numbers::plainText(box->value());
}

// The cut-off that the system's heat pump mode runs to; empty for a system with none, so a
// proposal never shows an older job's.
QString cutoffOf(const SystemRecordTable& records, int column) {
    // The mode is matched by its exact text against the engine's names, and just the field
    // belonging to that mode is read. The other cut-off fields may still hold values from an
    // earlier choice.
    const QString& mode = records.field(ModeField, column);
    if (mode == engine::names::DownToEbp)
        return records.field(EconomicBalanceField, column);
    if (mode == engine::names::DownToTbp)
        return records.field(ThermalBalanceField, column);
    if (mode == engine::names::ManualCutoff)
        return records.field(ManualCutoffField, column);
    return QString();
}
} // namespace

void JobSummary::DoInit() {
    // Must come before keys(), which takes the system costs from the total boxes and not from the
    // records.
    m_context.reports().CalcCost();
    m_summary.write(keys());
}

SummaryFile::Keys JobSummary::keys() const {
    const MainWindowControls& c = m_context.controls;
    const SystemRecordTable& records = m_context.state.records;
    const auto field = [&](int f, int column) { return records.field(f, column); };
    SummaryFile::Keys keys;
    // Room for the full batch: 12 job keys, 4 motor types, 24 costs and 4 cut-offs make 44, and
    // the equipment and heat pump tables supply the other 84, or 21 per system. It is a capacity,
    // not a limit.
    keys.reserve(128);

    for (int column = 0; column < 4; ++column)
        for (const SummaryKeys::EquipmentKey& key : SummaryKeys::Equipment)
            keys.append({SummaryKeys::equipmentKey(column, key), field(key.field, column)});

    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // The boxes hold temperatures in the display unit, so they are converted back; the file then
    // reads the same whichever unit the window shows.
    const auto fahrenheit = [&](int box) {
        return numbers::plainText(engine::FromDisplayTemperature(c.fpdopt(box)->value(), 0, unit));
    };
    const QString job[] = {amountOf(c.fpdopt(OptBox::HeatLossCorrected)),
                           amountOf(c.fpdopt(OptBox::HeatGainCorrected)),
                           c.cmbbindata(StationCombo::City)->text(),
                           c.cmbbindata(StationCombo::State)->text(),
                           fahrenheit(OptBox::CoolingDesign),
                           fahrenheit(OptBox::HeatingDesign),
                           amountOf(c.fpccost(CostBox::SummerElectric)),
                           amountOf(c.fpccost(CostBox::WinterElectric)),
                           amountOf(c.fpccost(CostBox::HeatPumpElectric)),
                           amountOf(c.fpccost(CostBox::NaturalGas)),
                           amountOf(c.fpccost(CostBox::Propane)),
                           amountOf(c.fpccost(CostBox::FuelOil))};
    // Names and values are paired by position. This check catches a missing or extra entry, but
    // not two entries in the wrong order, so a change to either list must be made at the same
    // place in the other.
    static_assert(std::size(job) == std::size(SummaryKeys::Job));
    for (std::size_t i = 0; i < std::size(job); ++i)
        keys.append({QString::fromLatin1(SummaryKeys::Job[i].name), job[i]});

    for (int column = 0; column < 4; ++column)
        keys.append({SummaryKeys::motorKey(column), field(MotorTypeField, column)});

    for (int column = 0; column < 4; ++column)
        for (const SummaryKeys::RecordKey& key : SummaryKeys::HeatPump)
            keys.append({SummaryKeys::heatPumpPrefix(column) + QLatin1String(key.suffix),
                         field(key.field, column)});

    // syscost, clgcost, htgcost, contcost, motType, manual.
    const std::function<QString(int)> costs[] = {
        [&](int column) { return amountOf(c.fpcsys(column)); },
        [&](int column) { return field(SystemRecordField::clgcost, column); },
        [&](int column) { return field(SystemRecordField::htgcost, column); },
        [&](int column) {
            // Empty fan cells count as 0 here, unlike the cooling and heating cells, which are
            // passed on as they stand. The sum is not made whole, as it is for the totals in
            // CostTotals.
            return numbers::plainText(
                numbers::asNumber(field(SystemRecordField::convCostCont, column)) +
                numbers::asNumber(field(SystemRecordField::ecmCostCont, column)));
        },
        [&](int column) { return field(MotorTypeField, column); },
        [&](int column) { return field(ManualCutoffField, column); }};
    static_assert(std::size(costs) == std::size(SummaryKeys::Costs));
    // Keys run by cost group first and by system second: the four system totals, then the four
    // cooling costs, and so on. Swapping the loops would change the writing order.
    for (std::size_t group = 0; group < std::size(costs); ++group)
        for (int column = 0; column < 4; ++column)
            keys.append(
                {SummaryKeys::sizePrefix(column) + QLatin1String(SummaryKeys::Costs[group].name),
                 costs[group](column)});

    for (int column = 0; column < 4; ++column)
        keys.append({SummaryKeys::sizePrefix(column) + QLatin1String(SummaryKeys::Cutoff.name),
                     cutoffOf(records, column)});
    return keys;
}

} // namespace corvalith

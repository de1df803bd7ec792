/*
 * Copies what the main window shows and holds into the plain structs of a Job, one part per
 * function, changing neither controls nor state. The location, the rates and the toggles come from
 * the controls; the system records, stage tables, comparisons and costs come from MainWindowState;
 * the blower lists need both. The functions do not depend on each other, so their order is free.
 * system() reads the record table and not the editor, so edits must have reached the table before
 * it is called.
 */
#include "jobs/JobGathering.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DisplayUnit.h"
#include "form/GasUnitOption.h"
#include "form/LiquidUnitOption.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "form/StageToggle.h"
#include "form/StartTemperatures.h"
#include "form/StationCombo.h"
#include "form/SystemRecordLayout.h"
#include "form/TemperatureOption.h"

namespace corvalith {

namespace {
// Index of the first set option counted from the last one, 0 when none is set.
int chosen(const ControlArray<OptionButton>& options, int last) {
    // Option 0 is not tested, since 0 is the answer both when it is set and when nothing is. The
    // result therefore stays within 0 to last, which keeps it a valid unit code.
    for (int index = last; index > 0; --index) {
        if (options(index)->value())
            return index;
    }
    return 0;
}

// A design temperature box's text in °F. The Open shows a tenth of a degree Celsius: the
// fewest decimals that show it again, so -15.2 °C is not saved as 5 °F and reopened as -15,
// and a whole °F that an earlier save wrote stays whole.
double storedFahrenheit(const QString& text, engine::TemperatureUnit unit) {
    // Nothing has to survive a conversion back in Fahrenheit, so whole degrees are enough.
    if (unit == engine::TemperatureUnit::Fahrenheit)
        return engine::FromDisplayTemperature(text, 0, unit);
    const double shown = numbers::roundHalfEven(numbers::asNumber(text), 1);
    constexpr qint16 MostDecimals = 3;
    // Tries 0, 1 and 2 decimals and keeps the first °F that converts back to the shown tenth. For
    // -15.2 °C the exact value is 4.64 °F: 5 comes back as -15.0 and fails, 4.6 comes back as
    // -15.2 and is returned. For 35 °C the whole 95 already fits. Comparing with == works because
    // both sides are rounded to one decimal.
    for (qint16 decimals = 0; decimals < MostDecimals; ++decimals) {
        const double fahrenheit = engine::FromDisplayTemperature(text, decimals, unit);
        if (engine::ToDisplayTemperature(fahrenheit, 1, unit) == shown)
            return fahrenheit;
    }
    return engine::FromDisplayTemperature(text, MostDecimals, unit);
}
} // namespace

JobLocation JobGathering::location(const MainWindowControls& c) {
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // The Empty flags keep their default false: they describe rows read from a file, while the
    // window supplies a value for each of those columns.
    JobLocation l;
    l.city = c.cmbbindata(StationCombo::City)->text();
    l.state = c.cmbbindata(StationCombo::State)->text();
    l.outclg = storedFahrenheit(c.fpdopt(OptBox::CoolingDesign)->text(), unit);
    l.outhtg = storedFahrenheit(c.fpdopt(OptBox::HeatingDesign)->text(), unit);
    // Prices and heat contents are taken as box text, without parsing, so the job keeps them
    // exactly as shown.
    l.summerkw = c.fpccost(CostBox::SummerElectric)->text();
    l.winterkw = c.fpccost(CostBox::WinterElectric)->text();
    l.hpkw = c.fpccost(CostBox::HeatPumpElectric)->text();
    l.natgas = c.fpccost(CostBox::NaturalGas)->text();
    l.lpgas = c.fpccost(CostBox::Propane)->text();
    l.oil = c.fpccost(CostBox::FuelOil)->text();
    l.watts = c.fpdopt(OptBox::ElectricBtu)->text();
    l.therm = c.fpdopt(OptBox::GasBtu)->text();
    l.lpgal = c.fpdopt(OptBox::PropaneBtu)->text();
    l.oilgal = c.fpdopt(OptBox::OilBtu)->text();
    l.date = c.fpddate->text();
    l.custname = c.txtcust(CustomerBox::Name)->text();
    l.jobnumber = c.txtcust(CustomerBox::JobNumber)->text();
    l.address1 = c.txtcust(CustomerBox::Address)->text();
    l.address2 = c.txtcust(CustomerBox::Address2)->text();
    l.custcity = c.txtcust(CustomerBox::City)->text();
    l.custstate = c.txtcust(CustomerBox::State)->text();
    l.zip = c.txtcust(CustomerBox::Zip)->text();
    l.homeph = c.txtcust(CustomerBox::HomePhone)->text();
    l.workph = c.txtcust(CustomerBox::WorkPhone)->text();
    l.email = c.txtcust(CustomerBox::Email)->text();
    l.consultant = c.txtcust(CustomerBox::SalesConsultant)->text();
    l.notes = c.txtcust(CustomerBox::Notes)->text();
    l.loss = c.fpdopt(OptBox::HeatLoss)->text();
    l.gain = c.fpdopt(OptBox::HeatGain)->text();
    l.cfactor = c.fpdopt(OptBox::HeatLossCfactor)->value();
    l.cgfactor = c.fpdopt(OptBox::HeatGainCfactor)->value();
    // Whole degrees as the INTEGER columns hold them (Error 6 beyond their range).
    l.startAC = StartTemperatures::fahrenheit(c, StartTemperatures::Cooling);
    l.stophtg = StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
    // The second argument is the highest code of the group. With Gigajoule, chosen() tests 2, then
    // 1, and otherwise returns 0 for Therm.
    l.tempunit = chosen(c.optTemp, TemperatureOption::Celsius);
    l.gasunit = chosen(c.optGas, GasUnitOption::Gigajoule);
    l.liquidunit = chosen(c.optLiquid, LiquidUnitOption::Liter);
    return l;
}

JobSystemRecord JobGathering::system(const MainWindowState& state, int column) {
    JobSystemRecord record;
    // FieldCount must not exceed the record's 80 entries, because the index is not range-checked.
    for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
        record[field] = state.records.field(field, column);
    return record;
}

engine::StageTables JobGathering::stageTables(const MainWindowState& state, int column) {
    return state.stageTables(SystemSlot(column));
}

std::array<bool, 2> JobGathering::kwShown(const MainWindowControls& c) {
    // The low stage must come first, as Job::kwShown is read by position.
    return {c.vbthp(StageToggle::Low)->isPressed(), c.vbthp(StageToggle::High)->isPressed()};
}

std::array<BlowerComboLists, 4> JobGathering::blowerLists(const MainWindowControls& c,
                                                          const MainWindowState& state) {
    // Works on a copy, so the state is left alone. The entry of the shown system is then replaced
    // from the editor, whose choices may be newer than the stored ones: with System II shown,
    // entry 2 comes from the controls and 0, 1 and 3 from the state.
    std::array<BlowerComboLists, 4> lists = state.blowerLists;
    lists[state.currentSystem.column()] = BlowerComboLists::of(c);
    return lists;
}

JobRoi JobGathering::roi(const MainWindowControls& c, const MainWindowState& state) {
    JobRoi roi;
    // Comparisons count from 1 in the table and from 0 in the job, so cell(6, 2) becomes
    // comparisons[1].fromSystem.
    for (int n = 1; n <= 3; ++n) {
        JobComparison& comparison = roi.comparisons[n - 1];
        const ComparisonTable& t = state.comparisons;
        comparison.compare = t.cell(5, n);
        comparison.fromSystem = t.cell(6, n);
        comparison.toSystem = t.cell(7, n);
        comparison.fromInstallationCost = t.cell(8, n);
        comparison.toInstallationCost = t.cell(9, n);
        comparison.fromOperatingCost = t.cell(10, n);
        comparison.toOperatingCost = t.cell(11, n);
    }
    roi.incomeRate = c.fpdroi(RoiBox::IncomeRate)->text();
    roi.loanRate = c.fpdroi(RoiBox::LoanRate)->text();
    // Both sides use the same index: System II has its operating cost at 2 and its installation
    // cost at 6.
    for (int entry = 0; entry < 8; ++entry)
        roi.costs[entry] = state.roiCosts[entry];
    return roi;
}

} // namespace corvalith

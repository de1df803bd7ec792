#include "jobs/JobGathering.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/StartTemperatures.h"
#include "form/SystemRecordLayout.h"

namespace corvalith {

namespace {
// Index of the first set option counted from the last one, 0 when none is set.
int chosen(const ControlArray<OptionButton>& options, int last) {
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
    if (unit == engine::TemperatureUnit::Fahrenheit)
        return engine::FromDisplayTemperature(text, 0, unit);
    const double shown = numbers::roundHalfEven(numbers::asNumber(text), 1);
    constexpr qint16 MostDecimals = 3;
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
    JobLocation l;
    l.city = c.cmbbindata(0)->text();
    l.state = c.cmbbindata(1)->text();
    l.outclg = storedFahrenheit(c.fpdopt(10)->text(), unit);
    l.outhtg = storedFahrenheit(c.fpdopt(9)->text(), unit);
    l.summerkw = c.fpccost(0)->text();
    l.winterkw = c.fpccost(16)->text();
    l.hpkw = c.fpccost(11)->text();
    l.natgas = c.fpccost(1)->text();
    l.lpgas = c.fpccost(2)->text();
    l.oil = c.fpccost(3)->text();
    l.watts = c.fpdopt(4)->text();
    l.therm = c.fpdopt(5)->text();
    l.lpgal = c.fpdopt(6)->text();
    l.oilgal = c.fpdopt(7)->text();
    l.date = c.fpddate->text();
    l.custname = c.txtcust(0)->text();
    l.jobnumber = c.txtcust(10)->text();
    l.address1 = c.txtcust(1)->text();
    l.address2 = c.txtcust(2)->text();
    l.custcity = c.txtcust(3)->text();
    l.custstate = c.txtcust(4)->text();
    l.zip = c.txtcust(5)->text();
    l.homeph = c.txtcust(6)->text();
    l.workph = c.txtcust(7)->text();
    l.email = c.txtcust(8)->text();
    l.consultant = c.txtcust(11)->text();
    l.notes = c.txtcust(24)->text();
    l.loss = c.fpdopt(18)->text();
    l.gain = c.fpdopt(19)->text();
    l.cfactor = c.fpdopt(13)->value();
    l.cgfactor = c.fpdopt(20)->value();
    // Whole degrees as the INTEGER columns hold them (Error 6 beyond their range).
    l.startAC = StartTemperatures::fahrenheit(c, StartTemperatures::Cooling);
    l.stophtg = StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
    l.tempunit = c.optTemp(1)->value() ? 1 : 0;
    l.gasunit = chosen(c.optGas, 2);
    l.liquidunit = chosen(c.optLiquid, 1);
    return l;
}

JobSystemRecord JobGathering::system(const MainWindowState& state, int column) {
    JobSystemRecord record;
    for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
        record[field] = state.records.field(field, column);
    return record;
}

engine::StageTables JobGathering::stageTables(const MainWindowState& state, int column) {
    return state.stageTableColumns.at(column == 0 ? 3 : column - 1);
}

std::array<bool, 2> JobGathering::kwShown(const MainWindowControls& c) {
    return {c.vbthp(0)->isPressed(), c.vbthp(1)->isPressed()};
}

QMap<int, QStringList> JobGathering::blowerLists(const MainWindowControls& c) {
    QMap<int, QStringList> lists;
    for (int combo : SystemRecordLayout::FanCombos)
        lists.insert(combo, c.cmbfuel(combo)->items());
    for (const BoxField& b : SystemRecordLayout::BlowerCombos)
        lists.insert(b.box, c.cmbfuel(b.box)->items());
    return lists;
}

JobRoi JobGathering::roi(const MainWindowControls& c, const MainWindowState& state) {
    JobRoi roi;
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
    roi.incomeRate = c.fpdroi(7)->text();
    roi.loanRate = c.fpdroi(8)->text();
    for (int entry = 0; entry < 8; ++entry)
        roi.costs[entry] = state.roiCosts[entry];
    return roi;
}

} // namespace corvalith

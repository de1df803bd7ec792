/*
 * Writes the user's defaults into default.mdb: the two correction factors into its settings table,
 * and the location, rates, heat contents, temperatures and units of the current job into its
 * location table. Both writes edit the first row of their table by its rowid. SaveAsDefault also
 * puts the new factors into the current job, while SetAsDefaultJob only reads the window.
 * Temperatures are converted to Fahrenheit on the way, whatever unit is displayed.
 */
#include "mainwindow/CorrectionFactors.h"

#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "form/AriCheck.h"
#include "form/CostBox.h"
#include "form/DisplayUnit.h"
#include "form/GasUnitOption.h"
#include "form/LiquidUnitOption.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/StartTemperatures.h"
#include "form/StationCombo.h"
#include "form/TemperatureOption.h"

namespace corvalith {

namespace {
const QString DefaultFile = QStringLiteral("default.mdb");

// Each defaults table holds one row; writers edit the first and never add one (3021 if none).
qlonglong firstRowId(Database& db, const QString& table) {
    // The table name is put into the statement as text, since a name cannot be bound as a
    // parameter; pass only fixed names.
    return db.firstRow(QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid LIMIT 1").arg(table))
        .value(0)
        .toLongLong();
}

void editFirstRow(Database& db, const QString& table, const FieldValues& values) {
    const qlonglong id = firstRowId(db, table);
    db.editRows(table, values, QStringLiteral("rowid = ?"), {id});
}

// A design temperature in whole degrees F; an empty box stays empty rather than becoming 32 F.
QVariant fahrenheit(const MainWindowControls& c, int box) {
    if (c.fpdopt(box)->isEmpty())
        return {};
    // With Celsius displayed, a box holding 35 is stored as 95.
    return engine::FromDisplayTemperature(c.fpdopt(box)->value(), 0, DisplayUnit::of(c));
}

QVariant wholeDegrees(const MainWindowControls& c, int box) {
    // As in fahrenheit, an empty box gives an invalid QVariant and so stays distinct from 0
    // degrees.
    if (c.fpdopt(box)->isEmpty())
        return {};
    return qlonglong(StartTemperatures::fahrenheit(c, box));
}

// The order of the list decides which option wins, and 0 stands for none of them being set. For
// the gas unit, Gigajoule is tested first, then CubicFeet; with neither chosen, 0 is stored.
int setIndex(const ControlArray<OptionButton>& options, std::initializer_list<int> order) {
    for (int index : order)
        if (options(index)->value())
            return index;
    return 0;
}
} // namespace

CorrectionFactors::CorrectionFactors(MainWindowControls& controls, MainWindowState& state,
                                     DataFolderDatabases& databases)
    : c(controls), s(state), m_databases(databases) {}

void CorrectionFactors::SaveAsDefault() {
    auto db = m_databases.open(DefaultFile, Database::Mode::ReadWrite);
    // Looked up before any box is changed: if the table has no row, the error leaves the job's
    // factors as they were.
    const qlonglong id = firstRowId(db, QStringLiteral("settings"));
    // The stored number is read from the box's text, while the job's box receives the default
    // box's value.
    const double loss = numbers::asNumber(c.fpdopt(OptBox::DefaultHeatLossCfactor)->text());
    c.fpdopt(OptBox::HeatLossCfactor)->setValue(c.fpdopt(OptBox::DefaultHeatLossCfactor)->value());
    const double gain = numbers::asNumber(c.fpdopt(OptBox::DefaultHeatGainCfactor)->text());
    c.fpdopt(OptBox::HeatGainCfactor)->setValue(c.fpdopt(OptBox::DefaultHeatGainCfactor)->value());
    // The bin cost factor goes back to 1 whenever new factors are taken into the job.
    s.BinCostFactor = 1.0;
    db.editRows(QStringLiteral("settings"),
                {{QStringLiteral("cfactor"), loss}, {QStringLiteral("cgfactor"), gain}},
                QStringLiteral("rowid = ?"), {id});
}

void CorrectionFactors::Close() {
    // Only hides the panel: nothing is saved, and the figures typed into its boxes are not reset.
    c.Frame16->setVisible(false);
}

void CorrectionFactors::SetAsDefaultJob() {
    // The values are gathered before the database is opened. Rates and heat contents go in as the
    // text their boxes show, and the unit choices as numbers. With Celsius displayed, tempunit is
    // stored as 1 although the temperatures beside it are in Fahrenheit, so a reader must convert
    // them for display.
    const FieldValues values = {
        {QStringLiteral("city"), c.cmbbindata(StationCombo::City)->text()},
        {QStringLiteral("state"), c.cmbbindata(StationCombo::State)->text()},
        {QStringLiteral("outclg"), fahrenheit(c, OptBox::CoolingDesign)},
        {QStringLiteral("outhtg"), fahrenheit(c, OptBox::HeatingDesign)},
        {QStringLiteral("summerkw"), c.fpccost(CostBox::SummerElectric)->text()},
        {QStringLiteral("winterkw"), c.fpccost(CostBox::WinterElectric)->text()},
        {QStringLiteral("hpkw"), c.fpccost(CostBox::HeatPumpElectric)->text()},
        {QStringLiteral("natgas"), c.fpccost(CostBox::NaturalGas)->text()},
        {QStringLiteral("lpgas"), c.fpccost(CostBox::Propane)->text()},
        {QStringLiteral("oil"), c.fpccost(CostBox::FuelOil)->text()},
        {QStringLiteral("watts"), c.fpdopt(OptBox::ElectricBtu)->text()},
        {QStringLiteral("therm"), c.fpdopt(OptBox::GasBtu)->text()},
        {QStringLiteral("lpgal"), c.fpdopt(OptBox::PropaneBtu)->text()},
        {QStringLiteral("oilgal"), c.fpdopt(OptBox::OilBtu)->text()},
        {QStringLiteral("arimfg"), c.chkari(AriCheck::ContinuousFanWatts)->value() != 0 ? 1 : 0},
        {QStringLiteral("StartAC"), wholeDegrees(c, StartTemperatures::Cooling)},
        {QStringLiteral("stophtg"), wholeDegrees(c, StartTemperatures::Heating)},
        {QStringLiteral("tempunit"), c.optTemp(TemperatureOption::Celsius)->value() ? 1 : 0},
        {QStringLiteral("gasunit"),
         setIndex(c.optGas, {GasUnitOption::Gigajoule, GasUnitOption::CubicFeet})},
        {QStringLiteral("liquidunit"), c.optLiquid(LiquidUnitOption::Liter)->value() ? 1 : 0},
    };
    auto db = m_databases.open(DefaultFile, Database::Mode::ReadWrite);
    editFirstRow(db, QStringLiteral("location"), values);
}

} // namespace corvalith

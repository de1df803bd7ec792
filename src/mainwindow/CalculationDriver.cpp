/*
 * Works out one system at a time: the inputs come from its record, engine::Existing computes, and
 * the result is kept in m_results before it goes to the state, the grids and either the editor's
 * boxes or the record, depending on whether the system is on screen. A Failed result is written
 * and its warnings are shown before the Error is thrown, so the caller finds the partial figures
 * in place. The systems share one comparison grid, which each calculation lays out again and
 * sizeComparisonGrid fits once at the end.
 */
#include "mainwindow/CalculationDriver.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/BinCalculation.h"
#include "engine/WeatherBins.h"
#include "form/BalancePointText.h"
#include "form/CostBox.h"
#include "form/DataGrid.h"
#include "form/DisplayUnit.h"
#include "form/EngineBoxes.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/GridLayouts.h"
#include "form/JobWideInputs.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/RecordInputs.h"
#include "form/SeerBox.h"
#include "form/SelectionProcedures.h"
#include "form/ShownSystem.h"
#include "form/SystemRecordField.h"
#include "form/SystemRecordLayout.h"
#include "form/UnitOption.h"
#include "mainwindow/ScreenSave.h"
#include "platform/Dialogs.h"

#include <tuple>
#include <utility>

namespace corvalith {

namespace {

engine::BoxValue boxOf(const NumberBox* box) {
    return EngineBoxes::read(box);
}

// Only Warning has a counterpart here; every other engine icon becomes None.
MessageIcon iconOf(engine::MessageIcon icon) {
    return icon == engine::MessageIcon::Warning ? MessageIcon::Warning : MessageIcon::None;
}

// Redraw off while a grid is filled, back on (painting once) however the fill ends.
class RedrawOff {
public:
    explicit RedrawOff(Grid& grid) : m_grid(grid), m_was(grid.redraw()) { grid.setRedraw(false); }
    // Restores the earlier setting instead of turning redraw on, so a grid whose redraw was
    // already off stays quiet until its outer holder ends.
    ~RedrawOff() { m_grid.setRedraw(m_was); }

private:
    Grid& m_grid;
    bool m_was;
};

// The cells of a bin grid's rows, as adding each row's text would give them, added at once.
QList<QStringList> rowsOf(const std::vector<engine::GridRow>& rows) {
    QList<QStringList> cells;
    cells.reserve(qsizetype(rows.size()));
    // The split keeps empty parts, so a blank cell still holds its place: "a", tab, tab, "b" gives
    // three cells and "b" stays in the third column.
    for (const engine::GridRow& row : rows)
        cells.append(row.text().split(QLatin1Char('\t')));
    return cells;
}

} // namespace

CalculationDriver::CalculationDriver(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state) {}

const engine::SystemResult* CalculationDriver::lastResult(SystemSlot system) const {
    // Codes count from 1 and the array from 0, so code 1 is entry 0. The result is null until the
    // system has been worked out, and the pointer leads into m_results, so the next calculation of
    // that system changes what it shows.
    const std::optional<engine::SystemResult>& result = m_results[system.code() - 1];
    return result ? &*result : nullptr;
}

// Takes the ratings, fuels and loads from the boxes on screen, but the stage tables and fuel rates
// from the state of the current system. The two belong together only while the editor shows that
// system. calculate() does not come this way: it builds its inputs from the record.
engine::SystemInputs CalculationDriver::gatherInputs() const {
    engine::SystemInputs in;
    const SystemSlot system = s.currentSystem;
    in.system = system.engineCode();
    in.unit = DisplayUnit::of(c);

    in.unitType = c.cmbfuel(FuelCombo::OutdoorType)->text();
    in.seer = boxOf(c.fpdseer(SeerBox::Seer));
    in.eer = boxOf(c.fpdseer(SeerBox::Eer));
    in.coolingBtuh = boxOf(c.fpdseer(SeerBox::Capacity));
    // The options are tried in this order and the first one set decides; with none set, the source
    // keeps the value SystemInputs starts with.
    if (c.optunit(UnitOption::OutdoorAri)->value())
        in.outdoorSource = engine::OutdoorSource::AriMfgData;
    else if (c.optunit(UnitOption::OutdoorMfg)->value())
        in.outdoorSource = engine::OutdoorSource::MfgData;
    else if (c.optunit(UnitOption::OutdoorManual)->value())
        in.outdoorSource = engine::OutdoorSource::Manual;
    in.heatPumpMode = c.cmbfuel(FuelCombo::HeatPumpMode)->text();
    in.manualCutoffPosition = c.cmbManual->listIndex();
    in.ratings = EngineBoxes::ratings(c);
    // A heat pump is worked out as when it is the system shown, whose Calculate releases both
    // toggles first: its figures never depend on which system is shown or what a pick in
    // another system left the toggles at.
    if (engine::isHeatPumpType(in.unitType))
        in.ratings.low.copTogglePressed = in.ratings.high.copTogglePressed = false;
    in.stageTables = s.stageTables(system);

    in.fuel = c.cmbfuel(FuelCombo::IndoorFuel)->text();
    in.firstStageOutput = boxOf(c.fpdseer(SeerBox::FirstStage));
    in.secondStageOutput = boxOf(c.fpdseer(SeerBox::SecondStage));
    in.afue = boxOf(c.fpdseer(SeerBox::Afue));
    in.modulating = c.fpbMod->value();
    // As with the outdoor source, no option set leaves the starting value.
    if (c.optunit(UnitOption::IndoorGama)->value())
        in.indoorSource = engine::IndoorSource::GamaData;
    else if (c.optunit(UnitOption::IndoorMfg)->value())
        in.indoorSource = engine::IndoorSource::MfgData;
    else if (c.optunit(UnitOption::IndoorManual)->value())
        in.indoorSource = engine::IndoorSource::ManualElectric;

    in.correctedHeatLoss = c.fpdopt(OptBox::HeatLossCorrected)->value();
    in.designHeatLoss = c.fpdopt(OptBox::HeatLoss)->value();
    in.correctedHeatGain = c.fpdopt(OptBox::HeatGainCorrected)->value();
    in.heatingDesignBox = c.fpdopt(OptBox::HeatingDesign)->text();
    in.coolingDesignBox = c.fpdopt(OptBox::CoolingDesign)->text();
    in.startCooling = s.startCoolingTemperature;
    in.startHeating = s.startHeatingTemperature;
    in.binCostFactor = s.BinCostFactor;

    in.rates = s.fuelRates(system);
    in.summerRate = boxOf(c.fpccost(CostBox::SummerElectric));

    // The braces fill BlowerWatts by position, so both calls below must keep the order furnace,
    // heat pump, cooling, continuous.
    const auto watts = [&](int furnace, int heatPump, int cooling, int continuous) {
        return engine::BlowerWatts{c.cmbfuel(furnace)->text(), c.cmbfuel(heatPump)->text(),
                                   c.cmbfuel(cooling)->text(), c.cmbfuel(continuous)->text()};
    };
    using Fc = FuelCombo;
    in.highEfficiency = watts(Fc::FurnaceEcmWatts, Fc::HeatPumpEcmWatts, Fc::CoolingEcmWatts,
                              Fc::ContinuousEcmWatts);
    in.conventional = watts(Fc::FurnaceConventionalWatts, Fc::HeatPumpConventionalWatts,
                            Fc::CoolingConventionalWatts, Fc::ContinuousConventionalWatts);
    // A check box whose index lies outside the flag array is passed over, and a flag without a
    // check box keeps its starting value.
    for (int index : c.chkfan.indexes())
        if (index >= 0 && index < int(in.fanFlags.size()))
            in.fanFlags[index] = c.chkfan(index)->value() != 0;

    // The state counts bins from 1 and the engine's array from 0: bin 1 goes to entry 0. writeBack
    // makes the opposite shift.
    for (int bin = 1; bin <= engine::BinCount; ++bin)
        in.stationHours[bin - 1] = s.binHours[bin];
    return in;
}

void CalculationDriver::Existing() {
    const int column = s.currentSystem.column();
    // calculate() reads the record and not the boxes, so what the user has typed must be stored
    // first. The job-wide inputs are then read after Popbindata, in the same order as the full
    // command.
    ScreenSave(c, s).save(column);
    m_context.main().Popbindata();
    calculate(column, JobWideInputs::of(c, s));
}

void CalculationDriver::calculate(int column, const JobWideInputs& job) {
    const SystemSlot system(column);
    engine::SystemInputs inputs = RecordInputs::of(s.records, column, s.stageTables(system), job);
    // The rates worked out from the record also go into the shared table, so the state holds the
    // ones handed to the engine.
    s.fuelRates(system) = inputs.rates;
    // The pickers reload the outdoor model from the editor: the system is shown for them, and
    // the engine goes on with what they left there.
    const auto reload = [&](engine::StageTables& tables, engine::RatingValues& ratings) {
        // The order matters: the system must be on screen before its outdoor unit is reloaded, and
        // the tables and ratings are read only after the reload has changed them. The shown system
        // may therefore differ after engine::Existing returns, which is why writeBack asks again
        // which one is on screen.
        show(column);
        m_context.selection().ReloadOutdoorUnit();
        tables = s.stageTables(system);
        ratings = EngineBoxes::ratings(c);
    };
    engine::SystemResult result = engine::Existing(inputs, reload);
    // A calculation that stops leaves its system shown with what it had worked out.
    if (result.status == engine::CalculationStatus::Failed)
        show(column);
    // Stored whatever the status, so lastResult also returns refused and failed results.
    m_results[system.code() - 1] = result;
    writeBack(result, column);
    showMessages(result);
    // Comes after the writing and the warnings, because the throw ends this call and the caller's
    // loop over the columns. A Refused result does not throw: its message is shown and the next
    // column still gets its turn.
    if (result.status == engine::CalculationStatus::Failed)
        throw Error(result.errorNumber, result.message, result.errorCause);
    // Reads the result back from m_results, so it must follow the store above. It also needs the
    // comparison grid that writeBack has laid out.
    CalcFurnaceMBTUH(system);
}

void CalculationDriver::show(int column) {
    if (ShownSystem::of(c).column() != column)
        c.optsys(column)->setValue(true);
}

void CalculationDriver::showMessages(const engine::SystemResult& result) {
    for (const engine::EngineMessage& message : result.warnings) {
        // The design-condition warnings hold for every system of the job alike.
        if (message.kind == engine::MessageKind::DesignCondition) {
            // The text itself is the key: the same design warning from four systems appears once,
            // while two different texts both appear. Warnings of other kinds are shown each time.
            if (m_shownOnce.contains(message.text))
                continue;
            m_shownOnce.insert(message.text);
        }
        Dialogs::instance().message(message.text, MessageButtons::Ok, iconOf(message.icon));
    }
    // Only a refusal is reported here; the message of a Failed result travels in the Error that
    // calculate() throws.
    if (result.status == engine::CalculationStatus::Refused)
        Dialogs::instance().message(result.message);
}

void CalculationDriver::writeBack(const engine::SystemResult& result, int column) {
    const SystemSlot system(column);
    const bool refused = result.status == engine::CalculationStatus::Refused;
    // These four are set for every status, refusals included. The two design bins are single
    // values for the whole job, so they hold those of the system worked out last.
    s.runHours(system) = result.runHours;
    s.foundHours(system) = true;
    s.designHeatingBin = result.designHeatingBin;
    s.designCoolingBin = result.designCoolingBin;

    writeCoolingGrid(result, column);
    writeHeatingGrid(result, column);
    // Must come before any comparison figures are written, since it resets the captions, the
    // temperatures and the hidden rows.
    layOutComparisonGrid(result.comparisonFirstShownRow);
    // Only columns from the balance point search are written here. Furnace cost columns wait for
    // CalcFurnaceMBTUH at the end of calculate(), which a Failed result does not reach.
    if (!refused &&
        result.comparison.source == engine::ComparisonColumns::Source::BalancePointSearch)
        writeComparisonColumns(result.comparison);

    // A refusal leaves the stage tables and bin hours in the state as they were.
    if (!refused) {
        s.stageTables(system) = result.stageTables;
        for (int bin = 1; bin <= engine::BinCount; ++bin)
            s.binHours[bin] = result.binHours[bin - 1];
    }
    // The run-hour boxes show the system their tab names, written by the command alone.
    s.binHours[32] = result.coolingHoursEntry;

    // The boxes belong to another system here, so the figures go straight into this one's record
    // and the editor stays untouched.
    if (ShownSystem::of(c).column() != column) {
        writeRecord(result, column);
        return;
    }
    writeShownBoxes(result);
    // The boxes now show the partial figures, but the record is not updated from them here.
    if (result.status == engine::CalculationStatus::Failed)
        return;
    // The editor now shows the system's record, as leaving it would store it; its costs go
    // into the record also while an Open keeps Existing's record from the editor. The balance
    // points go in first as found: the boxes show them rounded to the display unit.
    if (!refused && !(column == 0 && s.JobLoadInProgress()))
        writeBalancePoints(result, column);
    ScreenSave(c, s).save(column);
    for (const BoxField& b : SystemRecordLayout::CostBoxes)
        s.records.setField(b.field, column, c.fpccost(b.box)->text());
}

// The costs, and the ratings as the engine completed them.
void CalculationDriver::writeShownBoxes(const engine::SystemResult& result) {
    const bool refused = result.status == engine::CalculationStatus::Refused;
    // A refusal leaves the rating boxes as the user filled them, while the costs below are still
    // written.
    if (!refused)
        EngineBoxes::writeRatings(c, result.ratings);
    const engine::AnnualCosts& k = result.costs;
    const std::pair<int, double> boxes[] = {{CostBox::AnnualCooling, k.cooling},
                                            {CostBox::EcmFurnace, k.ecmFurnace},
                                            {CostBox::EcmCooling, k.ecmCooling},
                                            {CostBox::EcmContinuous, k.ecmContinuous},
                                            {CostBox::ConventionalFurnace, k.convFurnace},
                                            {CostBox::ConventionalCooling, k.convCooling},
                                            {CostBox::ConventionalContinuous, k.convContinuous}};
    for (const auto& [index, value] : boxes)
        c.fpccost(index)->setValue(value);
    // The heating cost box is written only by a calculation that reached its end.
    if (result.status == engine::CalculationStatus::Done || refused)
        c.fpccost(CostBox::AnnualHeating)->setValue(k.heating);
}

// What the editor would have stored of a system it showed with these results: its ratings in
// the boxes' texts (the balance points in °F) and its costs. An Open keeps Existing's stored
// ratings, as its save of the editor does.
void CalculationDriver::writeRecord(const engine::SystemResult& result, int column) {
    using F = SystemRecordField;
    const auto set = [&](int field, const QString& text) {
        s.records.setField(field, column, text);
    };
    // An empty rating is stored as empty text and not as "0", so a value nobody entered stays
    // distinct from a real zero.
    const auto text = [](const engine::BoxValue& box) {
        return box.isEmpty() ? QString() : numbers::plainText(box.value);
    };
    const bool refused = result.status == engine::CalculationStatus::Refused;
    // When this is skipped, by a refusal or for column 0 during an Open, the record keeps its
    // ratings and balance points and only the costs below change.
    if (!refused && !(column == 0 && s.JobLoadInProgress())) {
        const engine::RatingValues& r = result.ratings;
        const std::pair<int, const engine::BoxValue*> ratings[] = {
            {F::lowCap17, &r.low.capacity17},   {F::lowCap47, &r.low.capacity47},
            {F::lowKw17, &r.low.kw17},          {F::lowKw47, &r.low.kw47},
            {F::L17cop, &r.low.cop17},          {F::L47cop, &r.low.cop47},
            {F::highCap17, &r.high.capacity17}, {F::highCap47, &r.high.capacity47},
            {F::highKw17, &r.high.kw17},        {F::highKw47, &r.high.kw47},
            {F::H17cop, &r.high.cop17},         {F::H47cop, &r.high.cop47}};
        for (const auto& [field, box] : ratings)
            set(field, text(*box));
        writeBalancePoints(result, column);
    }
    // The heating cost needs no status test here, unlike in writeShownBoxes: calculate() puts a
    // Failed system on screen first, so its result goes to the boxes instead.
    const engine::AnnualCosts& k = result.costs;
    const std::pair<int, double> costs[] = {
        {F::htgcost, k.heating},           {F::clgcost, k.cooling},
        {F::ecmCostFurn, k.ecmFurnace},    {F::ecmCostCool, k.ecmCooling},
        {F::ecmCostCont, k.ecmContinuous}, {F::convCostFurn, k.convFurnace},
        {F::convCostCool, k.convCooling},  {F::convCostCont, k.convContinuous}};
    for (const auto& [field, value] : costs)
        set(field, numbers::plainText(value));
}

// The balance points in whole °F: those the calculation found, else the record's own while the
// ratings show them (a calculation that did not reach the search keeps them).
void CalculationDriver::writeBalancePoints(const engine::SystemResult& result, int column) {
    using F = SystemRecordField;
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // The tuples hold references into the result, not copies, so they serve only while it lives.
    const std::tuple<int, const engine::BoxValue&, const std::optional<qint16>&> points[] = {
        {F::TBP, result.ratings.thermalBalancePoint, result.thermalBalanceDegree},
        {F::EBP, result.ratings.economicBalancePoint, result.economicBalanceDegree}};
    for (const auto& [field, box, degree] : points) {
        // The found degree is preferred because the display loses precision: 31 °F shown as a
        // whole degree is -1 °C, which converts back to about 30 °F. Without a found degree the
        // record's present text is passed on instead.
        const QString kept = degree ? QString::number(*degree) : s.records.field(field, column);
        s.records.setField(field, column, BalancePointText::fahrenheit(box.text, kept, unit));
    }
}

// Each system has its own cooling grid, picked by column, so filling one leaves the others' rows
// alone.
void CalculationDriver::writeCoolingGrid(const engine::SystemResult& result, int column) {
    Grid& grid = *c.vsfdata(DataGrid::Cooling[column]);
    RedrawOff quiet(grid);
    GridLayouts::coolingBins(grid);
    grid.addRows(rowsOf(result.coolingRows));
    // Replaces the heading in row 0 of column 6 only when the engine supplies one; otherwise the
    // layout's heading stays.
    if (!result.coolingEfficiencyCaption.isEmpty())
        grid.setText(0, 6, result.coolingEfficiencyCaption);
}

void CalculationDriver::writeHeatingGrid(const engine::SystemResult& result, int column) {
    Grid& grid = *c.vsfdata(DataGrid::Heating[column]);
    // Held until the method returns, so the layout and the new rows are painted together.
    RedrawOff quiet(grid);
    GridLayouts::heatingBins(grid);
    grid.addRows(rowsOf(result.heatingRows));
}

// The comparison grid keeps the other systems' columns: its layout is set again, not cleared.
void CalculationDriver::layOutComparisonGrid(int firstShownRow) {
    Grid& grid = *c.vsfdata(DataGrid::Comparison);
    RedrawOff quiet(grid);
    // Row 0 holds the captions and rows 1 to 65 stand for one °F each. The 16 columns are the
    // temperature, four groups of three starting at 1, 5, 9 and 13, and the blank separators 4, 8
    // and 12.
    grid.setRows(66);
    grid.setCols(16);
    for (int col = 0; col <= 2; ++col)
        grid.setColWidth(col, 1500);
    static const char* captions[] = {"Temp.", "E HP Cost",  "E Furnace Cost",  "E HP COP",
                                     "",      "S1 HP Cost", "S1 Furnace Cost", "S1 HP COP",
                                     "",      "S2 HP Cost", "S2 Furnace Cost", "S2 HP COP",
                                     "",      "S3 HP Cost", "S3 Furnace Cost", "S3 HP COP"};
    for (int col = 0; col < 16; ++col)
        grid.setText(0, col, QString::fromLatin1(captions[col]));
    // Tells sizeComparisonGrid that there is a new layout to fit.
    m_comparisonLaidOut = true;
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // The row number stays in °F and only its text follows the display unit: row 50 reads "50.0"
    // in Fahrenheit and "10.0" in Celsius.
    for (int n = 1; n <= 65; ++n)
        grid.setText(n, 0,
                     QString::number(engine::ToDisplayTemperature(double(n), 1, unit), 'f', 1));
    // A first shown row of 20 hides rows 1 to 19; 1 or less hides none. Rows are shared by all
    // systems, so the last calculation decides what is visible, and rows hidden by an earlier one
    // can come back.
    for (int row = 1; row <= 65; ++row)
        grid.setRowHidden(row, row < firstShownRow);
}

void CalculationDriver::sizeComparisonGrid() {
    // Reads the flag and clears it in one step: four calculated systems lead to a single sizing,
    // and another call without a new layout does nothing.
    if (!std::exchange(m_comparisonLaidOut, false))
        return;
    Grid& grid = *c.vsfdata(DataGrid::Comparison);
    RedrawOff quiet(grid);
    grid.autoSize(0, 15);
    // Set after the automatic sizing, which covers these separator columns too and would otherwise
    // decide their width.
    for (int col : {4, 8, 12})
        grid.setColWidth(col, 100);
}

void CalculationDriver::writeComparisonColumns(const engine::ComparisonColumns& columns) {
    Grid& grid = *c.vsfdata(DataGrid::Comparison);
    RedrawOff quiet(grid);
    const int b = columns.baseColumn;
    const bool furnaceOnly = columns.source == engine::ComparisonColumns::Source::FurnaceCost;
    // The temperature in °F is both the index into the engine's rows and the grid row, so entry 0
    // is not read.
    for (int t = 1; t <= 65; ++t) {
        const engine::ComparisonRow& row = columns.rows[t];
        if (furnaceOnly) {
            // A row without a furnace cost keeps the temperature text from the layout and whatever
            // its cost cells held.
            if (!row.hasFurnace)
                continue;
            grid.setText(t, 0, row.temperatureText());
            // The heat pump cost and COP cells are emptied as well as hidden below, so an earlier
            // calculation's figures do not remain in the rows priced here.
            grid.setText(t, b, QString());
            grid.setText(t, b + 1, row.furnaceCostText());
            grid.setText(t, b + 2, QString());
        } else if (row.hasHeatPump) {
            grid.setText(t, b, row.heatPumpCostText());
            grid.setText(t, b + 1, row.furnaceCostText());
            grid.setText(t, b + 2, row.copText());
        }
    }
    // Set in both directions: a furnace-only result hides the heat pump cost and COP columns, and
    // a later heat pump result for the same system shows them again.
    grid.setColHidden(b, furnaceOnly);
    grid.setColHidden(b + 2, furnaceOnly);
}

void CalculationDriver::CalcFurnaceMBTUH(SystemSlot system) {
    const engine::SystemResult* result = lastResult(system);
    // Does nothing for a system without a result or with columns from another source; those of the
    // balance point search were already written by writeBack.
    if (!result || result->comparison.source != engine::ComparisonColumns::Source::FurnaceCost)
        return;
    writeComparisonColumns(result->comparison);
}

} // namespace corvalith

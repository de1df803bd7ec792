#include "mainwindow/CalculationDriver.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/BinCalculation.h"
#include "engine/WeatherBins.h"
#include "form/CostBox.h"
#include "form/DisplayUnit.h"
#include "form/EngineBoxes.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/GridLayouts.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/SeerBox.h"
#include "form/SelectionProcedures.h"
#include "form/UnitOption.h"
#include "platform/Dialogs.h"

#include <utility>

namespace corvalith {

namespace {

engine::BoxValue boxOf(const NumberBox* box) {
    return EngineBoxes::read(box);
}

// The design-condition warnings hold for every system of the job alike.
bool isDesignConditionWarning(const QString& text) {
    return text.startsWith(QLatin1String("The cooling design temperature of ")) ||
           text.startsWith(QLatin1String("The heating design temperature of "));
}

MessageIcon iconOf(engine::MessageIcon icon) {
    return icon == engine::MessageIcon::Warning ? MessageIcon::Warning : MessageIcon::None;
}

// Redraw off while a grid is filled, back on (painting once) however the fill ends.
class RedrawOff {
public:
    explicit RedrawOff(Grid& grid) : m_grid(grid), m_was(grid.redraw()) { grid.setRedraw(false); }
    ~RedrawOff() { m_grid.setRedraw(m_was); }

private:
    Grid& m_grid;
    bool m_was;
};

} // namespace

CalculationDriver::CalculationDriver(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state) {}

int CalculationDriver::shownColumn() const {
    for (int column = 0; column <= 2; ++column)
        if (c.optsys(column)->value())
            return column;
    return 3;
}

const engine::SystemResult* CalculationDriver::lastResult(int code) const {
    if (code < 1 || code > 4 || !m_results[code - 1])
        return nullptr;
    return &*m_results[code - 1];
}

engine::SystemInputs CalculationDriver::gatherInputs() const {
    engine::SystemInputs in;
    const int code = s.currentSystemCode;
    in.system = static_cast<engine::SystemCode>(code);
    in.unit = DisplayUnit::of(c);

    in.unitType = c.cmbfuel(FuelCombo::OutdoorType)->text();
    in.seer = boxOf(c.fpdseer(SeerBox::Seer));
    in.eer = boxOf(c.fpdseer(SeerBox::Eer));
    in.coolingBtuh = boxOf(c.fpdseer(SeerBox::Capacity));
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
    in.stageTables = s.stageTableColumns.at(code - 1);

    in.fuel = c.cmbfuel(FuelCombo::IndoorFuel)->text();
    in.firstStageOutput = boxOf(c.fpdseer(SeerBox::FirstStage));
    in.secondStageOutput = boxOf(c.fpdseer(SeerBox::SecondStage));
    in.afue = boxOf(c.fpdseer(SeerBox::Afue));
    in.modulating = c.fpbMod->value();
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

    in.rates = s.fuelRateColumns.at(code - 1);
    in.summerRate = boxOf(c.fpccost(CostBox::SummerElectric));

    const auto watts = [&](int furnace, int heatPump, int cooling, int continuous) {
        return engine::BlowerWatts{c.cmbfuel(furnace)->text(), c.cmbfuel(heatPump)->text(),
                                   c.cmbfuel(cooling)->text(), c.cmbfuel(continuous)->text()};
    };
    in.highEfficiency = watts(20, 3, 21, 22);
    in.conventional = watts(25, 1, 24, 23);
    for (int index : c.chkfan.indexes())
        if (index >= 0 && index < int(in.fanFlags.size()))
            in.fanFlags[index] = c.chkfan(index)->value() != 0;

    for (int bin = 1; bin <= engine::BinCount; ++bin)
        in.stationHours[bin - 1] = s.binHours[bin];
    return in;
}

void CalculationDriver::Existing() {
    const int code = s.currentSystemCode;
    if (code < 1 || code > 4)
        throw Error(ErrorNumber::SubscriptOutOfRange,
                    QStringLiteral("Subscript out of range: no current system"));
    // The previous calculation folded the cold bins; the station's own hours are wanted.
    m_context.main().Popbindata();
    // The pickers reload the outdoor model into the window; the engine goes on with what they
    // left there.
    const auto reload = [&](engine::StageTables& tables, engine::RatingValues& ratings) {
        m_context.selection().ReloadOutdoorUnit();
        tables = s.stageTables(code);
        ratings = EngineBoxes::ratings(c);
    };
    engine::SystemResult result = engine::Existing(gatherInputs(), reload);
    m_results[code - 1] = result;
    writeBack(result);
    showMessages(result);
    if (result.status == engine::CalculationStatus::Failed)
        throw Error(result.errorNumber, result.message);
}

void CalculationDriver::showMessages(const engine::SystemResult& result) {
    for (const engine::EngineMessage& message : result.warnings) {
        if (isDesignConditionWarning(message.text)) {
            if (m_shownOnce.contains(message.text))
                continue;
            m_shownOnce.insert(message.text);
        }
        Dialogs::instance().message(message.text, MessageButtons::Ok, iconOf(message.icon));
    }
    if (result.status == engine::CalculationStatus::Refused)
        Dialogs::instance().message(result.message);
}

void CalculationDriver::writeBack(const engine::SystemResult& result) {
    const int code = s.currentSystemCode;
    const bool refused = result.status == engine::CalculationStatus::Refused;
    s.runHours(code) = result.runHours;
    s.runHoursFound[code - 1] = true;
    s.designHeatingBin = result.designHeatingBin;
    s.designCoolingBin = result.designCoolingBin;

    writeCoolingGrid(result);
    writeHeatingGrid(result);
    layOutComparisonGrid(result.comparisonFirstShownRow);
    // The system's columns hold what its own calculation gives, never an earlier system's.
    emptyComparisonColumns(result.comparison.baseColumn);
    if (!refused &&
        result.comparison.source == engine::ComparisonColumns::Source::BalancePointSearch)
        writeComparisonColumns(result.comparison);

    if (!refused) {
        s.stageTables(code) = result.stageTables;
        EngineBoxes::writeRatings(c, result.ratings);
        for (int bin = 1; bin <= engine::BinCount; ++bin)
            s.binHours[bin] = result.binHours[bin - 1];
    }
    // The run-hour boxes show the system their tab names, written by the command alone.
    s.binHours[32] = result.coolingHoursEntry;

    const engine::AnnualCosts& k = result.costs;
    const std::pair<int, double> boxes[] = {
        {17, k.cooling},     {21, k.ecmFurnace},  {22, k.ecmCooling},    {23, k.ecmContinuous},
        {24, k.convFurnace}, {25, k.convCooling}, {26, k.convContinuous}};
    for (const auto& [index, value] : boxes)
        c.fpccost(index)->setValue(value);
    // The heating cost box is written only by a calculation that reached its end.
    if (result.status == engine::CalculationStatus::Done || refused)
        c.fpccost(CostBox::AnnualHeating)->setValue(k.heating);
}

void CalculationDriver::writeCoolingGrid(const engine::SystemResult& result) {
    static const int grids[] = {2, 3, 4, 5};
    Grid& grid = *c.vsfdata(grids[shownColumn()]);
    RedrawOff quiet(grid);
    GridLayouts::coolingBins(grid);
    for (const engine::GridRow& row : result.coolingRows)
        grid.addItem(row.text());
    if (!result.coolingEfficiencyCaption.isEmpty())
        grid.setText(0, 6, result.coolingEfficiencyCaption);
}

void CalculationDriver::writeHeatingGrid(const engine::SystemResult& result) {
    static const int grids[] = {9, 6, 7, 8};
    Grid& grid = *c.vsfdata(grids[shownColumn()]);
    RedrawOff quiet(grid);
    GridLayouts::heatingBins(grid);
    for (const engine::GridRow& row : result.heatingRows)
        grid.addItem(row.text());
}

// The comparison grid keeps the other systems' columns: its layout is set again, not cleared.
void CalculationDriver::layOutComparisonGrid(int firstShownRow) {
    Grid& grid = *c.vsfdata(10);
    RedrawOff quiet(grid);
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
    m_comparisonLaidOut = true;
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    for (int n = 1; n <= 65; ++n)
        grid.setText(n, 0,
                     QString::number(engine::ToDisplayTemperature(double(n), 1, unit), 'f', 1));
    for (int row = 1; row <= 65; ++row)
        grid.setRowHidden(row, row < firstShownRow);
}

void CalculationDriver::sizeComparisonGrid() {
    if (!std::exchange(m_comparisonLaidOut, false))
        return;
    Grid& grid = *c.vsfdata(10);
    RedrawOff quiet(grid);
    grid.autoSize(0, 15);
    for (int col : {4, 8, 12})
        grid.setColWidth(col, 100);
}

void CalculationDriver::writeComparisonColumns(const engine::ComparisonColumns& columns) {
    Grid& grid = *c.vsfdata(10);
    RedrawOff quiet(grid);
    const int b = columns.baseColumn;
    const bool furnaceOnly = columns.source == engine::ComparisonColumns::Source::FurnaceCost;
    for (int t = 1; t <= 65; ++t) {
        const engine::ComparisonRow& row = columns.rows[t];
        if (furnaceOnly) {
            if (!row.hasFurnace)
                continue;
            grid.setText(t, 0, row.temperatureText());
            grid.setText(t, b, QString());
            grid.setText(t, b + 1, row.furnaceCostText());
            grid.setText(t, b + 2, QString());
        } else if (row.hasHeatPump) {
            grid.setText(t, b, row.heatPumpCostText());
            grid.setText(t, b + 1, row.furnaceCostText());
            grid.setText(t, b + 2, row.copText());
        }
    }
    grid.setColHidden(b, furnaceOnly);
    grid.setColHidden(b + 2, furnaceOnly);
}

void CalculationDriver::emptyComparisonColumns(int b) {
    Grid& grid = *c.vsfdata(10);
    RedrawOff quiet(grid);
    for (int t = 1; t <= 65; ++t)
        for (int col = b; col <= b + 2; ++col)
            grid.setText(t, col, QString());
    grid.setColHidden(b, false);
    grid.setColHidden(b + 2, false);
}

void CalculationDriver::CalcFurnaceMBTUH() {
    const engine::SystemResult* result = lastResult(s.currentSystemCode);
    if (!result || result->comparison.source != engine::ComparisonColumns::Source::FurnaceCost)
        return;
    writeComparisonColumns(result->comparison);
}

} // namespace corvalith

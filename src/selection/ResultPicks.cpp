#include "selection/ResultPicks.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/RebateCriteriaBox.h"
#include "form/SearchResultGrid.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "form/SelectionProcedures.h"
#include "form/UnitOption.h"
#include "selection/FurnaceFigures.h"
#include "selection/HeatPumpControls.h"
#include "selection/PickedUnitLists.h"
#include "selection/RecordField.h"
#include "selection/RecordSteps.h"

#include <QScopeGuard>
#include <optional>

namespace corvalith {

namespace {

constexpr int EfficiencyTab = 0;
constexpr int RebateTab = 1;

// A search type: its option, the kind code of its rebate programs and its outdoor unit type.
struct SearchType {
    int option;
    const char* code;
    const char* type;
};
constexpr SearchType SearchTypes[] = {
    {SearchTypeOption::AirConditioner, "AC", "Air Conditioner"},
    {SearchTypeOption::HeatPump, "HP", "Air to Air Heat Pump"},
    {SearchTypeOption::GeoOpen, "GeoO", "Ground Water Geothermal/Open Loop"},
    {SearchTypeOption::GeoClosed, "GeoC", "Ground Loop Geothermal/Closed Loop"}};

// The outdoor unit type of a search type, by its option or by the kind code of the program.
std::optional<QString> typeOf(const MainWindowControls& c) {
    const int tab = c.SSTab4->currentTab();
    if (tab == EfficiencyTab) {
        for (const SearchType& each : SearchTypes)
            if (c.opttype(each.option)->value())
                return QLatin1String(each.type);
        return std::nullopt;
    }
    if (tab == RebateTab) {
        const QString code = c.txtShow(RebateCriteriaBox::OutdoorKind)->text();
        for (const SearchType& each : SearchTypes)
            if (code == QLatin1String(each.code))
                return QLatin1String(each.type);
    }
    return std::nullopt;
}

} // namespace

ResultPicks::ResultPicks(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state), m_queries(context.databases) {}

void ResultPicks::vsflexunitClick(int index) {
    const Grid& grid = *c.vsflexunit(index);
    const int row = grid.row();
    // A caption is never taken as a model.
    if (row < 1 || row >= grid.rows())
        return;
    if (index == SearchResultGrid::Outdoor)
        outdoor(grid, row);
    else if (index == SearchResultGrid::Indoor)
        furnace(grid, row);
}

void ResultPicks::outdoor(const Grid& grid, int row) {
    c.cmbfuel(FuelCombo::OutdoorModel)->clear();
    c.cmbfuel(FuelCombo::IndoorCoil)->clear();
    const std::optional<QString> type = typeOf(c);
    if (!type)
        return;
    const bool efficiencies = c.SSTab4->currentTab() == EfficiencyTab;
    const QString maker =
        c.cmbfuel(efficiencies ? FuelCombo::OutdoorSearchMaker : FuelCombo::OutdoorRebateMaker)
            ->text();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(*type);
    c.cmbfuel(FuelCombo::OutdoorModel)->setText(grid.text(row, 0));
    c.cmbfuel(FuelCombo::OutdoorMaker)->setText(maker);
    c.cmbfuel(FuelCombo::IndoorCoil)->setText(grid.text(row, 1));
    c.optunit(UnitOption::OutdoorAri)->setValue(true);
    PickedUnitLists(c, m_context.databases).outdoor();
    m_context.selection().ExistingCase11();
}

void ResultPicks::furnace(const Grid& grid, int row) {
    c.cmbfuel(FuelCombo::IndoorMaker)->clear();
    c.cmbfuel(FuelCombo::IndoorModel)->clear();
    c.optunit(UnitOption::IndoorGama)->setValue(true);
    RecordSteps boxes(c, s);
    const QString model = grid.text(row, 0);
    c.cmbfuel(FuelCombo::IndoorModel)->setText(model);
    boxes.write(SeerBox::Afue, grid.text(row, 1));
    boxes.write(SeerBox::GamaRef, grid.text(row, 3));
    boxes.write(SeerBox::FirstStage, grid.text(row, 4));
    boxes.write(SeerBox::SecondStage, grid.text(row, 5));
    const bool efficiencies = c.SSTab5->currentTab() == EfficiencyTab;
    const QString maker =
        c.cmbfuel(efficiencies ? FuelCombo::IndoorSearchMaker : FuelCombo::IndoorRebateMaker)
            ->text();
    const QString fuel =
        c.cmbfuel(efficiencies ? FuelCombo::IndoorSearchFuel : FuelCombo::IndoorRebateFuel)->text();
    gamaFigures(maker, model);
    c.cmbfuel(FuelCombo::IndoorMaker)->setText(maker);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(fuel);
    // A geothermal unit's furnace is never "None": the next type event would make it an
    // electric one with the boxes of none, so the picked furnace is loaded as that one now.
    HeatPumpControls(m_context).electricForGeothermal();
    PickedUnitLists(c, m_context.databases).furnace();
    m_context.selection().ExistingCase14();
}

// The tier and the blower motor of the GAMA record, the motor pressed by the program.
void ResultPicks::gamaFigures(const QString& maker, const QString& model) {
    const std::optional<Row> record = m_queries.record(FurnaceSource::Gama, maker, model);
    if (!record)
        return;
    const RecordField f(*record, "furn");
    RecordSteps(c, s).write(SeerBox::Tier,
                            FurnaceFigures::afueTier(f.numberOrZero(QStringLiteral("afue"))));
    const QString eae = f.formatted(QStringLiteral("eae"));
    const QString ef = f.formatted(QStringLiteral("ef"));
    const ProgramWrite byProgram(s, ProgramWrite::Reason::FanTypeChoice);
    m_context.main().vbtoptClick(FurnaceFigures::GAMAIsVar(eae, ef) ? OptButton::HighEfficiencyMotor
                                                                    : OptButton::ConventionalMotor);
}

} // namespace corvalith

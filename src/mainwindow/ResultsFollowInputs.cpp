#include "mainwindow/ResultsFollowInputs.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "form/ShownResults.h"
#include "form/StartTemperatures.h"
#include "form/SystemRecordLayout.h"
#include "mainwindow/ScreenSave.h"

#include "form/SystemRecordField.h"
#include <algorithm>
#include <iterator>

namespace corvalith {

namespace {
using L = SystemRecordLayout;

constexpr int DesignTemperatureBoxes[] = {OptBox::HeatingDesign, OptBox::CoolingDesign};
constexpr int NumberBoxes[] = {OptBox::ElectricBtu, OptBox::GasBtu,          OptBox::PropaneBtu,
                               OptBox::OilBtu,      OptBox::HeatLossCfactor, OptBox::HeatLoss,
                               OptBox::HeatGain,    OptBox::HeatGainCfactor};
constexpr int PriceBoxes[] = {CostBox::SummerElectric,   CostBox::NaturalGas,
                              CostBox::Propane,          CostBox::FuelOil,
                              CostBox::HeatPumpElectric, CostBox::WinterElectric};
constexpr int StationCombos[] = {0, 1};
// What the comparisons read besides the systems' costs: the income and loan rates, the
// figures asked for, and each comparison's Compare tick, systems and installation costs as
// the tab's handlers store them (the tab shows one comparison at a time).
constexpr int InstallationBoxes[] = {CostBox::InstallationFrom, CostBox::InstallationTo};
constexpr int RateBoxes[] = {RoiBox::IncomeRate, RoiBox::LoanRate};
constexpr int FigureChecks[] = {DataCheck::Roi, DataCheck::Payback, DataCheck::IncomeInterest,
                                DataCheck::LoanInterest};
// "A/C", "Heating" and "Continuous Fan": what the operating costs compared take in.
constexpr int CostPartChecks[] = {DataCheck::RoiCooling, DataCheck::RoiHeating, DataCheck::RoiFan};
constexpr int ComparisonInputRows[] = {5, 6, 7, 8, 9};
constexpr int EmptiedCostBoxes[] = {CostBox::AnnualHeating, CostBox::AnnualCooling};
// Figures of a record, not inputs: the costs and the reference numbers.
constexpr int ReferenceFields[] = {SystemRecordField::ariRef, SystemRecordField::gamaRef,
                                   SystemRecordField::tier};

bool isResultField(int field) {
    for (const BoxField& b : L::CostBoxes)
        if (b.field == field)
            return true;
    return std::find(std::begin(ReferenceFields), std::end(ReferenceFields), field) !=
           std::end(ReferenceFields);
}
} // namespace

ResultsFollowInputs::ResultsFollowInputs(const FormContext& context) : m_context(context) {
    MainWindowControls& c = context.controls;
    const auto watch = [this](auto* control, auto signal) {
        QObject::connect(control, signal, this, [this] { inputChanged(); });
    };
    for (int box : DesignTemperatureBoxes)
        watch(c.fpdopt(box), &NumberBox::changed);
    for (int box : {StartTemperatures::Cooling, StartTemperatures::Heating})
        watch(c.fpdopt(box), &NumberBox::changed);
    for (int box : NumberBoxes)
        watch(c.fpdopt(box), &NumberBox::changed);
    for (int box : PriceBoxes)
        watch(c.fpccost(box), &NumberBox::changed);
    for (int combo : StationCombos) {
        watch(c.cmbbindata(combo), &ComboBox::changed);
        watch(c.cmbbindata(combo), &ComboBox::clicked);
    }
    for (int flag : c.chkfan.indexes())
        watch(c.chkfan(flag), &CheckBox::clicked);
    // The system editor.
    for (int box : c.fpdseer.indexes())
        watch(c.fpdseer(box), &NumberBox::changed);
    for (int combo : c.cmbfuel.indexes()) {
        watch(c.cmbfuel(combo), &ComboBox::changed);
        watch(c.cmbfuel(combo), &ComboBox::clicked);
    }
    for (int option : c.optunit.indexes())
        watch(c.optunit(option), &OptionButton::clicked);
    watch(c.chkari(0), &CheckBox::clicked);
    watch(c.chkHPKW, &CheckBox::clicked);
    watch(c.fpbMod, &YesNoBox::changed);
    watch(c.cmbManual, &ComboBox::changed);
    watch(c.cmbManual, &ComboBox::clicked);
    // The equipment handlers empty the shown system's heating and cooling costs on a pick,
    // the same item picked again too.
    for (int box : EmptiedCostBoxes)
        QObject::connect(c.fpccost(box), &NumberBox::changed, this,
                         [this, box] { costEmptied(box); });
    for (int toggle : c.vbthp.indexes())
        watch(c.vbthp(toggle), &CommandButton::clicked);
    // The "ROI" tab.
    for (int box : InstallationBoxes)
        watch(c.fpccost(box), &NumberBox::changed);
    for (int box : RateBoxes)
        watch(c.fpdroi(box), &NumberBox::changed);
    for (int check : FigureChecks)
        watch(c.chkdata(check), &CheckBox::clicked);
    for (int check : CostPartChecks)
        watch(c.chkdata(check), &CheckBox::clicked);
    watch(c.chkdata(DataCheck::Compare), &CheckBox::clicked);
    for (int side : c.cmbcpr.indexes())
        watch(c.cmbcpr(side), &ComboBox::clicked);
}

void ResultsFollowInputs::calculationStarts() {
    m_shown = false;
    m_comparisonsShown = false;
}

void ResultsFollowInputs::calculationDone() {
    m_calculated = inputs();
    m_shown = true;
    comparisonsDone();
}

void ResultsFollowInputs::comparisonsDone() {
    m_compared = comparisonInputs();
    m_comparisonsShown = true;
}

// A slot switch writes the chosen system's record into the editor before it names that
// system shown: until then the editor is neither system's.
bool ResultsFollowInputs::restoring() const {
    const MainWindowState& s = m_context.state;
    const int column = s.currentSystemColumn;
    return s.SystemLoadInProgress || s.JobLoadInProgress == 1 || s.TemperatureUnitSwitching ||
           column < 0 || column > 3 || !m_context.controls.optsys(column)->value();
}

void ResultsFollowInputs::unitSwitched() {
    inputChanged();
}

// Left half empty, the shown system would store the rest of its costs into its record, and
// the totals and comparisons would take them: every result goes with these.
void ResultsFollowInputs::costEmptied(int box) {
    if (!m_shown || restoring() || !m_context.controls.fpccost(box)->isEmpty())
        return;
    m_shown = false;
    m_comparisonsShown = false;
    ShownResults(m_context).clear();
}

void ResultsFollowInputs::inputChanged() {
    if ((!m_shown && !m_comparisonsShown) || restoring())
        return;
    if (m_shown && inputs() != m_calculated) {
        m_shown = false;
        m_comparisonsShown = false;
        ShownResults(m_context).clear();
        return;
    }
    if (m_comparisonsShown && comparisonInputs() != m_compared) {
        m_comparisonsShown = false;
        ShownResults(m_context).clearComparisonResults();
    }
}

QStringList ResultsFollowInputs::inputs() const {
    const MainWindowControls& c = m_context.controls;
    const MainWindowState& s = m_context.state;
    QStringList values;
    for (int combo : StationCombos)
        values << c.cmbbindata(combo)->text();
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    for (int box : DesignTemperatureBoxes)
        values << numbers::plainText(
            engine::FromDisplayTemperature(c.fpdopt(box)->text(), 0, unit));
    for (int box : {StartTemperatures::Cooling, StartTemperatures::Heating})
        values << QString::number(StartTemperatures::fahrenheit(c, box));
    for (int box : NumberBoxes)
        values << c.fpdopt(box)->text();
    for (int box : PriceBoxes)
        values << c.fpccost(box)->text();
    for (int flag : c.chkfan.indexes())
        values << QString::number(c.chkfan(flag)->value());

    SystemRecordTable records = s.records;
    ScreenSave::store(c, records, s.currentSystemColumn);
    for (int column = 0; column < 4; ++column) {
        for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
            if (!isResultField(field))
                values << records.field(field, column);
        for (const engine::StageTable* table :
             {&s.stageTableColumns[column].highCapacity, &s.stageTableColumns[column].highPower,
              &s.stageTableColumns[column].lowCapacity, &s.stageTableColumns[column].lowPower})
            values << QStringList(table->cells.begin(), table->cells.end());
    }
    return values;
}

QStringList ResultsFollowInputs::comparisonInputs() const {
    const MainWindowControls& c = m_context.controls;
    const MainWindowState& s = m_context.state;
    QStringList values;
    for (int box : RateBoxes)
        values << c.fpdroi(box)->text();
    for (int check : FigureChecks)
        values << QString::number(c.chkdata(check)->value());
    for (int check : CostPartChecks)
        values << QString::number(c.chkdata(check)->value());
    for (int comparison = 1; comparison <= ComparisonTable::ComparisonCount; ++comparison)
        for (int row : ComparisonInputRows)
            values << s.comparisons.cell(row, comparison);
    return values;
}

} // namespace corvalith

#include "mainwindow/ResultsFollowInputs.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/JobWideInputs.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/RecordInputs.h"
#include "form/RoiBox.h"
#include "form/ShownResults.h"
#include "form/ShownSystem.h"
#include "form/StationCombo.h"
#include "form/SystemInputsEntries.h"
#include "form/SystemRecordField.h"
#include "mainwindow/ScreenSave.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace corvalith {

namespace {

// What the comparisons read besides the systems' costs: the income and loan rates, the
// figures asked for, the cost parts compared, and each comparison's Compare tick, systems and
// installation costs as the tab's handlers store them (the tab shows one at a time).
constexpr int RateBoxes[] = {RoiBox::IncomeRate, RoiBox::LoanRate};
constexpr int FigureChecks[] = {
    DataCheck::Roi,          DataCheck::Payback,    DataCheck::IncomeInterest,
    DataCheck::LoanInterest, DataCheck::RoiCooling, DataCheck::RoiHeating,
    DataCheck::RoiFan};
constexpr int ComparisonInputRows[] = {5, 6, 7, 8, 9};
constexpr int EmptiedCostBoxes[] = {CostBox::AnnualHeating, CostBox::AnnualCooling};

// A temperature box's text in °F, so that showing the other unit changes no input.
QString fahrenheitText(const QString& text, engine::TemperatureUnit unit) {
    return text.isEmpty() ? text
                          : numbers::plainText(engine::FromDisplayTemperature(text, 0, unit));
}
} // namespace

ResultsFollowInputs::ResultsFollowInputs(const FormContext& context) : m_context(context) {}

// Every input control of the window: whichever a change comes from, the snapshots tell
// whether it changed what the calculation or the comparisons read.
void ResultsFollowInputs::watch(QWidget& window) {
    const auto watchAll = [&](auto* type, auto... changes) {
        using Control = std::remove_pointer_t<decltype(type)>;
        for (Control* control : window.findChildren<Control*>())
            (QObject::connect(control, changes, this, [this] { inputChanged(); }), ...);
    };
    watchAll(static_cast<NumberBox*>(nullptr), &NumberBox::changed);
    watchAll(static_cast<ComboBox*>(nullptr), &ComboBox::changed, &ComboBox::clicked);
    watchAll(static_cast<CheckBox*>(nullptr), &CheckBox::clicked);
    watchAll(static_cast<OptionButton*>(nullptr), &OptionButton::clicked);
    watchAll(static_cast<YesNoBox*>(nullptr), &YesNoBox::changed);
    // A command is no input; a two-state button is (the COP toggles).
    for (CommandButton* button : window.findChildren<CommandButton*>())
        if (button->isTwoState())
            QObject::connect(button, &CommandButton::clicked, this, [this] { inputChanged(); });
    // The equipment handlers empty the shown system's heating and cooling costs on a pick,
    // the same item picked again too.
    MainWindowControls& c = m_context.controls;
    for (int box : EmptiedCostBoxes)
        QObject::connect(c.fpccost(box), &NumberBox::changed, this,
                         [this, box] { costEmptied(box); });
}

void ResultsFollowInputs::calculationStarts() {
    m_shown = false;
    m_comparisonsShown = false;
}

void ResultsFollowInputs::calculationDone() {
    m_calculated = inputs();
    m_shown = true;
    m_costsEmptiedUnseen = false;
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
    return s.SystemLoadInProgress() || ProgramWrite::active(s, ProgramWrite::Reason::JobLoad) ||
           ProgramWrite::active(s, ProgramWrite::Reason::UnitSwitch) ||
           ShownSystem::option(m_context.controls) != s.currentSystem;
}

void ResultsFollowInputs::inputsRewritten() {
    if (restoring())
        return;
    if (std::exchange(m_costsEmptiedUnseen, false) && m_shown && shownCostEmpty()) {
        clearAll();
        return;
    }
    inputChanged();
}

bool ResultsFollowInputs::shownCostEmpty() const {
    return std::any_of(std::begin(EmptiedCostBoxes), std::end(EmptiedCostBoxes),
                       [this](int box) { return m_context.controls.fpccost(box)->isEmpty(); });
}

// Left half empty, the shown system would store the rest of its costs into its record, and
// the totals and comparisons would take them: every result goes with these. A restore also
// writes them back from the record, so one emptied meanwhile counts once the rewrite is done.
void ResultsFollowInputs::costEmptied(int box) {
    if (!m_shown || !m_context.controls.fpccost(box)->isEmpty())
        return;
    if (restoring()) {
        m_costsEmptiedUnseen = true;
        return;
    }
    clearAll();
}

void ResultsFollowInputs::clearAll() {
    m_shown = false;
    m_comparisonsShown = false;
    ShownResults(m_context).clear();
}

void ResultsFollowInputs::inputChanged() {
    if ((!m_shown && !m_comparisonsShown) || restoring())
        return;
    if (m_shown && inputs() != m_calculated) {
        clearAll();
        return;
    }
    if (m_comparisonsShown && comparisonInputs() != m_compared) {
        m_comparisonsShown = false;
        ShownResults(m_context).clearComparisonResults();
    }
}

// Each system's engine inputs from its record, the shown one's as leaving it would store the
// editor, in °F whatever the unit shown.
QStringList ResultsFollowInputs::inputs() const {
    const MainWindowControls& c = m_context.controls;
    const MainWindowState& s = m_context.state;
    JobWideInputs job = JobWideInputs::of(c, s);
    job.heatingDesignBox = fahrenheitText(job.heatingDesignBox, job.unit);
    job.coolingDesignBox = fahrenheitText(job.coolingDesignBox, job.unit);
    job.unit = engine::TemperatureUnit::Fahrenheit;
    SystemRecordTable records = s.records;
    ScreenSave::store(c, records, s.currentSystem.column());
    // The job-wide inputs whole: the job summary keeps every price and content with the
    // figures, whether or not a system reads it.
    QStringList values{c.cmbbindata(StationCombo::City)->text(),
                       c.cmbbindata(StationCombo::State)->text()};
    for (double value : {job.winterElectric, job.heatPumpElectric, job.naturalGas, job.propane,
                         job.fuelOil, job.electricBtu, job.gasBtu, job.propaneBtu, job.oilBtu,
                         job.designHeatLoss, job.correctedHeatLoss, job.correctedHeatGain})
        values << numbers::plainText(value);
    values << job.summerRate.text << job.heatingDesignBox << job.coolingDesignBox;
    for (int column = 0; column < 4; ++column) {
        const engine::SystemInputs in =
            RecordInputs::of(records, column, s.stageTables(SystemSlot(column)), job);
        for (const SystemInputsEntries::Entry& entry : SystemInputsEntries::of(in))
            values << entry.second;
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
    for (int comparison = 1; comparison <= ComparisonTable::ComparisonCount; ++comparison)
        for (int row : ComparisonInputRows)
            values << s.comparisons.cell(row, comparison);
    return values;
}

} // namespace corvalith

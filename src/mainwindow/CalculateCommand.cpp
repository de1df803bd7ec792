/*
 * Checks the inputs, has the CalculationDriver work out columns 0 to 3 in order, then brings back
 * the system shown at the start and sets off the comparisons and the summary. The editor is saved
 * before the first column because the driver reads its inputs from the records.
 * ResultsFollowInputs is told when the calculation starts and when it ends, including an end by
 * Error.
 */
#include "mainwindow/CalculateCommand.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "engine/Temperatures.h"
#include "form/ComparisonOption.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/JobWideInputs.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/RecordInputs.h"
#include "form/ResultButton.h"
#include "form/RunHourDisplay.h"
#include "form/SelectionProcedures.h"
#include "form/ShownSystem.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/JobInputsCheck.h"
#include "mainwindow/ResultsFollowInputs.h"
#include "mainwindow/ScreenSave.h"
#include "platform/Dialogs.h"

namespace corvalith {

CalculateCommand::CalculateCommand(const FormContext& context, CalculationDriver& driver)
    : m_context(context), c(context.controls), s(context.state), m_driver(driver),
      m_results(std::make_unique<ResultsFollowInputs>(context)) {}

// Defined here, where ResultsFollowInputs is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
CalculateCommand::~CalculateCommand() = default;

bool CalculateCommand::run() {
    // One filled continuous watts box is enough; only two empty ones refuse the command.
    if (c.cmbfuel(FuelCombo::ContinuousConventionalWatts)->text().isEmpty() &&
        c.cmbfuel(FuelCombo::ContinuousEcmWatts)->text().isEmpty()) {
        Dialogs::instance().message(QStringLiteral("Please select Indoor Fan Type"));
        return false;
    }
    if (!JobInputsCheck(m_context).passes())
        return false;
    try {
        m_results->calculationStarts();
        calculateAll();
        m_results->calculationDone();
        return true;
    } catch (const Error& error) {
        // The systems worked out before the stop show their figures: they too go with the
        // next change.
        showRunHours();
        m_results->calculationDone();
        showFailure(error);
        return true;
    }
}

void CalculateCommand::comparisonsCalculated() {
    m_results->comparisonsDone();
}

void CalculateCommand::jobShown() {
    m_results->calculationDone();
}

void CalculateCommand::watchInputs(QWidget& window) {
    m_results->watch(window);
}

void CalculateCommand::inputsRewritten() {
    m_results->inputsRewritten();
}

// Every system from its record, the shown one's editor stored into it first; the window shows
// another system only where the calculation needs it (CalculationDriver::calculate) and comes
// back to the system shown.
void CalculateCommand::calculateAll() {
    m_driver.beginCommand();
    // Remembered before the loop, since working out a column can switch the system shown.
    const SystemSlot shown = ShownSystem::of(c);
    ScreenSave(c, s).save(shown.column());
    m_context.main().Popbindata();
    // Read once, after Popbindata, so all four columns are worked out with the same job-wide
    // values.
    const JobWideInputs job = JobWideInputs::of(c, s);
    try {
        for (int column = 0; column <= 3; ++column) {
            m_driver.calculate(column, job);
            showRunHours();
        }
    } catch (...) {
        // The systems before the stop have laid out the comparison grid, so it is sized here too;
        // the rethrow leaves the message to run().
        m_driver.sizeComparisonGrid();
        throw;
    }
    m_driver.sizeComparisonGrid();
    if (ShownSystem::of(c) != shown)
        c.optsys(shown.column())->setValue(true);

    using O = ComparisonOption;
    for (int option = O::First; option < O::Count; ++option)
        c.optcomp(option)->setValue(false);
    // First is set again at the end, so it is the option last chosen when the Calculate result
    // button is clicked.
    for (int option : {O::First, O::Second, O::Third, O::First})
        c.optcomp(option)->setValue(true);
    c.vbt1(ResultButton::Calculate)->click();
    m_context.selection().RefreshSystemSummary();
}

// The shown system alone.
void CalculateCommand::CalcClick() {
    // Existing takes its column from the current system in the state, so that must be set first.
    ShownSystem::makeCurrent(c, s);
    m_driver.Existing();
    showRunHours();
}

void CalculateCommand::fillFuelRates(SystemSlot system) {
    engine::FuelRates& rates = s.fuelRates(system);
    // The column's present rates go in as the last argument, and the answer then replaces them.
    rates = RecordInputs::rates(c.cmbfuel(FuelCombo::IndoorFuel)->text(), c.chkHPKW->value() != 0,
                                JobWideInputs::of(c, s), rates);
}

void CalculateCommand::showRunHours() {
    RunHourDisplay::show(c, s);
}

void CalculateCommand::showFailure(const Error& error) {
    if (error.number() == int(ErrorNumber::DivisionByZero)) {
        // The cause the calculation names decides the text: only a furnace output of 0 is
        // reported as one.
        if (error.cause() == ErrorCause::FurnaceOutput)
            Dialogs::instance().message(
                QStringLiteral("BTU Output of Furnace must be greater than 0"));
        else
            Dialogs::instance().message(error.description());
        return;
    }
    Dialogs::instance().message(QStringLiteral("Error # ") + QString::number(error.number()) +
                                    QStringLiteral(" - Please report Error number if problem "
                                                   "continues."),
                                MessageButtons::Ok, MessageIcon::Critical);
}

} // namespace corvalith

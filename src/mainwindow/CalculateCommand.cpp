#include "mainwindow/CalculateCommand.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "engine/Temperatures.h"
#include "form/CostBox.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/RunHourDisplay.h"
#include "form/SelectionProcedures.h"
#include "form/SystemRecordLayout.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/JobInputsCheck.h"
#include "mainwindow/ResultsFollowInputs.h"
#include "platform/Dialogs.h"

namespace corvalith {

namespace {

const QString FurnaceOutputCause = QStringLiteral("the furnace output is 0");

// A stored °F balance point in the display unit; an empty field stays an empty box.
QString displayTemperature(const QString& field, engine::TemperatureUnit unit) {
    if (field.isEmpty())
        return field;
    return numbers::plainText(engine::ToDisplayTemperature(field, 0, unit));
}

} // namespace

CalculateCommand::CalculateCommand(const FormContext& context, CalculationDriver& driver)
    : m_context(context), c(context.controls), s(context.state), m_driver(driver),
      m_results(std::make_unique<ResultsFollowInputs>(context)) {}

CalculateCommand::~CalculateCommand() = default;

bool CalculateCommand::run() {
    if (c.cmbfuel(FuelCombo::ContinuousConventionalWatts)->text().isEmpty() &&
        c.cmbfuel(FuelCombo::ContinuousEcmWatts)->text().isEmpty()) {
        Dialogs::instance().message(QStringLiteral("Please select Indoor Fan Type"));
        return false;
    }
    if (!JobInputsCheck(m_context).passes())
        return false;
    const bool loading = s.SystemLoadInProgress;
    try {
        m_results->calculationStarts();
        calculateAll();
        m_results->calculationDone();
        return true;
    } catch (const Error& error) {
        s.SystemLoadInProgress = loading;
        // The systems worked out before the stop show their figures: they too go with the
        // next change.
        showRunHours();
        m_results->calculationDone();
        showFailure(error);
        return false;
    }
}

void CalculateCommand::comparisonsCalculated() {
    m_results->comparisonsDone();
}

void CalculateCommand::jobShown() {
    m_results->calculationDone();
}

void CalculateCommand::unitSwitched() {
    m_results->unitSwitched();
}

void CalculateCommand::calculateAll() {
    m_driver.beginCommand();
    int remembered = 0;
    for (int column = 1; column <= 3; ++column)
        if (c.optsys(column)->value()) {
            remembered = column;
            break;
        }

    // Through System I first, so that choosing Existing is a change even when it is shown.
    selectSystem(1);
    selectSystem(0);
    try {
        for (int column = 0; column <= 3; ++column) {
            if (column > 0)
                selectSystem(column);
            CalcClick();
            m_driver.CalcFurnaceMBTUH();
        }
    } catch (...) {
        m_driver.sizeComparisonGrid();
        throw;
    }
    m_driver.sizeComparisonGrid();
    selectSystem(1);
    selectSystem(remembered);

    for (int option = 0; option <= 2; ++option)
        c.optcomp(option)->setValue(false);
    for (int option : {0, 1, 2, 0})
        c.optcomp(option)->setValue(true);
    c.vbt1(0)->click();
    m_context.selection().RefreshSystemSummary();
}

void CalculateCommand::selectSystem(int column) {
    c.optsys(column)->setValue(true);
}

void CalculateCommand::CalcClick() {
    int code = 4;
    for (int column = 1; column <= 3; ++column)
        if (c.optsys(column)->value()) {
            code = column;
            break;
        }
    s.currentSystemCode = code;
    s.currentSystemColumn = SystemRecordLayout::columnOf(code);
    fillFuelRates(code);
    CalcSystems();
    m_driver.Existing();
    SystemData();
    showRunHours();
}

void CalculateCommand::fillFuelRates(int code) {
    engine::FuelRates& rates = s.fuelRates(code);
    const double electric = c.chkHPKW->value() ? c.fpccost(CostBox::HeatPumpElectric)->value()
                                               : c.fpccost(CostBox::WinterElectric)->value();
    const QString fuel = c.cmbfuel(FuelCombo::IndoorFuel)->text();
    if (fuel == engine::names::Electric) {
        rates.price = electric;
        rates.btuPerUnit = c.fpdopt(OptBox::ElectricBtu)->value();
    } else if (fuel == engine::names::NatGas) {
        rates.price = c.fpccost(CostBox::NaturalGas)->value();
        rates.btuPerUnit = c.fpdopt(OptBox::GasBtu)->value();
    } else if (fuel == engine::names::LpGas) {
        rates.price = c.fpccost(CostBox::Propane)->value();
        rates.btuPerUnit = c.fpdopt(OptBox::PropaneBtu)->value();
    } else if (fuel == engine::names::FuelOil) {
        rates.price = c.fpccost(CostBox::FuelOil)->value();
        rates.btuPerUnit = c.fpdopt(OptBox::OilBtu)->value();
    }
    rates.electricRate = electric;
}

void CalculateCommand::CalcSystems() {
    int column = -1;
    for (int index = 0; index <= 3; ++index)
        if (c.optsys(index)->value()) {
            column = index;
            break;
        }
    if (column < 0)
        return;
    using L = SystemRecordLayout;
    const ProgramWrite restoring(s, ProgramWrite::Reason::SystemRestore);
    c.Frame1->setCaption(L::caption(column));
    const SavedPickLists& lists = s.pickLists.at(column);
    for (int combo : L::PickCombos) {
        c.cmbfuel(combo)->clear();
        c.cmbfuel(combo)->addItems(lists.of(combo));
    }
    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto wholeNumber = [&](int n) { return numbers::toInteger(numbers::asNumber(field(n))); };
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    for (int n = L::FirstCombo; n <= L::LastCombo; ++n)
        c.cmbfuel(n)->setText(field(n));
    c.cmbfuel(L::ModeCombo)->setText(field(L::ModeField));
    c.chkari(0)->setValue(wholeNumber(L::AriFanWattsField));
    const auto box = [&](const BoxField& b) { c.fpdseer(b.box)->setText(field(b.field)); };
    const auto temperature = [&](const BoxField& b) {
        c.fpdseer(b.box)->setText(displayTemperature(field(b.field), unit));
    };
    box(L::SecondStageBox);
    temperature(L::ThermalBalanceBox);
    for (const BoxField& b : L::FurnaceBoxes)
        box(b);
    box(L::HspfBox);
    c.fpbMod->setValue(wholeNumber(L::ModulatingField));
    box(L::CapacityBox);
    box(L::EerBox);
    for (const BoxField& b : L::StageBoxes)
        box(b);
    for (int i = 0; i < L::SourceCount; ++i)
        c.optunit(L::FirstSource + i)
            ->setValue(field(L::SourceFields + i) == QLatin1String("True"));
    for (const BoxField& b : L::CostBoxes)
        c.fpccost(b.box)->setText(field(b.field));
    box(L::SecondStageKwBox);
    for (const BoxField& b : L::CopBoxes)
        box(b);
    temperature(L::EconomicBalanceBox);
    s.currentSystemColumn = column;
    s.currentSystemCode = L::codeOf(column);
}

void CalculateCommand::SystemData() {
    const int column = s.currentSystemColumn;
    if (column < 0 || column > 3)
        return;
    for (const BoxField& b : SystemRecordLayout::CostBoxes)
        s.records.setField(b.field, column, c.fpccost(b.box)->text());
}

void CalculateCommand::showRunHours() {
    RunHourDisplay::show(c, s);
}

void CalculateCommand::showFailure(const Error& error) {
    if (error.number() == int(ErrorNumber::DivisionByZero)) {
        // The cause the calculation names decides the text: only a furnace output of 0 is
        // reported as one.
        if (error.description().contains(FurnaceOutputCause))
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

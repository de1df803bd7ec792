#include "mainwindow/CalculateCommand.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "engine/Temperatures.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/DisplayUnit.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowProcedures.h"
#include "mainwindow/MainWindowState.h"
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

CalculateCommand::CalculateCommand(MainWindowControls& controls, MainWindowState& state,
                                   MainWindowProcedures& procedures, CalculationDriver& driver)
    : c(controls), s(state), m_procedures(procedures), m_driver(driver) {}

bool CalculateCommand::run() {
    if (c.cmbfuel(23)->text().isEmpty() && c.cmbfuel(22)->text().isEmpty()) {
        Dialogs::instance().message(QStringLiteral("Please select Indoor Fan Type"));
        return false;
    }
    const bool loading = s.SystemLoadInProgress;
    try {
        calculateAll();
        return true;
    } catch (const Error& error) {
        s.SystemLoadInProgress = loading;
        showFailure(error);
        return false;
    }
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
    for (int column = 0; column <= 3; ++column) {
        if (column > 0)
            selectSystem(column);
        CalcClick();
        m_driver.CalcFurnaceMBTUH();
    }
    selectSystem(1);
    selectSystem(remembered);

    for (int option = 0; option <= 2; ++option)
        c.optcomp(option)->setValue(false);
    for (int option : {0, 1, 2, 0})
        c.optcomp(option)->setValue(true);
    c.vbt1(0)->click();
    m_procedures.RefreshSystemSummary();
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
    s.currentSystemColumn = code == 4 ? 0 : code;
    fillFuelRates(code);
    CalcSystems();
    m_driver.Existing();
    SystemData();
    showRunHours();
}

void CalculateCommand::fillFuelRates(int code) {
    engine::FuelRates& rates = s.fuelRates(code);
    const double electric = c.chkHPKW->value() ? c.fpccost(11)->value() : c.fpccost(16)->value();
    const QString fuel = c.cmbfuel(7)->text();
    if (fuel == engine::names::Electric) {
        rates.price = electric;
        rates.btuPerUnit = c.fpdopt(4)->value();
    } else if (fuel == engine::names::NatGas) {
        rates.price = c.fpccost(1)->value();
        rates.btuPerUnit = c.fpdopt(5)->value();
    } else if (fuel == engine::names::LpGas) {
        rates.price = c.fpccost(2)->value();
        rates.btuPerUnit = c.fpdopt(6)->value();
    } else if (fuel == engine::names::FuelOil) {
        rates.price = c.fpccost(3)->value();
        rates.btuPerUnit = c.fpdopt(7)->value();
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
    static const char* captions[] = {"Existing System", "System I", "System II", "System III"};
    c.Frame1->setCaption(QString::fromLatin1(captions[column]));

    const SavedPickLists& lists = s.pickLists.at(column);
    const std::pair<int, const QStringList*> pickers[] = {{10, &lists.outdoorMakers},
                                                          {9, &lists.outdoorModels},
                                                          {11, &lists.coils},
                                                          {15, &lists.indoorMakers},
                                                          {14, &lists.indoorModels}};
    for (const auto& [index, items] : pickers) {
        c.cmbfuel(index)->clear();
        c.cmbfuel(index)->addItems(*items);
    }

    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto wholeNumber = [&](int n) { return numbers::toInteger(numbers::asNumber(field(n))); };
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    for (int n = 7; n <= 25; ++n)
        c.cmbfuel(n)->setText(field(n));
    c.cmbfuel(4)->setText(field(4));
    c.chkari(0)->setValue(wholeNumber(3));

    const auto box = [&](int index, int n) { c.fpdseer(index)->setText(field(n)); };
    box(8, 26);
    c.fpdseer(9)->setText(displayTemperature(field(27), unit));
    box(21, 28);
    box(22, 29);
    box(23, 30);
    box(25, 31);
    box(28, 78);
    c.fpbMod->setValue(wholeNumber(79));
    box(1, 64);
    box(2, 72);
    const int stages[] = {31, 35, 37, 39, 40, 42, 43, 44};
    for (int i = 0; i < 8; ++i)
        box(stages[i], 32 + i);

    for (int i = 0; i < 6; ++i)
        c.optunit(8 + i)->setValue(field(42 + i) == QLatin1String("True"));
    const int costs[] = {15, 17, 21, 22, 23, 24, 25, 26};
    for (int i = 0; i < 8; ++i)
        c.fpccost(costs[i])->setText(field(48 + i));

    box(0, 57);
    box(26, 59);
    box(45, 60);
    box(46, 61);
    box(47, 62);
    c.fpdseer(41)->setText(displayTemperature(field(63), unit));

    s.currentSystemColumn = column;
    s.currentSystemCode = column == 0 ? 4 : column;
}

void CalculateCommand::SystemData() {
    const int column = s.currentSystemColumn;
    if (column < 0 || column > 3)
        return;
    const int costs[] = {15, 17, 21, 22, 23, 24, 25, 26};
    for (int i = 0; i < 8; ++i)
        s.records.setField(48 + i, column, c.fpccost(costs[i])->text());
}

void CalculateCommand::showRunHours() {
    const int tab = c.gridTab->currentTab();
    const int code = tab == 0 ? 4 : tab == 1 ? 1 : tab == 2 ? 2 : 3;
    const engine::RunHours& hours = s.runHours(code);
    c.fpdopt(2)->setValue(hours.cooling);
    c.fpdopt(3)->setValue(hours.furnace);
    c.fpdopt(12)->setValue(hours.heatPump);
    c.fpdopt(8)->setValue(hours.continuousFan());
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

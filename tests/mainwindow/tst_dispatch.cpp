// The command buttons' dispatch: the preamble's fuel rate column, warning and COP toggles, the
// epilogue's snapshot and DoInit, and the messages of a failing command.
#include "BodyFixture.h"
#include "core/Error.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "mainwindow/CommandDispatch.h"

#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace corvalith;

namespace {

// A dispatch on a loaded body whose other actions are the test's.
struct DispatchFixture {
    // The dispatch is built after load(), from parts of the loaded body. The recorded calls are
    // emptied first, so a DoInit made while loading does not count towards the tests' totals. The
    // lambda keeps this pointer, so the fixture must not be moved.
    DispatchFixture() {
        loaded = f.load();
        f.calls = {};
        dispatch = std::make_unique<CommandDispatch>(
            f.body().context(), f.body().screenSave(),
            CommandDispatch::Actions{f.body().calculateCommand(), f.body().copyPaste(),
                                     [](int index) { return index == 7; },
                                     [this](int index) {
                                         ++actionsRun;
                                         // With no action set, the command counts as having
                                         // succeeded, which lets the epilogue run.
                                         return action ? action(index) : true;
                                     }});
    }
    BodyFixture f;
    // A failed QVERIFY in the constructor would leave only the constructor, not the test, so the
    // result is kept for the tests to check.
    bool loaded = false;
    qsizetype doInit() const { return f.calls.count(QStringLiteral("DoInit")); }
    // Declared after the body fixture and therefore destroyed before it, as it was built from the
    // body's parts.
    std::unique_ptr<CommandDispatch> dispatch;
    std::function<bool(int)> action;
    int actionsRun = 0;
};

const QString Warning = QStringLiteral("Warning: Your heat pump electrical rate is 0 cents!");

} // namespace

class DispatchTest : public QObject {
    Q_OBJECT
private slots:
    void fuelRateColumn_data();
    void fuelRateColumn();
    void heatPumpRateWarningThenTheCommandRuns();
    void copToggles_data();
    void copToggles();
    void epilogueSavesIntoTheSystemShownAtTheEnd();
    void loadingCommandSavesNothingButRunsDoInit();
    void failureMessages_data();
    void failureMessages();
    void refusedCalculateSkipsTheEpilogue();
    void unreachableButtonsDoNothing();
};

void DispatchTest::fuelRateColumn_data() {
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<bool>("useHpRate");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("btu");
    QTest::addColumn<double>("electric");
    // Sentinels -1 and -2 stand for entries left as they were.
    for (bool hp : {true, false}) {
        // The two rates differ so that the electric column shows which box was read: 0.11 for the
        // heat pump rate, 0.16 for the winter rate.
        const double rate = hp ? 0.11 : 0.16;
        const char* tick = hp ? " HP rate" : " winter rate";
        QTest::addRow("Electric%s", tick) << "Electric" << hp << rate << 3400.0 << rate;
        QTest::addRow("Nat. Gas%s", tick) << "Nat. Gas" << hp << 1.1 << 99000.0 << rate;
        QTest::addRow("LP Gas%s", tick) << "LP Gas" << hp << 2.2 << 91000.0 << rate;
        QTest::addRow("Fuel Oil%s", tick) << "Fuel Oil" << hp << 3.3 << 139000.0 << rate;
        // Without a priced fuel the first two entries keep their sentinels, but the electric rate
        // is still written.
        QTest::addRow("None%s", tick) << "None" << hp << -1.0 << -2.0 << rate;
        QTest::addRow("empty%s", tick) << "" << hp << -1.0 << -2.0 << rate;
    }
}

// Gives each fuel its own price and heat content, so a mix-up between boxes shows in the result.
// "LP Gas" with the box ticked must turn {-1, -2, -3} into {2.2, 91000, 0.11}; "None" without the
// tick gives {-1, -2, 0.16}.
void DispatchTest::fuelRateColumn() {
    QFETCH(QString, fuel);
    QFETCH(bool, useHpRate);
    QFETCH(double, price);
    QFETCH(double, btu);
    QFETCH(double, electric);
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    auto& s = d.f.s();
    // Selected before the boxes are filled, because the column written is that of the system shown
    // and a later switch could change the entries.
    c.optsys(SystemOption::SystemII)->setValue(true);
    c.fpccost(CostBox::NaturalGas)->setValue(1.1);
    c.fpccost(CostBox::Propane)->setValue(2.2);
    c.fpccost(CostBox::FuelOil)->setValue(3.3);
    c.fpccost(CostBox::HeatPumpElectric)->setValue(0.11);
    c.fpccost(CostBox::WinterElectric)->setValue(0.16);
    c.fpdopt(OptBox::ElectricBtu)->setValue(3400);
    c.fpdopt(OptBox::GasBtu)->setValue(99000);
    c.fpdopt(OptBox::PropaneBtu)->setValue(91000);
    c.fpdopt(OptBox::OilBtu)->setValue(139000);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(fuel);
    c.chkHPKW->setValue(useHpRate);
    // Negative values cannot be mistaken for a price or rate of this test, so an entry that was
    // not written can be told from one that was.
    s.fuelRates(SystemSlot::SystemII) = {-1, -2, -3};
    s.fuelRates(SystemSlot::Existing) = {-1, -2, -3};
    // This button stands in for an ordinary command: it reaches the test's action, as actionsRun
    // confirms, and so passes through both preamble and epilogue.
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    QCOMPARE(s.currentSystem.code(), 2);
    QCOMPARE(s.fuelRates(SystemSlot::SystemII).price, price);
    QCOMPARE(s.fuelRates(SystemSlot::SystemII).btuPerUnit, btu);
    QCOMPARE(s.fuelRates(SystemSlot::SystemII).electricRate, electric);
    // Only the shown system's column.
    QCOMPARE(s.fuelRates(SystemSlot::Existing).electricRate, -3.0);
    QCOMPARE(d.actionsRun, 1);
}

// The warning needs two things at once, a ticked box and a rate of 0. It only informs: the action
// and DoInit still run once.
void DispatchTest::heatPumpRateWarningThenTheCommandRuns() {
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    c.chkHPKW->setValue(1);
    c.fpccost(CostBox::HeatPumpElectric)->setValue(0);
    d.f.world.dialogs().expectMessage(Warning);
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    QCOMPARE(d.f.world.dialogs().prompts().size(), 1);
    QCOMPARE(d.f.world.dialogs().prompts().first().icon, MessageIcon::Warning);
    QCOMPARE(d.actionsRun, 1);
    QCOMPARE(d.doInit(), 1);

    // A rate above 0, or the box not ticked: no warning.
    c.fpccost(CostBox::HeatPumpElectric)->setValue(0.1);
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    // Now the other half of the condition: the rate is 0 again, but the box is not ticked.
    c.fpccost(CostBox::HeatPumpElectric)->setValue(0);
    c.chkHPKW->setValue(0);
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    // The prompts add up over the whole test, so 1 means that the two later clicks showed none.
    QCOMPARE(d.f.world.dialogs().prompts().size(), 1);
}

void DispatchTest::copToggles_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("released");
    QTest::newRow("heat pump") << "Air to Air Heat Pump" << true;
    QTest::newRow("closed loop") << "Ground Loop Geothermal/Closed Loop" << true;
    QTest::newRow("open loop") << "Ground Water Geothermal/Open Loop" << true;
    QTest::newRow("air conditioner") << "Air Conditioner" << false;
    QTest::newRow("none") << "None" << false;
}

// Heat pump types, both geothermal loops included, release the two toggles; an air conditioner or
// "None" leaves them pressed.
void DispatchTest::copToggles() {
    QFETCH(QString, type);
    QFETCH(bool, released);
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(type);
    // Both start pressed, since a release could not be seen on a button that was already up.
    c.vbthp(0)->setPressed(true);
    c.vbthp(1)->setPressed(true);
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    QCOMPARE(c.vbthp(0)->isPressed(), !released);
    QCOMPARE(c.vbthp(1)->isPressed(), !released);
}

void DispatchTest::epilogueSavesIntoTheSystemShownAtTheEnd() {
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    auto& s = d.f.s();
    c.optsys(SystemOption::SystemI)->setValue(true);
    const QString system1Seer = s.records.field(31, 1);
    // Seeded in the record so that it differs from the 3.75 put in the box later. If the snapshot
    // took field 59 along, "2.5" would be lost.
    s.records.setField(59, 3, QStringLiteral("2.5"));
    // Captures locals by reference, which holds because the dispatch runs the action before this
    // test returns.
    d.action = [&](int) {
        c.optsys(SystemOption::SystemIII)->setValue(true);
        c.fpdseer(SeerBox::Seer)->setValue(42);
        c.fpdseer(SeerBox::LowCop17)->setValue(3.75); // field 59: not part of the snapshot
        c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("LP Gas"));
        return true;
    };
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    QCOMPARE(s.records.field(31, 3), QStringLiteral("42"));
    QCOMPARE(s.records.field(7, 3), QStringLiteral("LP Gas"));
    QCOMPARE(s.records.field(59, 3), QStringLiteral("2.5"));
    QCOMPARE(s.records.field(31, 1), system1Seer);
    QCOMPARE(d.doInit(), 1);
}

// While a system load is in progress the boxes may not match the record, so the epilogue leaves
// the table alone; DoInit is not tied to that and still runs.
void DispatchTest::loadingCommandSavesNothingButRunsDoInit() {
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    auto& s = d.f.s();
    const SystemRecordTable before = s.records;
    // Marks a load as in progress until the end of the test. The last check makes sure the
    // dispatch does not end a load that it did not begin.
    const ProgramWrite loading(s, ProgramWrite::Reason::SystemLoad);
    // An edit that would reach field 31 if the snapshot were taken, so equal tables prove that it
    // was skipped.
    c.fpdseer(SeerBox::Seer)->setValue(42);
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    QCOMPARE(s.records, before);
    QCOMPARE(d.doInit(), 1);
    QVERIFY(s.SystemLoadInProgress());
}

// The cause, not the description, picks the furnace message: error 11 gives it under both wordings
// when the cause is FurnaceOutput, while error 11 with an unnamed cause shows its own description.
// Errors 3061 and 13 fall to the general text with the number filled in and the critical icon.
void DispatchTest::failureMessages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<ErrorCause>("cause");
    QTest::addColumn<bool>("loadingBefore");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("duplicate key") << 3022 << "duplicate" << ErrorCause::Unnamed << false
                                   << "Duplicate CFM entered!" << int(MessageIcon::None);
    QTest::newRow("furnace output 0")
        << 11 << "Division by zero: the furnace output is 0" << ErrorCause::FurnaceOutput << false
        << "BTU Output of Furnace must be greater than 0" << int(MessageIcon::None);
    QTest::newRow("furnace output 0, told in other words")
        << 11 << "Division by zero" << ErrorCause::FurnaceOutput << false
        << "BTU Output of Furnace must be greater than 0" << int(MessageIcon::None);
    QTest::newRow("another input 0")
        << 11 << "Division by zero: the SEER is 0" << ErrorCause::Unnamed << false
        << "Division by zero: the SEER is 0" << int(MessageIcon::None);
    QTest::newRow("other error")
        << 3061 << "Too few parameters" << ErrorCause::Unnamed << false
        << "Error # 3061 - Please report Error number if problem continues."
        << int(MessageIcon::Critical);
    QTest::newRow("inside a job open")
        << 13 << "Type mismatch" << ErrorCause::Unnamed << true
        << "Error # 13 - Please report Error number if problem continues."
        << int(MessageIcon::Critical);
}

// Throws from inside the action and checks what is left behind: one message with the right icon,
// an unchanged record table, no DoInit and the load state as it was before the command.
void DispatchTest::failureMessages() {
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(ErrorCause, cause);
    QFETCH(bool, loadingBefore);
    QFETCH(QString, message);
    QFETCH(int, icon);
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    auto& s = d.f.s();
    const SystemRecordTable before = s.records;
    // Optional so that the outer load exists in just one row, yet lives to the end of the test
    // instead of the end of the if.
    std::optional<ProgramWrite> outer;
    if (loadingBefore)
        outer.emplace(s, ProgramWrite::Reason::SystemLoad);
    // The return type must be written out: a body that only throws would be deduced as void, which
    // does not fit std::function<bool(int)>.
    d.action = [&](int) -> bool {
        c.fpdseer(SeerBox::Seer)->setValue(42);
        // Ends when the exception unwinds the lambda. Afterwards the state must be false in rows
        // with no outer load and still true in the row with one.
        const ProgramWrite pasting(s, ProgramWrite::Reason::SystemLoad);
        throw Error(number, description, cause);
    };
    d.f.world.dialogs().expectMessage(message);
    d.dispatch->vbtoptClick(OptButton::CloseCfactorDefault);
    QCOMPARE(int(d.f.world.dialogs().prompts().last().icon), icon);
    // The SEER of 42 was set before the throw, so a snapshot taken in spite of the failure would
    // show here.
    QCOMPARE(s.records, before);
    QCOMPARE(d.doInit(), 0);
    QCOMPARE(s.SystemLoadInProgress(), loadingBefore);
}

// Uses the body's real calculate command, not the test's action. With both fan watt combos empty
// it shows its message and refuses, and the epilogue must then neither save nor call DoInit.
void DispatchTest::refusedCalculateSkipsTheEpilogue() {
    DispatchFixture d;
    QVERIFY(d.loaded);
    auto& c = d.f.c();
    auto& s = d.f.s();
    const SystemRecordTable before = s.records;
    c.cmbfuel(FuelCombo::ContinuousEcmWatts)->setText(QString());
    c.cmbfuel(FuelCombo::ContinuousConventionalWatts)->setText(QString());
    // A pending edit, so that an unwanted save would change the table.
    c.fpdseer(SeerBox::Seer)->setValue(42);
    d.f.world.dialogs().expectMessage(QStringLiteral("Please select Indoor Fan Type"));
    d.dispatch->vbtoptClick(OptButton::Calculate);
    QCOMPARE(s.records, before);
    QCOMPARE(d.doInit(), 0);
}

// Sets up a visible effect for either end of the dispatch before clicking: a ticked box with rate
// 0 would bring the warning from the preamble, and the SEER of 42 would be saved by the epilogue.
// Neither may happen.
void DispatchTest::unreachableButtonsDoNothing() {
    DispatchFixture d;
    QVERIFY(d.loaded);
    d.f.c().chkHPKW->setValue(1);
    d.f.c().fpccost(CostBox::HeatPumpElectric)->setValue(0);
    const SystemRecordTable before = d.f.s().records;
    d.f.c().fpdseer(SeerBox::Seer)->setValue(42);
    // Includes -1, so an index below the range has to be ignored as quietly as the others.
    for (int index : {0, 1, 4, 10, 13, 17, 18, 36, -1})
        d.dispatch->vbtoptClick(index);
    QCOMPARE(d.f.s().records, before);
    QCOMPARE(d.doInit(), 0);
    QVERIFY(d.f.world.dialogs().prompts().isEmpty());
}

QTEST_MAIN(DispatchTest)
#include "tst_dispatch.moc"

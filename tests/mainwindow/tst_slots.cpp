// Slot switching: the loading switch, a switch that fails, fields that do not convert, the
// blower-motor frame and the direct call with the shown system.
#include "BodyFixture.h"
#include "EditorSample.h"
#include "EditorState.h"
#include "form/FuelCombo.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "form/UnitOption.h"
#include "mainwindow/SlotSwitch.h"

#include <QtTest>
#include <optional>

using namespace corvalith;

// Every test loads a BodyFixture of its own, so nothing stored or shown carries over between them.
// Record fields are addressed as (field, column), with column 1 for System I, 2 for System II and
// 3 for System III.
class SlotsTest : public QObject {
    Q_OBJECT
private slots:
    void loadingSwitchSavesNothingAndRunsTheCascade();
    void failedRestoreNamesTheChosenSystem();
    void fieldsThatDoNotConvertAreSkipped();
    void blowerFrameFollowsField66_data();
    void blowerFrameFollowsField66();
    void storedBalancePointShownInTheUnit_data();
    void storedBalancePointShownInTheUnit();
    void directCallWithTheShownSystemSavesAndShowsItAgain();
};

// The same SlotSwitch runs twice: first while a ProgramWrite marks a system load, then as a plain
// switch once that mark is gone. The first run must leave the records alone and run the cascade,
// the second the other way round.
void SlotsTest::loadingSwitchSavesNothingAndRunsTheCascade() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    c.optsys(SystemOption::SystemII)->setValue(true);
    const EditorSample sample = EditorSample::fill(c, 2);
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.fpdseer(SeerBox::Seer)->setValue(99);
    // Taken after the 99 went into the box and before any save of it, so a save during the loading
    // switch would show up as a difference.
    const SystemRecordTable before = s.records;

    // The test's own switch records its cascade apart from the window's.
    RoomCalls calls;
    RecordingSelection selection(f.body().context(), calls);
    FormContext context = f.body().context();
    // The recorder has to be in the context before the SlotSwitch is built from it.
    context.procedures.selection = &selection;
    SlotSwitch slotSwitch(context);
    // The load counts as in progress for as long as this object lives. Holding it in an optional
    // lets the test end the load midway with reset().
    std::optional<ProgramWrite> loading;
    loading.emplace(s, ProgramWrite::Reason::SystemLoad);
    s.currentSystem = SystemSlot::SystemII;
    slotSwitch.optsysClick(SystemOption::SystemII);
    QCOMPARE(s.records, before);
    // The lists are compared in order, so the same six calls in another sequence fail too.
    QCOMPARE(calls.cascade, (QList<int>{8, 10, 9, 11, 15, 14}));
    QVERIFY(s.SystemLoadInProgress());
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorModel)->text(), sample.fields[9]);
    // The lists are what the cascade loads for the restored equipment, not the ones saved
    // before, and they become the system's saved lists.
    for (int combo : SystemRecordLayout::PickCombos) {
        // The first saved item stands for the whole saved list: if it is gone, the list was not
        // simply put back.
        QVERIFY(!c.cmbfuel(combo)->items().contains(sample.lists.of(combo).first()));
        QCOMPARE(s.pickLists[2].of(combo), c.cmbfuel(combo)->items());
    }
    // The stage boxes are put back after the cascade, whatever it loaded.
    QCOMPARE(c.fpdseer(SeerBox::HighCapacity17)->text(), sample.fields[36]);
    QCOMPARE(c.Frame1->caption(), QStringLiteral("System II"));
    QCOMPARE(s.currentSystem.column(), 2);

    // A plain switch saves and runs no cascade.
    loading.reset();
    c.fpdseer(SeerBox::Seer)->setValue(14.5);
    slotSwitch.optsysClick(SystemOption::SystemIII);
    // Still the six calls of the loading switch; a cascade run by the plain switch would have
    // added to them.
    QCOMPARE(calls.cascade.size(), 6);
    // The 14.5 was typed while System II was shown, so it belongs in column 2 although System III
    // has been chosen by now.
    QCOMPARE(s.records.field(31, 2), QStringLiteral("14.5"));
    QCOMPARE(s.currentSystem.code(), 3);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void SlotsTest::failedRestoreNamesTheChosenSystem() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    s.records.setField(7, 2, QStringLiteral("Propane")); // not an item of the pick-only fuel list
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.fpdseer(SeerBox::Seer)->setValue(17);
    // The message has to be announced before the click that raises it. Its text is checked in
    // parts afterwards: the error number, the procedure and the module.
    f.world.dialogs().expectMessage(QString());
    c.optsys(SystemOption::SystemII)->setValue(true);
    const QString box = f.world.dialogs().prompts().last().text;
    QVERIFY2(box.contains(QStringLiteral("380")) && box.contains(QStringLiteral("Optsys click")) &&
                 box.contains(QStringLiteral("Module: frmopt")),
             qPrintable(box));
    QCOMPARE(s.records.field(31, 1), QStringLiteral("17"));
    QCOMPARE(s.currentSystem.column(), 2);
    QCOMPARE(s.currentSystem.code(), 2);

    // The next save goes into the record of the system the editor now shows.
    c.fpdseer(SeerBox::Seer)->setValue(18);
    c.optsys(SystemOption::SystemIII)->setValue(true);
    QCOMPARE(s.records.field(31, 2), QStringLiteral("18"));
    QCOMPARE(s.records.field(31, 1), QStringLiteral("17"));
}

// A stored text that cannot be converted leaves its control as the system before it had it, and no
// message appears.
void SlotsTest::fieldsThatDoNotConvertAreSkipped() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    for (int field = 42; field <= 47; ++field)
        s.records.setField(field, 2, QString());
    s.records.setField(3, 2, QString());
    s.records.setField(68, 2, QStringLiteral("none"));
    s.records.setField(29, 2, QStringLiteral("ninety"));
    // This one converts: the Seer box taking 15 shows that the unreadable fields around it do not
    // stop the restore.
    s.records.setField(31, 2, QStringLiteral("15"));
    // System I's controls now get values of their own, which must still stand after the switch to
    // System II.
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.optunit(UnitOption::OutdoorAri)->setValue(true);
    c.optunit(UnitOption::IndoorGama)->setValue(true);
    c.chkari(0)->setValue(1);
    c.cmbManual->setListIndex(4);
    c.fpdseer(SeerBox::Afue)->setValue(95);
    c.optsys(SystemOption::SystemII)->setValue(true);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QVERIFY(c.optunit(UnitOption::OutdoorAri)->value() &&
            c.optunit(UnitOption::IndoorGama)->value());
    QCOMPARE(c.chkari(0)->value(), 1);
    QCOMPARE(c.cmbManual->listIndex(), 4);
    QCOMPARE(c.fpdseer(SeerBox::Afue)->text(), QStringLiteral("95"));
    QCOMPARE(c.fpdseer(SeerBox::Seer)->text(), QStringLiteral("15"));
    QCOMPARE(s.currentSystem.column(), 2);
}

// Each row starts from the frame opposite to the expected one, so a switch that leaves the frames
// untouched fails. Among these texts only "m" brings up Frame11.
void SlotsTest::blowerFrameFollowsField66_data() {
    QTest::addColumn<QString>("motor");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("highEfficiency");
    QTest::newRow("v") << "v" << false << true;
    QTest::newRow("m") << "m" << true << false;
    // Without a motor type a system shows the frame of a program just started, whatever frame
    // the system before it left.
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("other text") << "V" << false << true;
}

void SlotsTest::blowerFrameFollowsField66() {
    QFETCH(QString, motor);
    QFETCH(bool, before);
    QFETCH(bool, highEfficiency);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.Frame10->setVisible(before);
    c.Frame11->setVisible(!before);
    f.s().records.setField(66, 3, motor);
    c.optsys(SystemOption::SystemIII)->setValue(true);
    // isHidden() tells what was asked of the frame itself. isVisible() would not do here, as it is
    // false for any child of a window that has not been shown.
    QCOMPARE(!c.Frame10->isHidden(), highEfficiency);
    QCOMPARE(!c.Frame11->isHidden(), !highEfficiency);
}

// The records keep °F. For Celsius the 30 becomes (30 - 32) * 5 / 9 = -1.1, shown as the whole
// number -1.
void SlotsTest::storedBalancePointShownInTheUnit_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Celsius") << true << "-1";
    QTest::newRow("Fahrenheit") << false << "30";
}

void SlotsTest::storedBalancePointShownInTheUnit() {
    QFETCH(bool, celsius);
    QFETCH(QString, shown);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // The unit is chosen before System II is, so the conversion under test is the one made while a
    // record is being shown.
    c.optTemp(celsius ? 1 : 0)->setValue(true);
    f.s().records.setField(27, 2, QStringLiteral("30"));
    f.s().records.setField(63, 2, QStringLiteral("30"));
    c.optsys(SystemOption::SystemII)->setValue(true);
    QCOMPARE(c.fpdseer(SeerBox::ThermalBalance)->text(), shown);
    QCOMPARE(c.fpdseer(SeerBox::EconomicBalance)->text(), shown);
}

void SlotsTest::directCallWithTheShownSystemSavesAndShowsItAgain() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    c.optsys(SystemOption::SystemI)->setValue(true);
    EditorSample::fill(c, 1);
    const QStringList shown = editorState(c);
    // Calling the procedure directly gets past the option button, which does nothing when it is
    // already set, as the end of this test shows.
    f.body().optsysClick(SystemOption::SystemI);
    QCOMPARE(editorState(c), shown);
    QCOMPARE(s.records.field(64, 1), QStringLiteral("24000"));
    QCOMPARE(c.Frame1->caption(), QStringLiteral("System I"));
    // Selecting the option already set runs nothing.
    c.fpdseer(SeerBox::Capacity)->setValue(5);
    c.optsys(SystemOption::SystemI)->setValue(true);
    // The 5 stays in the box alone: field 64 still holding 24000 shows that no save ran.
    QCOMPARE(s.records.field(64, 1), QStringLiteral("24000"));
}

QTEST_MAIN(SlotsTest)
#include "tst_slots.moc"

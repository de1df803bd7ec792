// Copy and Paste of the outdoor and indoor units through the window's command buttons.
#include "BodyFixture.h"
#include "EditorSample.h"
#include "form/FuelCombo.h"
#include "form/SystemOption.h"
#include "mainwindow/CopyPaste.h"

#include <QSet>
#include <QtTest>

using namespace corvalith;

namespace {
const QString PasteFirst =
    QStringLiteral("You must copy a system before you can use the Paste button.");
// Indexes into the vbtopt buttons, one copy and one paste button for each kind of unit.
constexpr int CopyOutdoor = 20, PasteOutdoor = 15, CopyIndoor = 34, PasteIndoor = 35;

// A set makes the membership tests below cheap and folds duplicates, so the size check in
// unitsCarryExactlyTheirFields counts distinct fields.
QSet<int> fieldSet(CopyPaste::Unit unit) {
    const auto list = CopyPaste::fields(unit);
    return QSet<int>(list.begin(), list.end());
}

// Equipment selection whose combo clicks are only recorded. The samples' units are in no
// equipment database: the cascade that a paste's loading switch runs would load other units
// and empty the costs, so the fields would no longer be the paste's alone.
class RecordedCascade : public RecordingSelection {
public:
    // The RoomCalls object goes to the base class and is also kept here by reference, so it must
    // outlive this selection.
    RecordedCascade(const FormContext& context, RoomCalls& calls)
        : RecordingSelection(context, calls), m_calls(calls) {}
    // Does not call the base class: the index is noted in the cascade list and no follow-up work
    // runs.
    void cmbfuelClick(int index) override { m_calls.cascade << index; }

private:
    RoomCalls& m_calls;
};

// Both callers call this before load(), so that the replaced factory is in place when the body's
// rooms are built. The inner lambda holds the calls by reference.
void recordCascade(BodyFixture& f) {
    f.adjustRooms = [](RoomFactories& rooms, RoomCalls& calls) {
        rooms.selection = [&calls](FormContext& context) {
            return std::make_unique<RecordedCascade>(context, calls);
        };
    };
}

// Each of the four systems filled with a sample of its own.
void fillAll(BodyFixture& f) {
    // The slot is selected before it is filled, so that the sample goes in while its own system is
    // the one shown.
    for (int slot = 0; slot <= 3; ++slot) {
        f.c().optsys(slot)->setValue(true);
        EditorSample::fill(f.c(), slot);
    }
    // Leaves the editor on Existing, whatever slot the loop ended on, so the tests start from a
    // known selection.
    f.c().optsys(SystemOption::Existing)->setValue(true);
}
} // namespace

class CopyPasteTest : public QObject {
    Q_OBJECT
private slots:
    void pasteBeforeCopyShowsItsMessage_data();
    void pasteBeforeCopyShowsItsMessage();
    void unitsCarryExactlyTheirFields_data();
    void unitsCarryExactlyTheirFields();
    void geothermalPasteGivesElectricBackup();
    void oneCopyPastedTwice();
};

void CopyPasteTest::pasteBeforeCopyShowsItsMessage_data() {
    QTest::addColumn<int>("paste");
    QTest::newRow("outdoor") << PasteOutdoor;
    QTest::newRow("indoor") << PasteIndoor;
}

// A refused paste must show the message and leave no trace: the record table equals its earlier
// snapshot and no system load is left in progress.
void CopyPasteTest::pasteBeforeCopyShowsItsMessage() {
    QFETCH(int, paste);
    BodyFixture f;
    QVERIFY(f.load());
    const SystemRecordTable before = f.s().records;
    f.world.dialogs().expectMessage(PasteFirst);
    f.c().vbtopt(paste)->click();
    QCOMPARE(f.world.dialogs().prompts().first().icon, MessageIcon::Warning);
    QCOMPARE(f.s().records, before);
    QVERIFY(!f.s().SystemLoadInProgress());

    // A copy of the other kind does not fill this buffer.
    f.c().vbtopt(paste == PasteOutdoor ? CopyIndoor : CopyOutdoor)->click();
    // For the outdoor row, button 34 has now copied an indoor unit, yet button 15 still gives the
    // message: the two kinds have separate buffers.
    f.world.dialogs().expectMessage(PasteFirst);
    f.c().vbtopt(paste)->click();
}

void CopyPasteTest::unitsCarryExactlyTheirFields_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("outdoor System I to System III") << int(CopyPaste::Unit::Outdoor) << 1 << 3;
    QTest::newRow("outdoor Existing to System II") << int(CopyPaste::Unit::Outdoor) << 0 << 2;
    QTest::newRow("indoor System II to Existing") << int(CopyPaste::Unit::Indoor) << 2 << 0;
    QTest::newRow("indoor System III to System I") << int(CopyPaste::Unit::Indoor) << 3 << 1;
}

// Works on the columns of the record table: 0 to 3 hold the systems, 4 the outdoor buffer and 5
// the indoor buffer. The copy is checked in the buffer column first, then the paste in the target
// column, so a failure tells which half went wrong.
void CopyPasteTest::unitsCarryExactlyTheirFields() {
    QFETCH(int, unit);
    QFETCH(int, from);
    QFETCH(int, to);
    const auto kind = CopyPaste::Unit(unit);
    const bool outdoor = kind == CopyPaste::Unit::Outdoor;
    BodyFixture f;
    recordCascade(f);
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    fillAll(f);
    // Field 66 gets different values in source and target. It is not to be carried, so the target
    // must still hold "v" after the paste; equal values could not show that.
    s.records.setField(66, from, QStringLiteral("m"));
    s.records.setField(66, to, QStringLiteral("v"));
    const QSet<int> carried = fieldSet(kind);
    QCOMPARE(carried.size(), 29);
    // The heat pump's low stage goes with the heat pump, never with the furnace.
    for (int lowStage : {32, 33, 34, 35, 59, 60})
        QCOMPARE(carried.contains(lowStage), outdoor);

    // Copy takes the system that is shown, so the source is selected first.
    c.optsys(from)->setValue(true);
    c.vbtopt(outdoor ? CopyOutdoor : CopyIndoor)->click();
    const int buffer = outdoor ? 4 : 5;
    // Fields outside the unit must be empty in the buffer, not merely ignored by the paste.
    for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
        QCOMPARE(s.records.field(field, buffer),
                 carried.contains(field) ? s.records.field(field, from) : QString());
    // The other kind's buffer column stays empty throughout.
    for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
        QCOMPARE(s.records.field(field, outdoor ? 5 : 4), QString());

    const SystemRecordTable before = s.records;
    c.optsys(to)->setValue(true);
    c.vbtopt(outdoor ? PasteOutdoor : PasteIndoor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
        QVERIFY2(s.records.field(field, to) == (carried.contains(field) ? before.field(field, from)
                                                                        : before.field(field, to)),
                 qPrintable(QStringLiteral("field %1").arg(field)));
    QCOMPARE(s.records.field(66, to), QStringLiteral("v"));
    // The editor shows the target with the pasted unit.
    QCOMPARE(s.currentSystem.column(), to);
    // Combo 9 belongs to the outdoor unit and combo 14 to the indoor one. After an outdoor paste 9
    // shows the source's value and 14 the target's own; after an indoor paste the roles swap.
    QCOMPARE(c.cmbfuel(outdoor ? 9 : 14)->text(), before.field(outdoor ? 9 : 14, from));
    QCOMPARE(c.cmbfuel(outdoor ? 14 : 9)->text(), before.field(outdoor ? 14 : 9, to));
    QVERIFY(!s.SystemLoadInProgress());
    // The source system is untouched.
    for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
        QCOMPARE(s.records.field(field, from), before.field(field, from));
}

// Runs without recordCascade, because here the fuel change that follows a paste is what is tested.
void CopyPasteTest::geothermalPasteGivesElectricBackup() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    fillAll(f);
    // Both targets begin with gas, so "Electric" found later can only have come from the paste.
    for (int slot : {0, 2}) {
        c.optsys(slot)->setValue(true);
        c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas"));
        c.cmbfuel(FuelCombo::IndoorMaker)->setText(QStringLiteral("None"));
    }
    c.optsys(SystemOption::SystemIII)
        ->setValue(true); // Sample 3 is a "Ground Water Geothermal/Open Loop" unit.
    // Guards the premise: with another sample in this slot, the checks below would say nothing
    // about geothermal units.
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorType)->text(),
             QStringLiteral("Ground Water Geothermal/Open Loop"));
    c.vbtopt(CopyOutdoor)->click();

    c.optsys(SystemOption::SystemII)->setValue(true);
    // System II goes from "Nat. Gas" to "Electric", both in the combo and in field 7 of its
    // record.
    c.vbtopt(PasteOutdoor)->click();
    QCOMPARE(c.cmbfuel(FuelCombo::IndoorFuel)->text(), QStringLiteral("Electric"));
    QCOMPARE(s.records.field(7, 2), QStringLiteral("Electric"));

    // The same buffer pasted into Existing leaves its gas furnace alone, so the switch to electric
    // backup depends on the target and not on the pasted unit alone.
    c.optsys(SystemOption::Existing)->setValue(true);
    c.vbtopt(PasteOutdoor)->click();
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorType)->text(),
             QStringLiteral("Ground Water Geothermal/Open Loop"));
    QCOMPARE(c.cmbfuel(FuelCombo::IndoorFuel)->text(), QStringLiteral("Nat. Gas"));
    QCOMPARE(s.records.field(7, 0), QStringLiteral("Nat. Gas"));
}

// The first paste must not empty or alter the buffer, since the second one reads it again without
// a new copy.
void CopyPasteTest::oneCopyPastedTwice() {
    BodyFixture f;
    recordCascade(f);
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    fillAll(f);
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.vbtopt(CopyIndoor)->click();
    for (int slot : {2, 3}) {
        c.optsys(slot)->setValue(true);
        c.vbtopt(PasteIndoor)->click();
    }
    // Both targets are compared with the source column, so this also holds the two pastes to the
    // same result.
    for (int field : CopyPaste::fields(CopyPaste::Unit::Indoor)) {
        QCOMPARE(s.records.field(field, 2), s.records.field(field, 1));
        QCOMPARE(s.records.field(field, 3), s.records.field(field, 1));
    }
    // An indoor copy sets its own flag and leaves the outdoor one off.
    QVERIFY(s.IndoorBufferFilled && !s.OutdoorBufferFilled);
}

QTEST_MAIN(CopyPasteTest)
#include "tst_copypaste.moc"

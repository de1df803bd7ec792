// The system record table against the editor: the screen save of every field, its text forms,
// and the records the load leaves.
#include "BodyFixture.h"
#include "EditorSample.h"
#include "EditorState.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "form/UnitOption.h"

#include <QtTest>
#include <functional>
#include <vector>

using namespace corvalith;

class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void loadLeavesFourRecordsEqualToTheScreen();
    void everyFieldSurvivesASwitchAwayAndBack();
    void textFormsRoundTrip();
    void existingIsLeftAloneWhileAJobOpens();
};

namespace {
// The index is a record column and must be 0 to 3.
QString caption(int index) {
    static const char* names[] = {"Existing System", "System I", "System II", "System III"};
    return QString::fromLatin1(names[index]);
}
} // namespace

void RecordsTest::loadLeavesFourRecordsEqualToTheScreen() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    // Taken before any system is chosen, so it is the screen exactly as the load ended.
    const QStringList screen = editorState(c);
    for (int column = 1; column <= 3; ++column) {
        for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
            QCOMPARE(s.records.field(field, column), s.records.field(field, 0));
        QCOMPARE(s.pickLists[column], s.pickLists[0]);
    }
    // Each record brings back exactly the screen the load ended with.
    for (int column : {1, 2, 3, 0}) {
        // Existing is already shown after the load, so it comes last: by then the editor has left
        // it, and choosing it is a real switch.
        c.optsys(column)->setValue(true);
        QCOMPARE(editorState(c), screen);
    }
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// Each slot is filled, left for its neighbour and shown again. The neighbour is (slot + 1) % 4, so
// slot 3 goes to slot 0.
void RecordsTest::everyFieldSurvivesASwitchAwayAndBack() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    for (int slot = 0; slot <= 3; ++slot) {
        const int other = (slot + 1) % 4;
        c.optsys(slot)->setValue(true);
        const EditorSample sample = EditorSample::fill(c, slot);
        // The loops below check only what the sample holds, so a field missing from it would go
        // unnoticed without this count. The 68 filled fields and the 12 expected empty make 80, as
        // many as the numbers 0 to 79.
        QCOMPARE(sample.fields.size(), 68);
        const QStringList shown = editorState(c);

        // Leaving the slot is what writes its record; until then the sample is only in the
        // controls.
        c.optsys(other)->setValue(true);
        QCOMPARE(c.Frame1->caption(), caption(other));
        for (auto it = sample.fields.cbegin(); it != sample.fields.cend(); ++it)
            QVERIFY2(s.records.field(it.key(), slot) == it.value(),
                     qPrintable(QStringLiteral("slot %1 field %2: '%3' != '%4'")
                                    .arg(slot)
                                    .arg(it.key())
                                    .arg(s.records.field(it.key(), slot), it.value())));
        // Compared by itself first, so that a difference in the outdoor makers is told apart from
        // one in the other lists.
        QCOMPARE(s.pickLists[slot].outdoorMakers, sample.lists.outdoorMakers);
        QCOMPARE(s.pickLists[slot], sample.lists);
        // The fields no control fills stay as they were.
        for (int field : {0, 1, 2, 5, 6, 40, 41, 56, 58, 65, 66, 67})
            QCOMPARE(s.records.field(field, slot), QString());

        c.optsys(slot)->setValue(true);
        QCOMPARE(editorState(c), shown);
        QCOMPARE(s.currentSystem.column(), slot);
        QCOMPARE(s.currentSystem.code(), slot == 0 ? 4 : slot);

        // And saved once more, the record is what it was.
        c.optsys(other)->setValue(true);
        // This save takes its values from the controls as the record filled them, so a text that
        // changes a little on every round trip fails here.
        for (auto it = sample.fields.cbegin(); it != sample.fields.cend(); ++it)
            QCOMPARE(s.records.field(it.key(), slot), it.value());
    }
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// Each case edits System I, leaves it for System II, checks the text saved in column 1, then
// returns and checks what the control shows. The two can differ from the value entered, because
// the record keeps balance points in °F.
void RecordsTest::textFormsRoundTrip() {
    struct Case {
        const char* name;
        bool celsius;
        std::function<void(MainWindowControls&)> edit;
        int field;
        QString stored;
        std::function<bool(MainWindowControls&)> shownAgain;
    };
    using C = MainWindowControls;
    // The returned check runs after this call has ended, so it holds copies of the index and text.
    // The index is a fpdseer box, not a record field: field 27 is shown in box 9.
    const auto boxText = [](int index, QString text) {
        return [index, text](C& c) { return c.fpdseer(index)->text() == text; };
    };
    // In °C mode both directions round to whole degrees. 0.5 °C is 32.9 °F, stored as 33, and 33
    // °F is 0.56 °C, shown as 1. Likewise -1.2 °C is 29.84 °F, stored as 30 and shown as -1. In °F
    // mode nothing is converted, so 30.5 keeps its fraction.
    const std::vector<Case> cases = {
        {"0.5 °C balance point is 33 °F", true,
         [](C& c) { c.fpdseer(SeerBox::ThermalBalance)->setValue(0.5); }, 27, "33",
         boxText(9, "1")},
        {"30.5 °F balance point stays", false,
         [](C& c) { c.fpdseer(SeerBox::ThermalBalance)->setValue(30.5); }, 27, "30.5",
         boxText(9, "30.5")},
        {"-1.2 °C economic point is 30 °F", true,
         [](C& c) { c.fpdseer(SeerBox::EconomicBalance)->setValue(-1.2); }, 63, "30",
         boxText(41, "-1")},
        {"empty balance point in °C stays empty", true,
         [](C& c) { c.fpdseer(SeerBox::ThermalBalance)->clear(); }, 27, "", boxText(9, "")},
        {"empty economic point in °F stays empty", false,
         [](C& c) { c.fpdseer(SeerBox::EconomicBalance)->clear(); }, 63, "", boxText(41, "")},
        {"empty SEER", false, [](C& c) { c.fpdseer(SeerBox::Seer)->clear(); }, 31, "",
         boxText(25, "")},
        {"empty cost box", false, [](C& c) { c.fpccost(CostBox::AnnualHeating)->clear(); }, 48, "",
         [](C& c) { return c.fpccost(CostBox::AnnualHeating)->isEmpty(); }},
        {"empty combo and list", false,
         [](C& c) {
             c.cmbfuel(FuelCombo::OutdoorModel)->clear();
             c.cmbfuel(FuelCombo::OutdoorModel)->setText(QString());
         },
         9, "",
         [](C& c) {
             return c.cmbfuel(FuelCombo::OutdoorModel)->text().isEmpty() &&
                    c.cmbfuel(FuelCombo::OutdoorModel)->count() == 0;
         }},
        {"option set is True", false,
         [](C& c) { c.optunit(UnitOption::OutdoorAri)->setValue(true); }, 42, "True",
         [](C& c) {
             // The two options share a group, so choosing one must clear the other. The next case
             // makes the same choice and reads the cleared option's field.
             return c.optunit(UnitOption::OutdoorAri)->value() &&
                    !c.optunit(UnitOption::OutdoorManual)->value();
         }},
        {"option cleared is False", false,
         [](C& c) { c.optunit(UnitOption::OutdoorAri)->setValue(true); }, 46, "False",
         [](C& c) { return !c.optunit(UnitOption::OutdoorManual)->value(); }},
        {"ticked check box is 1", false, [](C& c) { c.chkari(0)->setValue(1); }, 3, "1",
         [](C& c) { return c.chkari(0)->value() == 1; }},
        {"clear Use HP rate is 0", false, [](C& c) { c.chkHPKW->setValue(0); }, 69, "0",
         [](C& c) { return c.chkHPKW->value() == 0; }},
        {"no cut-off chosen is -1", false, [](C& c) { c.cmbManual->setListIndex(-1); }, 68, "-1",
         [](C& c) { return c.cmbManual->listIndex() == -1; }},
        {"cut-off 5", false, [](C& c) { c.cmbManual->setListIndex(5); }, 68, "5",
         [](C& c) { return c.cmbManual->listIndex() == 5; }},
        {"modulating furnace", false, [](C& c) { c.fpbMod->setValue(1); }, 79, "1",
         [](C& c) { return c.fpbMod->value() == 1; }},
        {"field 64 is the capacity box", false,
         [](C& c) { c.fpdseer(SeerBox::Capacity)->setValue(36000); }, 64, "36000",
         boxText(1, "36000")},
    };
    for (const Case& test : cases) {
        BodyFixture f;
        QVERIFY(f.load());
        auto& c = f.c();
        auto& s = f.s();
        // The unit comes before the edit, because the number entered is taken in the unit chosen
        // at that time.
        c.optTemp(test.celsius ? 1 : 0)->setValue(true);
        c.optsys(SystemOption::SystemI)->setValue(true);
        test.edit(c);
        c.optsys(SystemOption::SystemII)->setValue(true);
        QVERIFY2(
            s.records.field(test.field, 1) == test.stored,
            qPrintable(QStringLiteral("%1: stored '%2'")
                           .arg(QString::fromUtf8(test.name), s.records.field(test.field, 1))));
        // Field 65 has no control, so it stays empty in every case, also when the capacity goes to
        // its neighbour, field 64.
        QVERIFY2(s.records.field(65, 1).isEmpty(), test.name);
        c.optsys(SystemOption::SystemI)->setValue(true);
        QVERIFY2(test.shownAgain(c), test.name);
    }
}

void RecordsTest::existingIsLeftAloneWhileAJobOpens() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    const SystemRecordTable before = s.records;
    const SavedPickLists lists = s.pickLists[0];
    // One change to a list and one to a box, so a save would show in both the pick lists and the
    // records.
    c.cmbfuel(FuelCombo::OutdoorMaker)->addItem(QStringLiteral("Added maker"));
    c.fpdseer(SeerBox::Seer)->setValue(21);
    // Stays in force to the end of the function and so covers both calls below. Under it SystemE()
    // must leave the records alone, while System2() still writes the screen to column 2.
    const ProgramWrite untilCascade(s, ProgramWrite::Reason::JobLoadUntilCascade);
    f.body().SystemE();
    QCOMPARE(s.records, before);
    QCOMPARE(s.pickLists[0], lists);
    f.body().System2();
    QCOMPARE(s.records.field(31, 2), QStringLiteral("21"));
    QVERIFY(s.pickLists[2].outdoorMakers.contains(QStringLiteral("Added maker")));
}

QTEST_MAIN(RecordsTest)
#include "tst_records.moc"

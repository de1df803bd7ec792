// Add/Update Record and Delete Record of the equipment editor: the questions and messages in
// order, what each table then holds, and what an add and an update write.
#include "UnitEditorFixture.h"
#include "UnitEditorState.h"

#include <QGuiApplication>
#include <QtTest>

using namespace corvalith;
using namespace corvalith::test;

namespace {

// Drives the equipment editor through its lists, number boxes and buttons, then reads the database
// files back to see what was stored. One table of cases makes a set of edits, clicks a button and
// compares prompts, row counts and the screen; the tests after it compare single rows field by
// field. Each test builds its own UnitEditorFixture, so the counts and rows it expects start from
// the same data. Expected prompts must be queued before the click, because the click runs the
// whole save or delete, dialogs included, before it returns.
const QString AC = "Air Conditioner";
const QString HP = "Heat Pump";
const QString Furnace = "Furnace";
const QString Update = "Do you wish to update current record?";
const QString Delete = "Do you wish to delete this unit?";

// The list is given by its number, as pick() takes it: in the cases below 3 chooses the kind of
// unit and 4 the fuel of a furnace.
struct Pick {
    int list;
    QString item;
};

// The answer defaults to Ok, so a plain message needs only its text, while a question has to state
// Yes or No.
struct Prompt {
    QString text;
    MessageAnswer answer = MessageAnswer::Ok;
};

// The cases fill these members by position, so a member added or moved here shifts the meaning of
// each row in buttonCases(). The three groups of edits are applied in the order they stand: picks,
// list texts, boxes.
struct ButtonCase {
    QString name;
    QList<Pick> picks;
    QList<QPair<int, QString>> listTexts; // typed into the lists
    Boxes boxes;                          // written into the boxes ("" empties)
    int button;
    QList<Prompt> prompts;
    QList<int> counts; // aircond, heatpumph, heatpumpl, furn afterwards
};

const Prompt Yes{Update, MessageAnswer::Yes};
const Prompt No{Update, MessageAnswer::No};
const Prompt DeleteYes{Delete, MessageAnswer::Yes};
const Prompt DeleteNo{Delete, MessageAnswer::No};
const Prompt Added{"Data Added!"};
const Prompt Updated{"Data Updated!"};
const Prompt Deleted{"Unit Deleted"};
// Row counts before any click, in the order of ButtonCase::counts. A case that adds one
// single-stage heat pump turns {4, 2, 1, 5} into {4, 3, 1, 5}. Another row in the fixture's data
// would change this list and the counts written out in the cases.
const QList<int> Unchanged{4, 2, 1, 5};

// Heat pumps are the involved part, since one unit can have a row in two tables and each row gets
// its own prompt. Box 21 decides about the low stage on a save: at 5 it is saved, at 0, below 0 or
// empty it is passed over. A No to the first update question ends the save, but a No to the first
// delete question still leads to the second one.
std::vector<ButtonCase> buttonCases() {
    // Used alone, this leaves a single-stage heat pump on screen, which is why deleting after it
    // asks once and takes only heatpumph down, from 2 to 1.
    const Pick toHeatPump{3, HP};
    // This has to follow toHeatPump, because the model is chosen from the list of that kind of
    // unit. HP-36 has a row in both heat pump tables, so deleting it with two Yes answers gives
    // {4, 1, 0, 5}.
    const Pick twoStage{1, "HP-36"};
    const Pick toFurnace{3, Furnace};
    // To add a unit, a case types a new model over the loaded one and keeps the loaded values.
    // HP-60 typed over HP-36 still has the low-stage values of HP-36, so both tables grow: {4, 3,
    // 2, 5} with two messages.
    return {
        {"AC add: no message", {}, {{1, "AC-42"}}, {}, 0, {}, {5, 2, 1, 5}},
        {"AC add of a package unit (no indoor model)",
         {},
         {{1, "AC-42P"}, {2, ""}},
         {},
         0,
         {},
         {5, 2, 1, 5}},
        {"AC update Yes: no message after", {}, {}, {{56, "14.5"}}, 0, {Yes}, Unchanged},
        {"AC update No", {}, {}, {}, 0, {No}, Unchanged},
        {"furnace add: no message", {toFurnace}, {{2, "EF-20"}}, {}, 0, {}, {4, 2, 1, 6}},
        {"furnace update Yes", {toFurnace}, {}, {}, 0, {Yes}, Unchanged},
        {"HP add, single stage: one message",
         {toHeatPump},
         {{1, "HP-48"}},
         {},
         0,
         {Added},
         {4, 3, 1, 5}},
        {"HP add with a low stage: two messages",
         {toHeatPump, twoStage},
         {{1, "HP-60"}},
         {},
         0,
         {Added, Added},
         {4, 3, 2, 5}},
        {"HP update, two stages, Yes and Yes",
         {toHeatPump, twoStage},
         {},
         {},
         0,
         {Yes, Updated, Yes, Updated},
         Unchanged},
        {"HP update, two stages, Yes and No",
         {toHeatPump, twoStage},
         {},
         {},
         0,
         {Yes, Updated, No},
         Unchanged},
        {"HP update No ends the save, low stage included",
         {toHeatPump, twoStage},
         {},
         {},
         0,
         {No},
         Unchanged},
        {"HP update of a single stage given a low stage: the low stage is added",
         {toHeatPump},
         {},
         {{21, "5"}},
         0,
         {Yes, Updated, Added},
         {4, 2, 2, 5}},
        {"HP box 21 at 0: no low-stage step",
         {toHeatPump, twoStage},
         {},
         {{21, "0"}},
         0,
         {Yes, Updated},
         Unchanged},
        {"HP box 21 empty: no low-stage step",
         {toHeatPump, twoStage},
         {},
         {{21, ""}},
         0,
         {Yes, Updated},
         Unchanged},
        {"HP box 21 below 0: no low-stage step",
         {toHeatPump, twoStage},
         {},
         {{21, "-1"}},
         0,
         {Yes, Updated},
         Unchanged},

        {"AC delete Yes", {}, {}, {}, 1, {DeleteYes, Deleted}, {3, 2, 1, 5}},
        {"AC delete No", {}, {}, {}, 1, {DeleteNo}, Unchanged},
        {"AC delete of a unit not stored: nothing", {}, {{1, "ZZ-1"}}, {}, 1, {}, Unchanged},
        {"HP delete, both tables, Yes and Yes",
         {toHeatPump, twoStage},
         {},
         {},
         1,
         {DeleteYes, Deleted, DeleteYes, Deleted},
         {4, 1, 0, 5}},
        {"HP delete: No to the first still asks about the low stage",
         {toHeatPump, twoStage},
         {},
         {},
         1,
         {DeleteNo, DeleteYes, Deleted},
         {4, 2, 0, 5}},
        {"HP delete of a single stage asks once",
         {toHeatPump},
         {},
         {},
         1,
         {DeleteYes, Deleted},
         {4, 1, 1, 5}},
        {"furnace delete of the second maker's model",
         {toFurnace, {4, "Gas"}, {0, "Birch Heat"}},
         {},
         {},
         1,
         {DeleteYes, Deleted},
         {4, 2, 1, 4}},
        {"an unknown button does nothing", {}, {}, {}, 7, {}, Unchanged},
    };
}

// Picks come first because choosing an item loads a unit and would replace what was typed before
// it. The typed list texts and box values then stand on top of the loaded unit, as they do when a
// user edits it.
void edit(frmunit& window, const ButtonCase& test) {
    for (const Pick& p : test.picks)
        pick(window, p.list, p.item);
    for (const auto& [list, text] : test.listTexts)
        window.controls().cmbunit(list)->setText(text);
    for (const auto& [box, text] : test.boxes)
        window.controls().fpdseer(box)->setText(text);
}

// The order matches the stored texts in addFurnace_data(), so the two must change together. The
// heating flow htgcfm is shared by both blower kinds; the next two fields belong to multi-speed
// and the last five to variable speed.
const QStringList FurnaceFields{"mfg",      "model", "type",   "afue",   "1stage",  "2stage",
                                "modulate", "fan",   "htgcfm", "clgcfm", "clgcont", "15cfm",
                                "35cfm",    "50cfm", "15cont", "50cont"};

} // namespace

class TestUnitSaving : public QObject {
    Q_OBJECT

private slots:
    void buttons_data() {
        QTest::addColumn<int>("index");
        // Only the index goes through the test table. buttons() builds the list again and looks
        // the case up, which works because buttonCases() gives the same order on each call.
        const std::vector<ButtonCase> cases = buttonCases();
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name.toUtf8()) << int(i);
    }
    // The prompts in order with their titles; neither button refills a list or empties a box.
    void buttons() {
        QFETCH(int, index);
        const ButtonCase test = buttonCases()[size_t(index)];
        UnitEditorFixture f;
        frmunit& window = f.window();
        edit(window, test);
        // Queued in the order the window must ask, so a question that comes too early meets the
        // wrong entry.
        for (const Prompt& prompt : test.prompts)
            f.dialogs.expectMessage(prompt.text, prompt.answer);
        // Taken after the edits and before the click, so the later comparison shows what the
        // button itself changed on screen, which must be nothing, even after a delete.
        const QString before = shownState(window);
        // Button 7 has no control to click, so its number goes straight to the handler; the
        // buttons that exist take the real click path.
        window.controls().vbtopt.contains(test.button)
            ? window.controls().vbtopt(test.button)->click()
            : window.vbtoptClick(test.button);
        QVERIFY_ANSWERED(f.dialogs);
        QCOMPARE(shownState(window), before);
        QCOMPARE(f.counts(), test.counts);
        // The queue above settles text and answer. This pass checks how each prompt was put: the
        // two questions have titles of their own and Yes/No, and the other messages have the
        // program's title and Ok.
        for (const ScriptedDialogs::Prompt& shown : f.dialogs.prompts()) {
            const bool question = shown.text == Update || shown.text == Delete;
            const QString title = shown.text == Update   ? "Update/Add Record"
                                  : shown.text == Delete ? "Delete Record"
                                                         : Dialogs::titleOrProgramTitle(QString());
            QCOMPARE(shown.title, title);
            QCOMPARE(shown.buttons, question ? MessageButtons::YesNo : MessageButtons::Ok);
            // The busy pointer must be down while a prompt waits for the user, and the check after
            // the loop makes sure none is left behind once the click has returned.
            QVERIFY2(!shown.busyPointer, qPrintable(shown.text));
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // An add writes the keys, the maker, the blower kind and the boxes of that kind.
    void addAirConditioner() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        UnitEditorControls& c = window.controls();
        c.cmbunit(UnitEditorControls::Maker)->setText("Cedar Co");
        c.cmbunit(UnitEditorControls::Outdoor)->setText("CC-1");
        c.cmbunit(UnitEditorControls::Indoor)->setText("CI-1");
        // The blower kind is picked before the boxes are filled, and it decides which of them are
        // saved: with Variable the 95 is stored, while the 999 in the multi-speed box must not
        // turn up.
        pick(window, 5, "Variable");
        c.fpdseer(UnitBox::Seer)->setText("16.25");
        c.fpdseer(UnitBox::VariableTestedWatts)->setText("");
        c.fpdseer(UnitBox::VariableTestedCfm)->setText("95");
        c.fpdseer(UnitBox::MultiTestedWatts)->setText("999");
        c.vbtopt(UnitEditorControls::AddUpdate)->click();
        Database e = f.equipment();
        // In the quoted text, numbers stand bare, texts in quotes and missing values as NULL. The
        // emptied watts box is therefore stored as an empty text, whereas EER, which the add does
        // not write, stays NULL.
        QCOMPARE(
            quoted(e, "aircond",
                   {"mfg", "ODModel", "IDModel", "SEER", "EER", "fan", "indoorfanwatts", "estcfm"},
                   "mfg = ?", {"Cedar Co"}),
            QStringLiteral("'Cedar Co'|'CC-1'|'CI-1'|16.25|NULL|'v'|''|'95'"));
    }

    // An update keeps the models as stored (the look-up ignores case), EER, and writes the maker
    // on screen; an empty SEER box leaves no value.
    void updateAirConditioner() {
        UnitEditorFixture f;
        // Set before the window is built, so the row has an EER that the update could lose. The
        // update must leave it at 11.8.
        f.equipment().execute("UPDATE aircond SET EER = '11.8' WHERE IDModel = 'CO-24'");
        frmunit& window = f.window();
        UnitEditorControls& c = window.controls();
        c.cmbunit(UnitEditorControls::Maker)->setText("Birch Air");
        // Typed in small letters to show that the stored row is found all the same and keeps its
        // capitals.
        c.cmbunit(UnitEditorControls::Outdoor)->setText("ac-24");
        c.cmbunit(UnitEditorControls::Indoor)->setText("co-24");
        pick(window, 5, "Multi-Speed");
        c.fpdseer(UnitBox::Seer)->setText("");
        c.fpdseer(UnitBox::MultiTestedCfm)->setText("");
        f.dialogs.expectMessage(Update, MessageAnswer::Yes);
        c.vbtopt(UnitEditorControls::AddUpdate)->click();
        Database e = f.equipment();
        // The pattern also matches CO-24V, a second row with the same outdoor model. It must come
        // back unchanged, which shows that the update goes by both models and not by the outdoor
        // one alone.
        QCOMPARE(
            quoted(e, "aircond",
                   {"mfg", "ODModel", "IDModel", "SEER", "EER", "fan", "indoorfanwatts", "estcfm"},
                   "IDModel LIKE 'CO-24%'"),
            QStringLiteral("'Birch Air'|'AC-24'|'CO-24'|NULL|'11.8'|'m'|'410'|''\n"
                           "'Alder Air'|'AC-24'|'CO-24V'|15.5|NULL|'v'|'300'|'120'"));
    }

    // The low stage keeps its maker; EER and hspf stay; a single-stage save leaves the older
    // low stage row as it was.
    void updateHeatPump() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        pick(window, 3, HP);
        pick(window, 1, "HP-36");
        UnitEditorControls& c = window.controls();
        c.cmbunit(UnitEditorControls::Maker)->setText("Cedar Co");
        c.fpdseer(UnitBox::Seer)->setText("19");
        c.fpdseer(UnitBox::HighCapacityFrom + 9)->setText("40");
        c.fpdseer(UnitBox::LowCapacity47)->setText("30");
        // Two pairs, because each stage is asked about and confirmed separately, the high stage
        // first.
        f.dialogs.expectMessage(Update, MessageAnswer::Yes)
            .expectMessage("Data Updated!")
            .expectMessage(Update, MessageAnswer::Yes)
            .expectMessage("Data Updated!");
        c.vbtopt(UnitEditorControls::AddUpdate)->click();
        Database e = f.equipment();
        // The new maker reaches the high-stage row only, while SEER 19 reaches both. The capacity
        // 40 goes to the field 47c70 here, and the 30 to the field of the same name in the
        // low-stage table.
        QCOMPARE(
            quoted(e, "heatpumph", {"mfg", "SEER", "EER", "hspf", "47c70"}, "ODModel = 'HP-36'"),
            QStringLiteral("'Cedar Co'|19.0|'12.5'|'9.1'|'40'"));
        QCOMPARE(quoted(e, "heatpumpl", {"mfg", "SEER", "47c70"}, "ODModel = 'HP-36'"),
                 QStringLiteral("'Alder Air'|19.0|'30'"));

        // All fields of the table are compared, not just SEER, so any write to the low-stage row
        // would show up.
        const QString lowBefore = quoted(e, "heatpumpl", e.fieldNames("heatpumpl"));
        // Emptying this box turns the second save into a single-stage one: one question instead of
        // two, and SEER 20 in heatpumph while the low stage stays at 19.
        c.fpdseer(UnitBox::LowCapacity47)->setText("");
        c.fpdseer(UnitBox::Seer)->setText("20");
        f.dialogs.expectMessage(Update, MessageAnswer::Yes).expectMessage("Data Updated!");
        c.vbtopt(UnitEditorControls::AddUpdate)->click();
        QCOMPARE(quoted(e, "heatpumpl", e.fieldNames("heatpumpl")), lowBefore);
        QCOMPARE(quoted(e, "heatpumph", {"SEER"}, "ODModel = 'HP-36'"), QStringLiteral("20.0"));
    }

    // Fuel Oil is stored as "Oil" and listed under Fuel Oil again; the other blower kind's boxes
    // are not written.
    void addFurnace_data() {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("stored");
        QTest::newRow("multi-speed")
            << "Multi-Speed"
            << "'Cedar Co'|'OF-1'|'Oil'|'82'|70000.0|NULL|NULL|'m'|430.0|470.0|210.0|NULL|"
               "NULL|NULL|NULL|NULL";
        QTest::newRow("variable speed")
            << "Variable"
            << "'Cedar Co'|'OF-1'|'Oil'|'82'|70000.0|NULL|NULL|'v'|250.0|NULL|NULL|301.0|"
               "305.0|NULL|401.0|NULL";
    }
    void addFurnace() {
        QFETCH(QString, motor);
        QFETCH(QString, stored);
        UnitEditorFixture f;
        frmunit& window = f.window();
        pick(window, 3, Furnace);
        pick(window, 4, "Fuel Oil");
        UnitEditorControls& c = window.controls();
        c.cmbunit(UnitEditorControls::Maker)->setText("Cedar Co");
        c.cmbunit(UnitEditorControls::Indoor)->setText("OF-1");
        pick(window, 5, motor);
        window.ClearFields();
        // Boxes of both blower kinds are filled at once, so the stored row shows which ones were
        // used. The heating flow comes from box 83 (430) for multi-speed and from box 71 (250) for
        // variable speed.
        const Boxes boxes{{58, "82"},  {57, "70000"}, {82, "470"}, {83, "430"}, {84, "210"},
                          {71, "250"}, {67, "301"},   {75, "305"}, {63, "401"}};
        for (const auto& [box, text] : boxes)
            c.fpdseer(box)->setText(text);
        c.vbtopt(UnitEditorControls::AddUpdate)->click();
        Database furnaces = f.furnaces();
        QCOMPARE(quoted(furnaces, "furn", FurnaceFields, "mfg = 'Cedar Co'"), stored);

        // Going to another fuel and back fills the lists again from the file. Cedar Co appears
        // only if the row stored as "Oil" is found under "Fuel Oil".
        pick(window, 4, "Gas");
        pick(window, 4, "Fuel Oil");
        QCOMPARE(c.cmbunit(UnitEditorControls::Maker)->items(),
                 (QStringList{"Alder Air", "Cedar Co"}));
        pick(window, 0, "Cedar Co");
        QCOMPARE(c.cmbunit(UnitEditorControls::Indoor)->text(), QStringLiteral("OF-1"));
        QCOMPARE(c.cmbunit(UnitEditorControls::Motor)->text(), motor);
        // Only a box of the stored blower kind can be checked after loading, as the other kind's
        // values were not saved: 67 holds 301 for variable speed, 82 holds 470 for multi-speed.
        QCOMPARE(c.fpdseer(motor == "Variable" ? 67 : 82)->text(),
                 motor == "Variable" ? QStringLiteral("301") : QStringLiteral("470"));
    }

    // The update question for one maker's model changes only that maker's row.
    void updateFurnaceOfOneMaker() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        pick(window, 3, Furnace);
        pick(window, 4, "Gas");
        pick(window, 0, "Birch Heat");
        window.controls().fpdseer(UnitBox::Afue)->setText("97");
        window.controls().fpdseer(UnitBox::FurnaceHigh)->setText("90000");
        f.dialogs.expectMessage(Update, MessageAnswer::Yes);
        window.controls().vbtopt(UnitEditorControls::AddUpdate)->click();
        Database furnaces = f.furnaces();
        // Both makers have a GF-80, so a look-up by model alone would change two rows. Alder Air
        // must still have 80 and no second stage, next to 97 and 90000 for Birch Heat.
        QCOMPARE(quoted(furnaces, "furn", {"mfg", "afue", "2stage", "modulate"}, "model = 'GF-80'"),
                 QStringLiteral("'Alder Air'|'80'|NULL|0\n'Birch Heat'|'97'|90000.0|0"));
    }

    void exitCloses() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        window.show();
        // Without this check the last one would also pass for a window that had not opened.
        QVERIFY(window.isVisible());
        window.controls().vbtopt(UnitEditorControls::Exit)->click();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestUnitSaving)
#include "refdata/UnitBox.h"
#include "refdata/UnitEditorControls.h"
#include "tst_frmunit_saving.moc"

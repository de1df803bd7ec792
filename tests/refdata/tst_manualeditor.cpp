/*
 * Drives the manual equipment window through its own controls, then reads the boxes, the lists and
 * the three database tables back to see what each action did. ManualEditor joins the data folder
 * to the window, and the tests share nothing beyond that helper and the constants. Rows that the
 * first display must show go in before open(), because loading fills the lists. Answers to
 * questions and expected error boxes are queued before the click that brings them up. Tests that
 * must write nothing compare a text snapshot of the tables taken before with one taken after.
 */
#include "EditorFixture.h"
#include "refdata/EditorButtons.h"
#include "refdata/ManualLabel.h"
#include "refdata/ManualList.h"
#include "refdata/ManualUnitBox.h"
#include "refdata/frmmanual.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace corvalith;

namespace {

const QString Manual = QStringLiteral("manualdata.mdb");
const QString Sample = QStringLiteral("Sample Manual Co.");
const QString UpdateQuestion = QStringLiteral("Do you wish to update current record?");
const QString DeleteQuestion = QStringLiteral("Do you wish to delete current record?");

using BoxTexts = QMap<int, QString>;

// The manual equipment editor on a fresh data folder.
struct ManualEditor {
    // Declared before the window because members are destroyed in reverse order: the window works
    // on f.databases and has to go first.
    EditorFixture f;
    std::unique_ptr<frmmanual> window;

    // Form_Load is called by hand, so a test can change the database, or even remove the file,
    // before the window first reads it. The reference returned lasts until open() is called again
    // or the ManualEditor goes.
    frmmanual& open() {
        window = std::make_unique<frmmanual>(f.databases);
        window->Form_Load();
        return *window;
    }
    // Picks an entry of list 3 (type), 0 (maker) or 1 (model) as the user does.
    void pick(int list, const QString& text) {
        // The entry is looked up by its text, so a test does not depend on list positions. indexOf
        // gives -1 for a missing entry, and the check then stops the pick before any signal is
        // sent.
        ComboBox* combo = window->cmbunit(list);
        const int index = combo->items().indexOf(text);
        QVERIFY2(index >= 0, qPrintable(text));
        // What a pick in the popup does, even of the entry chosen already.
        combo->widget()->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted here to let the window react.
        emit combo->widget()->activated(index);
    }
    // Sets the text without emitting activated, as opposed to pick(). That is how a test puts in a
    // maker or model that no list holds.
    void type(int list, const QString& text) { window->cmbunit(list)->setText(text); }
    // Finds rows by model alone, whatever their maker, so a model held by two makers gives two
    // rows. The model is bound as a parameter; a table name cannot be bound and is put into the
    // text instead.
    std::vector<Row> rows(const QString& table, const QString& model) {
        return f.rows(Manual, QStringLiteral("SELECT * FROM \"%1\" WHERE ODModel = ?").arg(table),
                      {model});
    }
    // Every row of the three tables.
    QStringList tables() {
        // One line per row, starting with the table's name and with the cells parted by bars. Rows
        // come in rowid order, so two snapshots of unchanged tables are equal, and a snapshot's
        // size is the number of rows in all three tables.
        QStringList lines;
        for (const char* table : {"ari", "arihp", "furn"})
            for (const Row& row : f.rows(
                     Manual,
                     QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)))) {
                QStringList cells{QString::fromLatin1(table)};
                // A null cell is marked, because its text alone would look the same as an empty
                // string. A write that turned one into the other would otherwise go unnoticed.
                for (int i = 0; i < row.fieldCount(); ++i)
                    cells << row.text(i) + (row.value(i).isNull() ? "(null)" : "");
                lines << cells.join(QLatin1Char('|'));
            }
        return lines;
    }
    // Checks only the boxes named in the map; the others may hold anything. Texts are compared,
    // not numbers, so an empty box is told apart from one that shows 0.
    void verifyBoxes(const BoxTexts& expected) {
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(window->fpdseer(it.key())->text() == it.value(),
                     qPrintable(QStringLiteral("box %1: %2, not %3")
                                    .arg(it.key())
                                    .arg(window->fpdseer(it.key())->text(), it.value())));
    }
    // IDModel is stored as an empty string, while EER is not named in the statement at all. A row
    // added after open() is not in the maker and model lists until something fills them again.
    void addAirConditioner(const char* maker, const char* model, double seer, double capacity) {
        f.execute(Manual,
                  QStringLiteral("INSERT INTO ari (mfg, ODModel, IDModel, SEER, Capacity) VALUES "
                                 "(?, ?, '', ?, ?)"),
                  {QString::fromLatin1(maker), QString::fromLatin1(model), seer, capacity});
    }
};

} // namespace

// Each test makes its own ManualEditor, so one may empty or damage its database without touching
// the next. A slot ending in _data runs first and gives the table of rows for the slot of the same
// name, which then runs once per row.
class TestManualEditor : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFirstAirConditioner();
    void typePick_data();
    void typePick();
    void makerAndModelPicks();
    void clearFieldsLeavesCapacityAndKilowatts();
    void kilowattsConvertOnValidate_data();
    void kilowattsConvertOnValidate();
    void newRowOfEachType_data();
    void newRowOfEachType();
    void furnaceUpdateWritesTypeNA();
    void modelUnderAnotherMakerIsAskedAbout_data();
    void modelUnderAnotherMakerIsAskedAbout();
    void deleteAsksOnlyForARowFound();
    void emptyTablesKeepTheLists();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void failuresReachTheErrorBox();
    void storedTextThatIsNoNumberShowsItsLeadingNumber();
};

void TestManualEditor::loadShowsFirstAirConditioner() {
    ManualEditor m;
    m.addAirConditioner("Zeta Cool", "Z-1", 16, 30000);
    frmmanual& w = m.open();
    QVERIFY(m.f.dialogs().prompts().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalith - Manual Equipment Database"));
    QCOMPARE(w.cmbunit(ManualList::Type)->text(), QStringLiteral("Air Conditioner"));
    QCOMPARE(w.cmbunit(ManualList::Type)->items(),
             (QStringList{"Air Conditioner", "Furnace", "Heat Pump"}));
    // Two makers are in the table, and the first in the list is the one chosen on loading. The
    // boxes below therefore show 13 and 24000, not the added unit's 16 and 30000.
    QCOMPARE(w.cmbunit(ManualList::Maker)->items(), (QStringList{Sample, "Zeta Cool"}));
    QCOMPARE(w.cmbunit(ManualList::Maker)->text(), Sample);
    QCOMPARE(w.cmbunit(ManualList::Model)->items(), (QStringList{"MAN-AC24", "MAN-AC36P"}));
    QCOMPARE(w.cmbunit(ManualList::Model)->text(), QStringLiteral("MAN-AC24"));
    m.verifyBoxes({{1, "13"}, {0, "24000"}, {2, ""}, {5, ""}});
    QCOMPARE(w.Label15(ManualLabel::Model)->text(), QStringLiteral("Outdoor Unit"));
    // The window is never shown here, so isVisible() would be false for both frames. isVisibleTo()
    // tells whether a frame would appear once the window did.
    QVERIFY(w.Frame1->isVisibleTo(&w));
    QVERIFY(!w.Frame2->isVisibleTo(&w));
}

void TestManualEditor::typePick_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("unitFrame");
    QTest::addColumn<QString>("model");
    QTest::addColumn<BoxTexts>("boxes");
    // The test has picked Heat Pump already when this row picks it again, so the row also covers
    // choosing the entry that is current.
    QTest::newRow("Heat Pump") << "Heat Pump"
                               << "Outdoor Unit" << true << "MAN-GEO36"
                               << BoxTexts{{1, "0"},    {0, "36000"}, {5, "26.5"},
                                           {6, "32.5"}, {7, "3.8"},   {8, "4.4"}};
    QTest::newRow("Furnace") << "Furnace"
                             << "Indoor Unit" << false << "MAN-EL15"
                             << BoxTexts{{2, "100"}, {4, "51195"}, {3, ""}, {1, ""}};
    // Boxes 5 to 8 were filled by the heat pump picked before, with 26.5, 32.5, 3.8 and 4.4. They
    // must be empty for an air conditioner, or the old unit's figures would stand beside the new
    // one's.
    QTest::newRow("Air Conditioner after a heat pump")
        << "Air Conditioner"
        << "Outdoor Unit" << true << "MAN-AC24"
        << BoxTexts{{1, "13"}, {0, "24000"}, {5, ""}, {6, ""}, {7, ""}, {8, ""}};
}

void TestManualEditor::typePick() {
    QFETCH(QString, type);
    QFETCH(QString, label);
    QFETCH(bool, unitFrame);
    QFETCH(QString, model);
    QFETCH(BoxTexts, boxes);
    ManualEditor m;
    frmmanual& w = m.open();
    // Gives every row the same start, with the boxes of a heat pump filled, so that figures left
    // over from one type to the next would be seen.
    m.pick(3, QStringLiteral("Heat Pump"));
    m.pick(3, type);
    QVERIFY(m.f.dialogs().prompts().isEmpty());
    QCOMPARE(w.Label15(ManualLabel::Model)->text(), label);
    QCOMPARE(w.Frame1->isVisibleTo(&w), unitFrame);
    QCOMPARE(w.Frame2->isVisibleTo(&w), !unitFrame);
    QCOMPARE(w.cmbunit(ManualList::Maker)->text(), Sample);
    QCOMPARE(w.cmbunit(ManualList::Model)->text(), model);
    m.verifyBoxes(boxes);
}

void TestManualEditor::makerAndModelPicks() {
    ManualEditor m;
    m.addAirConditioner("Alpha Air", "AA-2", 16, 30000);
    // Added after AA-2 but expected first below. The lists follow the names, not the order in
    // which rows were stored, and so Alpha Air also comes before the sample maker.
    m.addAirConditioner("Alpha Air", "AA-1", 15, 18000);
    // A model that another maker's row holds too, as other programs may leave it.
    m.addAirConditioner("Zeta Cool", "MAN-AC24", 20, 99000);
    frmmanual& w = m.open();
    QCOMPARE(w.cmbunit(ManualList::Maker)->text(), QStringLiteral("Alpha Air"));

    m.pick(0, Sample);
    QCOMPARE(w.cmbunit(ManualList::Model)->items(), (QStringList{"MAN-AC24", "MAN-AC36P"}));
    QCOMPARE(w.cmbunit(ManualList::Model)->text(), QStringLiteral("MAN-AC24"));
    // Zeta Cool holds MAN-AC24 too, with 20 and 99000. A maker pick must look for maker and model
    // together to arrive at 13 and 24000 here.
    m.verifyBoxes({{1, "13"}, {0, "24000"}});
    m.pick(0, QStringLiteral("Alpha Air"));
    QCOMPARE(w.cmbunit(ManualList::Model)->text(), QStringLiteral("AA-1"));
    m.verifyBoxes({{1, "15"}, {0, "18000"}});

    // The maker's own row on a maker pick; the model's first row on a model pick.
    m.pick(0, QStringLiteral("Zeta Cool"));
    m.verifyBoxes({{1, "20"}, {0, "99000"}});
    // Only the model counts in this lookup, so the first MAN-AC24 row is shown, with 13 and 24000,
    // although the maker on screen stays Zeta Cool, whose own row has 20 and 99000.
    m.pick(1, QStringLiteral("MAN-AC24"));
    QCOMPARE(w.cmbunit(ManualList::Maker)->text(), QStringLiteral("Zeta Cool"));
    m.verifyBoxes({{1, "13"}, {0, "24000"}});

    // A heat pump's model pick takes the maker's row; a furnace's too.
    m.f.execute(Manual,
                QStringLiteral("INSERT INTO arihp (mfg, ODModel, SEER, Capacity, LO_CAP) VALUES "
                               "('Zeta Cool', 'MAN-HP30', 18, 42000, 30)"));
    // The row above was inserted with the window open. Picking the type reads the makers again
    // from arihp, which is why Zeta Cool can be picked next.
    m.pick(3, QStringLiteral("Heat Pump"));
    m.pick(0, QStringLiteral("Zeta Cool"));
    m.pick(1, QStringLiteral("MAN-HP30"));
    // HI_CAP, LO_COP and HI_COP were not given in the insert. A column without a value shows as an
    // empty box, not as 0.
    m.verifyBoxes({{1, "18"}, {0, "42000"}, {5, "30"}, {6, ""}, {7, ""}, {8, ""}});
    m.pick(3, QStringLiteral("Furnace"));
    m.pick(1, QStringLiteral("MAN-GF95"));
    m.verifyBoxes({{2, "95"}, {4, "45600"}, {3, "68400"}});
    QCOMPARE(w.Label15(ManualLabel::Model)->text(), QStringLiteral("Indoor Unit"));
    QVERIFY(m.f.dialogs().prompts().isEmpty());
}

void TestManualEditor::clearFieldsLeavesCapacityAndKilowatts() {
    ManualEditor m;
    frmmanual& w = m.open();
    // Gives each box a number of its own: box 0 holds 10, box 1 holds 11 and box 10 holds 20. A
    // box that was cleared or mixed up with another can then be told.
    for (int index = 0; index <= 10; ++index)
        w.fpdseer(index)->setValue(index + 10);
    w.ClearFields();
    // Boxes 1 to 8 are emptied. Box 0, the capacity, still reads 10, and the kilowatt boxes 9 and
    // 10 still read 19 and 20.
    for (int index = 0; index <= 10; ++index)
        QCOMPARE(w.fpdseer(index)->text(),
                 index >= 1 && index <= 8 ? QString() : QString::number(index + 10));

    // A model pick that finds no row keeps the capacity of the unit shown before.
    m.f.execute(Manual, QStringLiteral("DELETE FROM ari WHERE ODModel = 'MAN-AC36P'"));
    // The loop above left 10 in this box, so the capacity of the unit shown is put back first. The
    // model deleted from the table is still in the list, since nothing has filled the list again.
    w.fpdseer(ManualUnitBox::Capacity)->setValue(24000);
    m.pick(1, QStringLiteral("MAN-AC36P"));
    m.verifyBoxes({{1, ""}, {0, "24000"}});
}

void TestManualEditor::kilowattsConvertOnValidate_data() {
    QTest::addColumn<int>("kilowattBox");
    QTest::addColumn<QString>("kilowatts");
    QTest::addColumn<int>("btuBox");
    QTest::addColumn<QString>("btu");
    // One kilowatt counts as 3413 BTU: 5 times 3413 is 17065, and 2.5 times 3413 is 8532.5, which
    // keeps its fraction.
    QTest::newRow("first stage 5 kW") << 9 << "5" << 4 << "17065";
    QTest::newRow("second stage 2.5 kW") << 10 << "2.5" << 3 << "8532.5";
    // An empty kilowatt box must not be taken for 0 kW. The first stage keeps the 64000 of the
    // furnace picked, and the second stage stays empty as it was.
    QTest::newRow("empty first stage") << 9 << "" << 4 << "64000";
    QTest::newRow("empty second stage") << 10 << "" << 3 << "";
}

void TestManualEditor::kilowattsConvertOnValidate() {
    QFETCH(int, kilowattBox);
    QFETCH(QString, kilowatts);
    QFETCH(int, btuBox);
    QFETCH(QString, btu);
    ManualEditor m;
    frmmanual& w = m.open();
    m.pick(3, QStringLiteral("Furnace"));
    m.pick(1, QStringLiteral("MAN-GF80"));
    w.fpdseer(kilowattBox)->setText(kilowatts);
    bool cancel = false;
    // Setting the text does not leave the box as a user would, so validate is emitted by hand. The
    // conversion hangs on this signal.
    emit w.fpdseer(kilowattBox)->validate(cancel);
    QCOMPARE(w.fpdseer(btuBox)->text(), btu);
    QCOMPARE(w.fpdseer(kilowattBox)->text(), kilowatts);
    // Other boxes' validate converts nothing.
    w.fpdseer(ManualUnitBox::FirstStageKw)->setValue(1);
    // The first kilowatt box now holds 1, which would turn the first stage into 3413 if this
    // signal converted as well. The figure from before must still be there.
    emit w.fpdseer(ManualUnitBox::FirstStage)->validate(cancel);
    QCOMPARE(w.fpdseer(btuBox)->text(), btu);
}

void TestManualEditor::newRowOfEachType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("table");
    QTest::addColumn<BoxTexts>("boxes");
    QTest::addColumn<QStringList>("stored");    // column=text
    QTest::addColumn<QStringList>("emptyText"); // text columns left empty
    QTest::addColumn<QStringList>("noValue");   // number columns left without a value
    QTest::newRow("air conditioner")
        << "Air Conditioner"
        << "ari" << BoxTexts{{1, "15.5"}, {0, "30000"}}
        << QStringList{"mfg=Typed Maker", "SEER=15.5", "Capacity=30000"} << QStringList{"IDModel"}
        << QStringList{"EER"};
    // Box 8 is left empty and HI_COP must then be null, not 0. The later columns in the list, such
    // as LO_CAP2, have no text typed for them in this test and are null too.
    QTest::newRow("heat pump, one box empty")
        << "Heat Pump"
        << "arihp" << BoxTexts{{1, "16"}, {0, "36000"}, {5, "20.5"}, {6, "34"}, {7, "2.1"}, {8, ""}}
        << QStringList{"SEER=16", "Capacity=36000", "LO_CAP=20.5", "HI_CAP=34", "LO_COP=2.1"}
        << QStringList{"IDModel"}
        << QStringList{"HI_COP", "EER", "LO_CAP2", "HI_CAP2", "LO_COP2", "HI_COP2"};
    QTest::newRow("furnace") << "Furnace"
                             << "furn" << BoxTexts{{2, "96"}, {4, "60000"}, {3, "80000"}}
                             << QStringList{"AFUE=96", "1stage=60000", "2stage=80000", "Type=NA"}
                             << QStringList{} << QStringList{};
}

// A new model is added without a question; the columns the window does not write stay empty,
// so the pickers find the row as they find an installed one; loaded again it shows the same.
void TestManualEditor::newRowOfEachType() {
    QFETCH(QString, type);
    QFETCH(QString, table);
    QFETCH(BoxTexts, boxes);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, emptyText);
    QFETCH(QStringList, noValue);
    ManualEditor m;
    frmmanual& w = m.open();
    // The type comes first because picking it shows a stored unit and would write over anything
    // typed earlier. Maker, model and boxes then replace what that unit left on screen.
    m.pick(3, type);
    m.type(0, QStringLiteral("Typed Maker"));
    m.type(1, QStringLiteral("NEW-1"));
    for (auto it = boxes.begin(); it != boxes.end(); ++it)
        w.fpdseer(it.key())->setText(it.value());
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY(m.f.dialogs().prompts().isEmpty());

    const std::vector<Row> rows = m.rows(table, QStringLiteral("NEW-1"));
    QCOMPARE(rows.size(), size_t(1));
    // Splits each pair at its first equals sign: "SEER=15.5" gives the column SEER and the
    // expected text 15.5.
    for (const QString& pair : stored) {
        const QString column = pair.section(QLatin1Char('='), 0, 0);
        QCOMPARE(rows[0].text(column), pair.section(QLatin1Char('='), 1));
    }
    // The boxes were filled with text, so this makes sure a number was stored and not the string.
    // Even "16" must come back as a double. This check leaves out furn, whose rows are judged by
    // AFUE and the two stages.
    if (table != QLatin1String("furn"))
        QCOMPARE(rows[0].value(QStringLiteral("SEER")).typeId(), QMetaType::Double);
    // Here the column must hold an empty string and not null, which text() alone would not tell
    // apart. The columns in noValue are the opposite case.
    for (const QString& column : emptyText) {
        QVERIFY2(!rows[0].isNull(column), qPrintable(column));
        QCOMPARE(rows[0].text(column), QString());
    }
    for (const QString& column : noValue)
        QVERIFY2(rows[0].isNull(column), qPrintable(column));
    // The lists are not refilled by a save.
    QVERIFY(!w.cmbunit(ManualList::Maker)->items().contains(QStringLiteral("Typed Maker")));

    // A second window on the same databases has to read the row from the table, since the first
    // one's lists do not have the new maker. Type, maker and model follow in that order, each list
    // depending on the pick before it.
    frmmanual other(m.f.databases);
    other.Form_Load();
    other.cmbunit(ManualList::Type)
        ->setListIndex(other.cmbunit(ManualList::Type)->items().indexOf(type));
    other.cmbunit(ManualList::Maker)
        ->setListIndex(other.cmbunit(ManualList::Maker)->items().indexOf("Typed Maker"));
    QCOMPARE(other.cmbunit(ManualList::Model)->text(), QStringLiteral("NEW-1"));
    for (auto it = boxes.begin(); it != boxes.end(); ++it)
        QCOMPARE(other.fpdseer(it.key())->text(), it.value());
}

void TestManualEditor::furnaceUpdateWritesTypeNA() {
    ManualEditor m;
    // Gives the furnace a type other than NA, so the check at the end shows that an update
    // replaces the column and does not merely leave it alone.
    m.f.execute(Manual, QStringLiteral("UPDATE furn SET Type = 'Gas' WHERE ODModel = 'MAN-GF80'"));
    frmmanual& w = m.open();
    m.pick(3, QStringLiteral("Furnace"));
    m.pick(1, QStringLiteral("MAN-GF80"));
    w.fpdseer(ManualUnitBox::FirstStage)->setValue(60000);
    w.fpdseer(ManualUnitBox::SecondStage)->setValue(80000);
    m.f.dialogs().expectMessage(UpdateQuestion, MessageAnswer::Yes);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY_ANSWERED(m.f.dialogs());
    QCOMPARE(m.f.dialogs().prompts().last().title, QStringLiteral("Add/Update"));
    const std::vector<Row> rows = m.rows(QStringLiteral("furn"), QStringLiteral("MAN-GF80"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].text(QStringLiteral("1stage")), QStringLiteral("60000"));
    QCOMPARE(rows[0].text(QStringLiteral("2stage")), QStringLiteral("80000"));
    QCOMPARE(rows[0].text(QStringLiteral("Type")), QStringLiteral("NA"));
    QCOMPARE(rows[0].text(QStringLiteral("mfg")), Sample);

    // The same model under another maker is another furnace.
    m.type(0, QStringLiteral("Other Maker"));
    w.vbtopt(EditorButtons::Save)->click();
    // A furnace is matched by maker and model together, so this save finds no row to update and
    // adds one. An air conditioner is matched by model alone, and there the same change of maker
    // leads to the question.
    QCOMPARE(m.rows(QStringLiteral("furn"), QStringLiteral("MAN-GF80")).size(), size_t(2));
}

void TestManualEditor::modelUnderAnotherMakerIsAskedAbout_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes moves the unit to the maker on screen") << true;
    QTest::newRow("No writes nothing") << false;
}

void TestManualEditor::modelUnderAnotherMakerIsAskedAbout() {
    QFETCH(bool, yes);
    ManualEditor m;
    frmmanual& w = m.open();
    const QStringList before = m.tables();
    m.type(0, QStringLiteral("Alpha Air"));
    m.type(1, QStringLiteral("MAN-AC24"));
    w.fpdseer(ManualUnitBox::Seer)->setValue(17);
    // The typed maker has no such unit, but the model exists under the sample maker, so the save
    // counts as an update and asks first.
    m.f.dialogs().expectMessage(UpdateQuestion, yes ? MessageAnswer::Yes : MessageAnswer::No);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY_ANSWERED(m.f.dialogs());
    if (!yes) {
        QCOMPARE(m.tables(), before);
        return;
    }
    const std::vector<Row> rows = m.rows(QStringLiteral("ari"), QStringLiteral("MAN-AC24"));
    QCOMPARE(rows.size(), size_t(1));
    // The row found by its model is changed in place and takes the maker on screen. The count of
    // one above shows that no second row was added.
    QCOMPARE(rows[0].text(QStringLiteral("mfg")), QStringLiteral("Alpha Air"));
    QCOMPARE(rows[0].text(QStringLiteral("SEER")), QStringLiteral("17"));
    QCOMPARE(rows[0].text(QStringLiteral("Capacity")), QStringLiteral("24000"));
    // The window does not write this column, so the update must keep what the row already had. A
    // row deleted and added again would lose it.
    QCOMPARE(rows[0].text(QStringLiteral("IDModel")), QStringLiteral("MAN-C24"));
}

void TestManualEditor::deleteAsksOnlyForARowFound() {
    ManualEditor m;
    frmmanual& w = m.open();
    const QStringList before = m.tables();
    // A model that no row holds makes the delete end without asking, and the snapshot stays the
    // same.
    m.type(1, QStringLiteral("NOT-THERE"));
    w.vbtopt(EditorButtons::Delete)->click();
    QVERIFY(m.f.dialogs().prompts().isEmpty());
    QCOMPARE(m.tables(), before);

    m.type(1, QStringLiteral("MAN-AC36P"));
    m.f.dialogs().expectMessage(DeleteQuestion, MessageAnswer::No);
    w.vbtopt(EditorButtons::Delete)->click();
    QCOMPARE(m.tables(), before);
    m.f.dialogs().expectMessage(DeleteQuestion, MessageAnswer::Yes);
    w.vbtopt(EditorButtons::Delete)->click();
    QVERIFY_ANSWERED(m.f.dialogs());
    QCOMPARE(m.f.dialogs().prompts().last().title, QStringLiteral("Add/Update"));
    QVERIFY(m.rows(QStringLiteral("ari"), QStringLiteral("MAN-AC36P")).empty());
    QCOMPARE(m.tables().size(), before.size() - 1);
    // The row is gone, but the list keeps its entry until it is filled again. Picking it then
    // finds no row, as in the test of cleared fields.
    QCOMPARE(w.cmbunit(ManualList::Model)->items(), (QStringList{"MAN-AC24", "MAN-AC36P"}));

    // A furnace is found by its maker too.
    m.pick(3, QStringLiteral("Furnace"));
    m.type(0, QStringLiteral("Other Maker"));
    m.type(1, QStringLiteral("MAN-GF80"));
    // The model exists under the sample maker only, so nothing matches, no question is queued and
    // the row count stays one below the start.
    w.vbtopt(EditorButtons::Delete)->click();
    QVERIFY_ANSWERED(m.f.dialogs());
    QCOMPARE(m.tables().size(), before.size() - 1);
}

void TestManualEditor::emptyTablesKeepTheLists() {
    {
        ManualEditor m;
        for (const char* table : {"ari", "arihp", "furn"})
            m.f.execute(Manual, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        frmmanual& w = m.open();
        QVERIFY(m.f.dialogs().prompts().isEmpty());
        // With no rows to show, both lists keep the captions they start with. Saving treats these
        // same two texts as nothing entered.
        QCOMPARE(w.cmbunit(ManualList::Maker)->text(), QStringLiteral("Manufacture"));
        QCOMPARE(w.cmbunit(ManualList::Model)->text(), QStringLiteral("Outdoor"));
        QCOMPARE(w.cmbunit(ManualList::Maker)->count(), 0);
        for (int index = 0; index <= 10; ++index)
            QCOMPARE(w.fpdseer(index)->text(), QString());
    }
    ManualEditor m;
    m.f.execute(Manual, QStringLiteral("DELETE FROM furn"));
    frmmanual& w = m.open();
    m.pick(3, QStringLiteral("Furnace"));
    QVERIFY(m.f.dialogs().prompts().isEmpty());
    // The type has changed to Furnace, but an empty table gives nothing to fill the lists with, so
    // the air conditioner's maker and models remain. The boxes are cleared except for the
    // capacity, which keeps its 24000.
    QCOMPARE(w.cmbunit(ManualList::Maker)->items(), QStringList{Sample});
    QCOMPARE(w.cmbunit(ManualList::Model)->items(), (QStringList{"MAN-AC24", "MAN-AC36P"}));
    QCOMPARE(w.cmbunit(ManualList::Model)->text(), QStringLiteral("MAN-AC24"));
    QVERIFY(w.Frame2->isVisibleTo(&w));
    m.verifyBoxes({{1, ""}, {2, ""}, {0, "24000"}});
}

void TestManualEditor::badInputWritesNothing_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("message"); // empty: nothing is shown
    const QString noMaker =
        QStringLiteral("Please type or pick the manufacturer of the unit before saving.");
    const QString noModel =
        QStringLiteral("Please type or pick the model of the unit before saving.");
    QTest::newRow("no maker") << "Air Conditioner"
                              << ""
                              << "NEW-1" << noMaker;
    QTest::newRow("blank maker") << "Heat Pump"
                                 << "  "
                                 << "NEW-1" << noMaker;
    // The caption is text like any other to the list, so the save has to tell it apart from a
    // maker's name. Otherwise a unit would be stored under "Manufacture".
    QTest::newRow("maker caption") << "Furnace"
                                   << "Manufacture"
                                   << "NEW-1" << noMaker;
    QTest::newRow("no model") << "Air Conditioner"
                              << "Maker"
                              << "" << noModel;
    QTest::newRow("blank model") << "Furnace"
                                 << "Maker"
                                 << "\t " << noModel;
    QTest::newRow("model caption") << "Heat Pump"
                                   << "Maker"
                                   << "Outdoor" << noModel;
    // Maker and model are both filled in here, so it is the type alone that stops the save, and it
    // does so without a message.
    QTest::newRow("another type text") << "Boiler"
                                       << "Maker"
                                       << "NEW-1"
                                       << "";
}

void TestManualEditor::badInputWritesNothing() {
    QFETCH(QString, type);
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, message);
    ManualEditor m;
    frmmanual& w = m.open();
    const QStringList before = m.tables();
    m.type(3, type);
    m.type(0, maker);
    m.type(1, model);
    if (!message.isEmpty())
        m.f.dialogs().expectMessage(message);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY_ANSWERED(m.f.dialogs());
    QCOMPARE(m.f.dialogs().prompts().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m.f.dialogs().prompts().last().title, QStringLiteral("Add/Update"));
    // Delete runs on the same input with no question queued, and the snapshot taken before the
    // save must still match after both.
    w.vbtopt(EditorButtons::Delete)->click();
    QCOMPARE(m.tables(), before);

    // Still usable: a pick shows its unit; a number past a box's maximum stands as typed
    // and is not taken, never cut to one the box takes.
    m.pick(3, QStringLiteral("Air Conditioner"));
    NumberBox* seer = w.fpdseer(ManualUnitBox::Seer);
    QCOMPARE(seer->text(), QStringLiteral("13"));
    seer->editor()->clear();
    // The keys arrive one at a time, so the editor passes through 4 and 40 before it reads 405.
    // The box still reports 13 afterwards, so neither of those shorter numbers was kept as its
    // value.
    QTest::keyClicks(seer->editor(), QStringLiteral("405"));
    QCOMPARE(seer->editor()->text(), QStringLiteral("405"));
    QCOMPARE(seer->text(), QStringLiteral("13"));
    NumberBox* cop = w.fpdseer(ManualUnitBox::LowCop17);
    const QString held = cop->text();
    QTest::keyClicks(cop->editor(), QStringLiteral("2015"));
    QCOMPARE(cop->text(), held);
}

void TestManualEditor::failuresReachTheErrorBox() {
    {
        ManualEditor m;
        // Done before open(), so that loading is already the first action to fail. Each later
        // action fails in turn and names itself in its error box.
        m.f.removeFile(Manual);
        m.f.expectErrorBox(3024, QStringLiteral("frmmanual"), QStringLiteral("Form Load"));
        frmmanual& w = m.open();
        QCOMPARE(w.cmbunit(ManualList::Maker)->text(), QStringLiteral("Manufacture"));
        m.f.expectErrorBox(3024, QStringLiteral("frmmanual"), QStringLiteral("cmbunit Click"));
        m.pick(3, QStringLiteral("Heat Pump"));
        // Maker and model are filled in so that the save gets past its check for missing input and
        // reaches the database.
        m.type(0, QStringLiteral("Maker"));
        m.type(1, QStringLiteral("NEW-1"));
        m.f.expectErrorBox(3024, QStringLiteral("frmmanual"), QStringLiteral("Add/Update Record"));
        w.vbtopt(EditorButtons::Save)->click();
        m.f.expectErrorBox(3024, QStringLiteral("frmmanual"), QStringLiteral("Delete Record"));
        w.vbtopt(EditorButtons::Delete)->click();
        m.f.verifyErrorBoxes();
    }
    ManualEditor m;
    frmmanual& w = m.open();
    // The trigger aborts each update of ari inside SQLite. The row is still found and the question
    // still asked, and the failure comes only when the change is written.
    m.f.execute(Manual, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON ari BEGIN SELECT "
                                       "RAISE(ABORT, 'refused'); END"));
    const QStringList before = m.tables();
    w.fpdseer(ManualUnitBox::Seer)->setValue(20);
    m.f.dialogs().expectMessage(UpdateQuestion, MessageAnswer::Yes);
    m.f.expectErrorBox(3000, QStringLiteral("frmmanual"), QStringLiteral("Add/Update Record"));
    w.vbtopt(EditorButtons::Save)->click();
    QCOMPARE(m.tables(), before);

    // A heat-pump table without HI_COP: showing and saving a unit both fail, and say so.
    m.f.execute(Manual, QStringLiteral("ALTER TABLE arihp RENAME TO old"));
    // CREATE TABLE AS copies the rows along with the named columns, so the heat pumps are still
    // there and only HI_COP, EER and the later columns are gone.
    m.f.execute(Manual, QStringLiteral("CREATE TABLE arihp AS SELECT mfg, ODModel, IDModel, SEER, "
                                       "Capacity, LO_CAP, HI_CAP, LO_COP FROM old"));
    m.f.execute(Manual, QStringLiteral("DROP TABLE old"));
    m.f.expectErrorBox(3265, QStringLiteral("frmmanual"), QStringLiteral("cmbunit Click"));
    m.pick(3, QStringLiteral("Heat Pump"));
    // The question still comes, because finding the row does not need the column that is gone.
    // Only the write after the Yes fails.
    m.f.dialogs().expectMessage(UpdateQuestion, MessageAnswer::Yes);
    m.f.expectErrorBox(3061, QStringLiteral("frmmanual"), QStringLiteral("Add/Update Record"));
    w.vbtopt(EditorButtons::Save)->click();
    m.f.verifyErrorBoxes();
    QVERIFY_ANSWERED(m.f.dialogs());
    // A type whose table is whole must still work after the two failures, in the same window.
    m.pick(3, QStringLiteral("Furnace"));
    m.verifyBoxes({{2, "100"}, {4, "51195"}});
}

void TestManualEditor::storedTextThatIsNoNumberShowsItsLeadingNumber() {
    ManualEditor m;
    // There is no WHERE, so every air conditioner gets these texts. SQLite keeps a text it cannot
    // turn into a number, even in a number column.
    m.f.execute(Manual,
                QStringLiteral("UPDATE ari SET SEER = '13 SEER', Capacity = 'about 2 tons'"));
    frmmanual& w = m.open();
    QVERIFY(m.f.dialogs().prompts().isEmpty());
    // "13 SEER" starts with a number and shows 13. "about 2 tons" does not, so it shows 0 and the
    // 2 further on is not looked for.
    m.verifyBoxes({{1, "13"}, {0, "0"}});
    QCOMPARE(w.cmbunit(ManualList::Model)->text(), QStringLiteral("MAN-AC24"));
}

// Makes the QApplication that widgets need and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestManualEditor)
#include "tst_manualeditor.moc"

/*
 * Drives the weather bin window against a copy of its database and checks three things after each
 * step: what the boxes show, which questions are asked and what the table holds. A test that needs
 * the window builds its own BinEditorFixture, prepares or damages the table if it has to, opens
 * the window on a state and city, then types, picks and clicks as a user would. Expected questions
 * and error boxes are queued before the click or load that raises them, and the database is read
 * afterwards. The hour totals are also tested alone, without a window or a database.
 */
#include "BinEditorFixture.h"
#include "ClientDump.h"
#include "core/Numbers.h"
#include "refdata/BinHourTotals.h"
#include "refdata/BinStationList.h"
#include "refdata/EditorButtons.h"
#include "refdata/StationBox.h"
#include "refdata/frmbin.h"

#include <QLineEdit>
#include <QtTest>
#include <algorithm>

using namespace corvalith;

namespace {

const QString Wbin = QStringLiteral("wbin.mdb");
const QString UpdateQuestion = QStringLiteral("Do you wish to update existing city?");
const QString DeleteQuestion = QStringLiteral("Do you wish to delete the current city?");

// Builds the 30 bin texts with "0" in each bin not named. Bins count from 1 while the list counts
// from 0, so {21, "4380"} lands at index 20; a bin outside 1 to 30 would write past the list.
QStringList bins(std::initializer_list<std::pair<int, const char*>> set) {
    QStringList texts(30, QStringLiteral("0"));
    for (const auto& [bin, text] : set)
        texts[bin - 1] = QString::fromLatin1(text);
    return texts;
}

// The plain sums of the station's heating bins 1 to 20 and cooling bins 23 to 30.
std::pair<qint64, qint64> sums(const Row& row) {
    // Whole-number sums with no rounding on the way. They equal the window's totals only while the
    // stored hours are whole numbers, since the window's own sum rounds as it goes.
    qint64 heating = 0;
    qint64 cooling = 0;
    const QStringList& columns = WeatherStationTable::binColumns();
    for (int bin = 1; bin <= 30; ++bin) {
        const qint64 hours = row.value(columns[bin - 1]).toLongLong();
        // Bins 21 and 22, the bands from 65 to 75, fall through both branches and count in neither
        // sum.
        if (bin <= 20)
            heating += hours;
        else if (bin >= 23)
            cooling += hours;
    }
    return {heating, cooling};
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending. As the tests share no
// fixture, none depends on what an earlier one saved or deleted.
class TestBinEditor : public QObject {
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void loadsTheMainWindowStation();
    void loadKeepsListsAndBoxesWhenNothingIsFound_data();
    void loadKeepsListsAndBoxesWhenNothingIsFound();
    void newCityIsAddedWithoutQuestion();
    void existingStationIsUpdatedOnlyOnYes_data();
    void existingStationIsUpdatedOnlyOnYes();
    void deletedStationStaysOnScreen();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void yearOfOtherHoursIsSavedOnYes();
    void failuresReachTheErrorBox();
    void storedTextThatIsNoNumberShowsItsLeadingNumber();
    void everyStationShownAndSavedStaysAsItWas();
};

void TestBinEditor::totals_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("heating");
    QTest::addColumn<double>("cooling");
    // The running sum is rounded after each bin, with halves going to the even number: 0 + 0.5
    // gives 0, and again 0 + 0.5 gives 0. Rounding once at the end would give 1.
    QTest::newRow("two halves round to 0 twice") << bins({{1, "0.5"}, {2, "0.5"}}) << 0.0 << 0.0;
    // 0 + 1.5 rounds to 2, then 2 + 1.5 = 3.5 rounds to 4; a single rounding of the plain sum
    // would give 3.
    QTest::newRow("1.5 and 1.5: 2, then 3.5 to 4") << bins({{1, "1.5"}, {2, "1.5"}}) << 4.0 << 0.0;
    QTest::newRow("hours only in 65 to 75") << bins({{21, "4380"}, {22, "4380"}}) << 0.0 << 0.0;
    // The 1s in bins 21 and 22 are there to expose a limit that is off by one: heating would read
    // 8 or cooling 10.
    QTest::newRow("bands 60 and 75 are the last and the first counted")
        << bins({{20, "7"}, {21, "1"}, {22, "1"}, {23, "9"}}) << 7.0 << 9.0;
    // 0 + 2.5 rounds to 2, and adding 2 gives 4. Rounding halves away from zero would give 3 and
    // then 5.
    QTest::newRow("cooling halves: 2.5 to 2, 4.5 to 4")
        << bins({{23, "2.5"}, {30, "2"}}) << 0.0 << 4.0;
    // Heating is 0 + 0 + 12 + 3 = 15: the leading space before the 3 is skipped and the text after
    // the 12 ignored. The -2 shows that a negative total is kept and not raised to 0.
    QTest::newRow("no number adds 0, a leading number adds itself")
        << bins({{3, "abc"}, {4, ""}, {5, "12 hours"}, {6, " 3"}, {24, "-2"}}) << 15.0 << -2.0;
}

void TestBinEditor::totals() {
    QFETCH(QStringList, texts);
    QFETCH(double, heating);
    QFETCH(double, cooling);
    const BinHourTotals totals = BinHourTotals::of(texts);
    QCOMPARE(totals.heating, heating);
    QCOMPARE(totals.cooling, cooling);
}

// The window opens on the main window's station, here not the first city of its state, with
// the lists sorted and the totals computed from the row.
void TestBinEditor::loadsTheMainWindowStation() {
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Minneapolis"));
    QVERIFY(b.f.dialogs().prompts().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalith - Weather Bin Data"));
    QCOMPARE(w.lblTitle->text(), QStringLiteral("Weather Bin Data"));

    QStringList states;
    for (const Row& row : b.f.rows(Wbin, QStringLiteral("SELECT DISTINCT state FROM bindata")))
        states << row.text(0);
    // The query asks for no order, so the expected states are sorted here before they are compared
    // with the list.
    std::sort(states.begin(), states.end());
    QCOMPARE(w.cmbunit(BinStationList::State)->items(), states);
    QCOMPARE(w.cmbunit(BinStationList::State)->text(), QStringLiteral("MN"));
    QCOMPARE(
        w.cmbunit(BinStationList::City)->items(),
        (QStringList{"Duluth", "International Falls", "Minneapolis", "Rochester", "Saint Cloud"}));
    QCOMPARE(w.cmbunit(BinStationList::City)->text(), QStringLiteral("Minneapolis"));

    const Row row = b.station(QStringLiteral("MN"), QStringLiteral("Minneapolis")).at(0);
    QCOMPARE(b.boxTexts(), BinEditorFixture::rowTexts(row));
    // These fixed numbers do not go through the fixture's helpers, so a mistake shared by boxTexts
    // and rowTexts would still be noticed. A band starts at -35 + 5 * (bin - 1): bin 15 starts at
    // 35.
    QCOMPARE(w.fpdseer(frmbin::binBox(1))->text(), QStringLiteral("0"));    // -35 to -30
    QCOMPARE(w.fpdseer(frmbin::binBox(3))->text(), QStringLiteral("6"));    // -25 to -20
    QCOMPARE(w.fpdseer(frmbin::binBox(15))->text(), QStringLiteral("553")); // 35 to 40
    QCOMPARE(w.fpdseer(StationBox::Winter)->text(), QStringLiteral("-10"));
    QCOMPARE(w.fpdseer(StationBox::Summer)->text(), QStringLiteral("88"));
    // A field without a value shows as an empty box and not as 0, which would read as a real
    // entry.
    QCOMPARE(w.fpdseer(StationBox::Grains55)->text(), QString());
    const auto [heating, cooling] = sums(row);
    QCOMPARE(w.fpdseer(StationBox::HeatingHours)->value(), double(heating));
    QCOMPARE(w.fpdseer(StationBox::CoolingHours)->value(), double(cooling));

    // A state pick shows the first city of the state.
    b.pick(0, QStringLiteral("ND"));
    QCOMPARE(w.cmbunit(BinStationList::City)->text(), QStringLiteral("Bismarck"));
    QCOMPARE(b.boxTexts(),
             BinEditorFixture::rowTexts(b.station(QStringLiteral("ND"), "Bismarck").at(0)));
    // List 0 is the state and list 1 the city. Minot is not the city that the state pick brought
    // up, so the boxes have to follow the city pick itself.
    b.pick(1, QStringLiteral("Minot"));
    QCOMPARE(b.boxTexts(),
             BinEditorFixture::rowTexts(b.station(QStringLiteral("ND"), "Minot").at(0)));
    QVERIFY(b.f.dialogs().prompts().isEmpty());
}

void TestBinEditor::loadKeepsListsAndBoxesWhenNothingIsFound_data() {
    QTest::addColumn<bool>("emptyTable");
    QTest::newRow("empty table") << true;
    QTest::newRow("station the table lacks") << false;
}

void TestBinEditor::loadKeepsListsAndBoxesWhenNothingIsFound() {
    QFETCH(bool, emptyTable);
    BinEditorFixture b;
    if (emptyTable)
        b.f.execute(Wbin, QStringLiteral("DELETE FROM bindata"));
    frmbin& w = b.open(QStringLiteral("ZZ"), QStringLiteral("Nowhere"));
    QVERIFY(b.f.dialogs().prompts().isEmpty());
    QCOMPARE(w.cmbunit(BinStationList::State)->text(), QStringLiteral("ZZ"));
    QCOMPARE(w.cmbunit(BinStationList::City)->text(), QStringLiteral("Nowhere"));
    // The lists are filled even though the asked-for station has no row: 51 states from the full
    // table, none from the emptied one. The text on show is not one of the items in either case.
    QCOMPARE(w.cmbunit(BinStationList::State)->count(), emptyTable ? 0 : 51);
    // The first state's cities stay listed, as no city of ZZ came.
    QCOMPARE(w.cmbunit(BinStationList::City)->items().value(0),
             emptyTable ? QString() : QStringLiteral("Anchorage"));
    // No row was loaded, so every box still holds the 0 it had when the window opened.
    for (int index : w.fpdseer.indexes())
        QCOMPARE(w.fpdseer(index)->text(), QStringLiteral("0"));
}

void TestBinEditor::newCityIsAddedWithoutQuestion() {
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Duluth"));
    const QStringList shown = b.boxTexts();
    // Only the city's name and the winter value change. The bins stay Duluth's and still make a
    // full year, so the question about the sum of hours has no reason to come up either.
    w.cmbunit(BinStationList::City)->setText(QStringLiteral("Ely"));
    w.fpdseer(StationBox::Winter)->setValue(-25);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY(b.f.dialogs().prompts().isEmpty());

    const std::vector<Row> rows = b.station(QStringLiteral("MN"), QStringLiteral("Ely"));
    QCOMPARE(rows.size(), size_t(1));
    QStringList expected = shown;
    // The 30 bins take indexes 0 to 29 of the texts, so index 30 is the first field after them,
    // winter.
    expected[30] = QStringLiteral("-25");
    QCOMPARE(BinEditorFixture::rowTexts(rows[0]), expected);
    // Stored by the columns' types; the empty grains boxes store no value.
    QCOMPARE(rows[0].value(QStringLiteral("-15")).typeId(), QMetaType::LongLong);
    // The value was set as the whole number -25 but has to come back as a real, while the bin
    // above stays an integer.
    QCOMPARE(rows[0].value(QStringLiteral("winter")).typeId(), QMetaType::Double);
    QVERIFY(rows[0].isNull(QStringLiteral("grains55")));
    QVERIFY(rows[0].isNull(QStringLiteral("grains50")));

    // The city list shows the new city once the state is picked again.
    QVERIFY(!w.cmbunit(BinStationList::City)->items().contains(QStringLiteral("Ely")));
    // Saving a new city under a known state does not refill the city list; a state pick reads the
    // cities again, and Ely then takes its sorted place.
    b.pick(0, QStringLiteral("MN"));
    QCOMPARE(w.cmbunit(BinStationList::City)->items(),
             (QStringList{"Duluth", "Ely", "International Falls", "Minneapolis", "Rochester",
                          "Saint Cloud"}));
}

void TestBinEditor::existingStationIsUpdatedOnlyOnYes_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// Ten hours move from a heating bin to a cooling bin (the year stays 8760 hours); the totals
// follow the save, and stay as shown when nothing is saved.
void TestBinEditor::existingStationIsUpdatedOnlyOnYes() {
    QFETCH(bool, yes);
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("OH"), QStringLiteral("Columbus"));
    const QStringList before = b.table();
    const QString heating = w.fpdseer(StationBox::HeatingHours)->text();
    const QString cooling = w.fpdseer(StationBox::CoolingHours)->text();
    // Taking 10 from one bin and giving 10 to another keeps the year's sum, so the update question
    // is the only one to answer. Bin 8 counts as heating and bin 24 as cooling, so both totals
    // must move.
    w.fpdseer(frmbin::binBox(8))->setValue(w.fpdseer(frmbin::binBox(8))->value() - 10); // 0 to 5
    w.fpdseer(frmbin::binBox(24))
        ->setValue(w.fpdseer(frmbin::binBox(24))->value() + 10); // 80 to 85
    const QStringList edited = b.boxTexts();
    b.f.dialogs().expectMessage(UpdateQuestion, yes ? MessageAnswer::Yes : MessageAnswer::No);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY_ANSWERED(b.f.dialogs());
    QCOMPARE(b.f.dialogs().prompts().last().title, QStringLiteral("Add/Update records"));
    QCOMPARE(b.f.dialogs().prompts().last().buttons, MessageButtons::YesNo);

    if (yes) {
        const Row row = b.station(QStringLiteral("OH"), QStringLiteral("Columbus")).at(0);
        QCOMPARE(BinEditorFixture::rowTexts(row), edited);
        // The band starting at 0 held 39 hours and the one starting at 80 held 338, so the move
        // leaves 29 and 348. The columns are named after the lower edge of their band.
        QCOMPARE(row.text(QStringLiteral("0")), QStringLiteral("29"));
        QCOMPARE(row.text(QStringLiteral("80")), QStringLiteral("348"));
    } else {
        // The whole table is compared, so a change to some other station would fail here too.
        QCOMPARE(b.table(), before);
    }
    // An update must neither add a second Columbus row nor lose one, whichever answer was given.
    QCOMPARE(b.table().size(), before.size());
    // Typing alone does not touch the totals. After Yes they are the old ones with 10 hours moved;
    // after No they stay, although the boxes still show the edited bins.
    const int moved = yes ? 10 : 0;
    QCOMPARE(w.fpdseer(StationBox::HeatingHours)->text(), QString::number(heating.toInt() - moved));
    QCOMPARE(w.fpdseer(StationBox::CoolingHours)->text(), QString::number(cooling.toInt() + moved));
    // Shown again, the station reads the same totals.
    b.pick(1, QStringLiteral("Columbus"));
    // After No the pick reloads the untouched row, so the totals match the bins on show again.
    QCOMPARE(w.fpdseer(StationBox::HeatingHours)->text(), QString::number(heating.toInt() - moved));
    QCOMPARE(w.fpdseer(StationBox::CoolingHours)->text(), QString::number(cooling.toInt() + moved));
}

void TestBinEditor::deletedStationStaysOnScreen() {
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Rochester"));
    const QStringList shown = b.boxTexts();
    // The count is kept so that a delete which takes more than the one station is noticed as well.
    const qsizetype rows = b.table().size();

    b.f.dialogs().expectMessage(DeleteQuestion, MessageAnswer::No);
    w.vbtopt(EditorButtons::Delete)->click();
    QCOMPARE(b.table().size(), rows);

    b.f.dialogs().expectMessage(DeleteQuestion, MessageAnswer::Yes);
    w.vbtopt(EditorButtons::Delete)->click();
    QCOMPARE(b.f.dialogs().prompts().last().title, QStringLiteral("Delete City"));
    QVERIFY(b.station(QStringLiteral("MN"), QStringLiteral("Rochester")).empty());
    QCOMPARE(b.table().size(), rows - 1);
    // The row is gone, but the list still offers the city and the boxes keep its numbers until
    // another station is shown.
    QVERIFY(w.cmbunit(BinStationList::City)->items().contains(QStringLiteral("Rochester")));
    QCOMPARE(b.boxTexts(), shown);

    // Picked again it finds no row and leaves the boxes; a delete still asks, and deletes
    // nothing.
    b.pick(1, QStringLiteral("Minneapolis"));
    // Another station is brought up first; otherwise the boxes would hold Rochester's numbers
    // already, and a pick that leaves them alone could not be told from one that loads them.
    const QStringList minneapolis = b.boxTexts();
    b.pick(1, QStringLiteral("Rochester"));
    QCOMPARE(b.boxTexts(), minneapolis);
    b.f.dialogs().expectMessage(DeleteQuestion, MessageAnswer::Yes);
    w.vbtopt(EditorButtons::Delete)->click();
    // The question must have been asked even though no row was left to delete; the count below
    // then shows that Yes changed nothing.
    QVERIFY_ANSWERED(b.f.dialogs());
    QCOMPARE(b.table().size(), rows - 1);
}

// Each row has a single fault. An emptyBin of 0 clears no box, extraHours is added to bin 15, and
// question tells a Yes/No question, answered No, from a plain message with only Ok.
void TestBinEditor::badInputWritesNothing_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("emptyBin");
    QTest::addColumn<double>("extraHours");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("question");
    const QString noState =
        QStringLiteral("Please type or pick the state of the station before saving.");
    const QString noCity =
        QStringLiteral("Please type or pick the city of the station before saving.");
    QTest::newRow("no state") << ""
                              << "Ely" << 0 << 0.0 << noState << false;
    // Spaces alone count as no state, so a check for an empty text would not be enough; the blank
    // city below does the same with a space and a tab.
    QTest::newRow("blank state") << "   "
                                 << "Duluth" << 0 << 0.0 << noState << false;
    QTest::newRow("no city") << "MN"
                             << "" << 0 << 0.0 << noCity << false;
    QTest::newRow("blank city") << "MN"
                                << " \t" << 0 << 0.0 << noCity << false;
    // Bin 7 starts at -35 + 5 * 6 = -5, which is how the message names its band. An emptied box is
    // refused and not taken as 0 hours.
    QTest::newRow("an empty bin")
        << "MN"
        << "Duluth" << 7 << 0.0
        << "Please type the hours of the band -5 to 0 before saving (0 when the station has none "
           "in it)."
        << false;
    QTest::newRow("10 hours short of a year, answered No")
        << "MN"
        << "Duluth" << 0 << -10.0
        << "The 30 bins add up to 8750 hours, not the 8760 hours of a year. Save this station "
           "anyway?"
        << true;
    // The sum in the message is not rounded, unlike the totals: 8760 + 0.5 is shown as 8760.5. Ely
    // has no row yet, so the question about the year is asked for a new station too.
    QTest::newRow("half an hour over, answered No")
        << "MN"
        << "Ely" << 0 << 0.5
        << "The 30 bins add up to 8760.5 hours, not the 8760 hours of a year. Save this station "
           "anyway?"
        << true;
}

// Each refusal says what is wrong, writes nothing and leaves the window usable.
void TestBinEditor::badInputWritesNothing() {
    QFETCH(QString, state);
    QFETCH(QString, city);
    QFETCH(int, emptyBin);
    QFETCH(double, extraHours);
    QFETCH(QString, message);
    QFETCH(bool, question);
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Duluth"));
    const QStringList before = b.table();
    w.cmbunit(BinStationList::State)->setText(state);
    w.cmbunit(BinStationList::City)->setText(city);
    if (emptyBin)
        w.fpdseer(frmbin::binBox(emptyBin))->clear();
    // Runs for every row; with extraHours at 0 it sets the value the box already has.
    w.fpdseer(frmbin::binBox(15))->setValue(w.fpdseer(frmbin::binBox(15))->value() + extraHours);
    b.f.dialogs().expectMessage(message, question ? MessageAnswer::No : MessageAnswer::Ok);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY_ANSWERED(b.f.dialogs());
    QCOMPARE(b.f.dialogs().prompts().last().title, QStringLiteral("Add/Update records"));
    QCOMPARE(b.f.dialogs().prompts().last().buttons,
             question ? MessageButtons::YesNo : MessageButtons::Ok);
    QCOMPARE(b.table(), before);

    // A state pick after the refusal shows that the window still loads stations, replacing the
    // state and city typed above.
    b.pick(0, QStringLiteral("ND"));
    QCOMPARE(w.cmbunit(BinStationList::City)->text(), QStringLiteral("Bismarck"));
    // More hours than a year stand as typed, never cut to 900: the box holds what it held.
    NumberBox* bin = w.fpdseer(frmbin::binBox(3));
    const QString held = bin->text();
    // The keys go into the inner editor and nothing ends the entry, so the typed text and the
    // value held by the box can be compared separately.
    bin->editor()->clear();
    QTest::keyClicks(bin->editor(), QStringLiteral("9000"));
    QCOMPARE(bin->editor()->text(), QStringLiteral("9000"));
    QCOMPARE(bin->text(), held);
}

void TestBinEditor::yearOfOtherHoursIsSavedOnYes() {
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Duluth"));
    w.fpdseer(frmbin::binBox(8))->setValue(w.fpdseer(frmbin::binBox(8))->value() + 1);
    // One hour too many in a station that exists raises two questions, and both need Yes before
    // the row is written.
    b.f.dialogs()
        .expectMessage(QStringLiteral("The 30 bins add up to 8761 hours, not the 8760 hours of a "
                                      "year. Save this station anyway?"),
                       MessageAnswer::Yes)
        .expectMessage(UpdateQuestion, MessageAnswer::Yes);
    w.vbtopt(EditorButtons::Save)->click();
    QVERIFY_ANSWERED(b.f.dialogs());
    const Row row = b.station(QStringLiteral("MN"), QStringLiteral("Duluth")).at(0);
    QCOMPARE(row.text(QStringLiteral("0")), w.fpdseer(frmbin::binBox(8))->text());
}

// A missing file, a missing column and a write the database refuses are shown in the error
// box naming the window and the step; nothing is half-written and the window goes on working.
void TestBinEditor::failuresReachTheErrorBox() {
    {
        BinEditorFixture b;
        // The file goes before the window opens, so the first failure comes while the form loads.
        // The window must still come up, with its boxes at 0.
        b.f.removeFile(Wbin);
        b.f.expectErrorBox(3024, QStringLiteral("frmbin"), QStringLiteral("Form Load"));
        frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Duluth"));
        QCOMPARE(w.fpdseer(frmbin::binBox(8))->text(), QStringLiteral("0"));
        b.f.expectErrorBox(3024, QStringLiteral("frmbin"), QStringLiteral("Add / Update Record"));
        w.cmbunit(BinStationList::State)->setText(QStringLiteral("MN"));
        w.cmbunit(BinStationList::City)->setText(QStringLiteral("Duluth"));
        // With the other bins at 0, a single bin of 8760 makes a full year. Without it the
        // question about the hours would come first, and the save would not get as far as the
        // missing file.
        w.fpdseer(frmbin::binBox(8))->setValue(8760);
        w.vbtopt(EditorButtons::Save)->click();
        b.f.verifyErrorBoxes();
    }
    {
        BinEditorFixture b;
        frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Duluth"));
        // The trigger stops updates only. Reading still works, so the station loads as usual and
        // the failure comes at the write.
        b.f.execute(Wbin, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON bindata BEGIN "
                                         "SELECT RAISE(ABORT, 'refused'); END"));
        const QStringList before = b.table();
        // The 5 hours added here are taken from the next bin, so the sum stays 8760 and the update
        // question is the only one before the refused write.
        w.fpdseer(frmbin::binBox(8))->setValue(w.fpdseer(frmbin::binBox(8))->value() + 5);
        w.fpdseer(frmbin::binBox(9))->setValue(w.fpdseer(frmbin::binBox(9))->value() - 5);
        b.f.dialogs().expectMessage(UpdateQuestion, MessageAnswer::Yes);
        b.f.expectErrorBox(3000, QStringLiteral("frmbin"), QStringLiteral("Add / Update Record"));
        w.vbtopt(EditorButtons::Save)->click();
        QCOMPARE(b.table(), before);
        b.pick(1, QStringLiteral("Rochester"));
        QCOMPARE(b.boxTexts(),
                 BinEditorFixture::rowTexts(b.station(QStringLiteral("MN"), "Rochester").at(0)));

        // A table without grains50: showing and saving a station both fail, and say so.
        b.f.execute(Wbin, QStringLiteral("ALTER TABLE bindata RENAME TO old"));
        // The first 33 value columns are kept, which leaves out the last one, grains50. The names
        // are quoted because SQL would read a bare -5 as a number and not as a column.
        QStringList kept{QStringLiteral("state"), QStringLiteral("city")};
        for (const QString& column : WeatherStationTable::valueColumns().mid(0, 33))
            kept << QStringLiteral("\"%1\"").arg(column);
        b.f.execute(Wbin, QStringLiteral("CREATE TABLE bindata AS SELECT %1 FROM old")
                              .arg(kept.join(QStringLiteral(", "))));
        // The refusing trigger followed the renamed table and is dropped with it, so the failures
        // below come from the missing column alone.
        b.f.execute(Wbin, QStringLiteral("DROP TABLE old"));
        b.f.expectErrorBox(3265, QStringLiteral("frmbin"), QStringLiteral("cmbunit Click"));
        b.pick(1, QStringLiteral("Duluth"));
        // State and city are still in the table, so the station is found and the question asked;
        // the failure comes only after Yes.
        b.f.dialogs().expectMessage(UpdateQuestion, MessageAnswer::Yes);
        b.f.expectErrorBox(3061, QStringLiteral("frmbin"), QStringLiteral("Add / Update Record"));
        w.vbtopt(EditorButtons::Save)->click();
        b.f.verifyErrorBoxes();
        QVERIFY_ANSWERED(b.f.dialogs());
    }
}

void TestBinEditor::storedTextThatIsNoNumberShowsItsLeadingNumber() {
    BinEditorFixture b;
    // SQLite accepts text in numeric columns, so such values can be stored. The three fields are
    // bin 7, summer and bin 23.
    b.f.execute(Wbin,
                QStringLiteral("UPDATE bindata SET \"-5\" = '12 hours', summer = 'n/a', \"75\" = "
                               "'abc' WHERE state = 'MN' AND city = 'Duluth'"));
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("Duluth"));
    QVERIFY(b.f.dialogs().prompts().isEmpty());
    // "12 hours" shows as 12, while "n/a" and "abc" have no leading number and show 0. None of
    // them raises an error box.
    QCOMPARE(w.fpdseer(frmbin::binBox(7))->text(), QStringLiteral("12"));
    QCOMPARE(w.fpdseer(StationBox::Summer)->text(), QStringLiteral("0"));
    QCOMPARE(w.fpdseer(frmbin::binBox(23))->text(), QStringLiteral("0"));
    // The boxes after them are shown too.
    const Row row = b.station(QStringLiteral("MN"), QStringLiteral("Duluth")).at(0);
    // Winter comes after the bad bins and bin 30 after the bad bin 23, so a load that stopped at
    // the first bad text would fail here.
    QCOMPARE(w.fpdseer(StationBox::Winter)->text(), row.text(QStringLiteral("winter")));
    QCOMPARE(w.fpdseer(frmbin::binBox(30))->text(), row.text(QStringLiteral("110")));
}

// Every installed station, shown and saved with Yes, leaves bindata as it was, value and
// storage type of every field, as the sqlcipher program reads the file; and each shows totals
// that are the sums of its bins.
void TestBinEditor::everyStationShownAndSavedStaysAsItWas() {
    BinEditorFixture b;
    // typeof tells an integer 0 from a real 0.0, and quote tells NULL from an empty text, so a
    // save that only changes how a value is stored still shows. The rowid would reveal a row that
    // was deleted and added again.
    const QString dump = QStringLiteral("SELECT rowid, typeof(state), state, typeof(city), city");
    QString sql = dump;
    for (const QString& column : WeatherStationTable::valueColumns())
        sql += QStringLiteral(", typeof(\"%1\"), quote(\"%1\")").arg(column);
    sql += QStringLiteral(" FROM bindata ORDER BY rowid");
    const QString before = clientOutput(b.f.world.dataFolder(), Wbin, sql);
    // An empty output is taken to mean that the client program could not run, and the test is
    // skipped instead of comparing nothing with nothing.
    if (before.isEmpty())
        QSKIP("the sqlcipher program is not installed");
    QCOMPARE(before.count(QLatin1Char('\n')), 237);
    // The data has to contain integers, reals and nulls; otherwise the comparison at the end would
    // say nothing about one of these storage types.
    QVERIFY(before.contains(QStringLiteral("|integer|0|")));
    QVERIFY(before.contains(QStringLiteral("|real|-5.0|")));
    QVERIFY(before.contains(QStringLiteral("|null|NULL")));

    frmbin& w = b.open(QStringLiteral("AK"), QStringLiteral("Anchorage"));
    int saved = 0;
    const QStringList states = w.cmbunit(BinStationList::State)->items();
    for (const QString& state : states) {
        b.pick(0, state);
        const QStringList cities = w.cmbunit(BinStationList::City)->items();
        for (int index = 0; index < cities.size(); ++index) {
            // Choosing by index goes through each city the list offers, as a user's pick would.
            w.cmbunit(BinStationList::City)->setListIndex(index);
            const Row row = b.station(state, cities[index]).at(0);
            QCOMPARE(b.boxTexts(), BinEditorFixture::rowTexts(row));
            const auto [heating, cooling] = sums(row);
            QCOMPARE(w.fpdseer(StationBox::HeatingHours)->value(), double(heating));
            QCOMPARE(w.fpdseer(StationBox::CoolingHours)->value(), double(cooling));
            // One answer is queued for each save, just before its click.
            b.f.dialogs().expectMessage(UpdateQuestion, MessageAnswer::Yes);
            w.vbtopt(EditorButtons::Save)->click();
            ++saved;
        }
    }
    QVERIFY_ANSWERED(b.f.dialogs());
    // As many saves as there are rows, so the two lists together offer every station and none was
    // passed over. Without this the unchanged dump could come from stations never saved.
    QCOMPARE(saved, 237);
    QCOMPARE(clientOutput(b.f.world.dataFolder(), Wbin, sql), before);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it for its slots to be found and linked.
QTEST_MAIN(TestBinEditor)
#include "tst_bineditor.moc"

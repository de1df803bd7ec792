// Picks from the result grids: the clicked row into the shown system through the loaders.
#include "SelectionFixture.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/RebateCriteriaBox.h"
#include "form/SearchResultGrid.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"

#include <QHeaderView>
#include <QTableView>
#include <QtTest>

using namespace corvalith;

namespace {

// The tests fill a result grid through a search, click a row and check what the pick leaves in
// combos, boxes, option buttons and records. Control runs from pickRow's signal through the
// window's click handling to a loader: ExistingCase11 for outdoor units, ExistingCase14 for
// furnaces. Where loader runs are counted, the order matters: search first, then forget(), then
// the pick, so that the count belongs to the pick alone. fillLists and chosenAmong work as a pair,
// one planting stale entries and the other reporting a list that still has them. The last two
// tests cover picks that must do nothing and a loader that fails.
const QString GamaQuestion =
    QStringLiteral("Fan type was selected based on GAMA data. Are you sure you wish to change it?");

// The user's click on a data row of a result grid.
void pickRow(SelectionFixture& f, int grid, int row) {
    Grid& g = *f.c().vsflexunit(grid);
    g.setRow(row);
    // The row is set before the signal goes out: vsflexunitClick takes only the grid's index, so
    // the row has to be found in the grid itself.
    emit g.clicked(row, 0);
}

void fillLists(SelectionFixture& f, std::initializer_list<int> combos) {
    // The planted entries make a rebuilt list recognisable. A loader that only set the combo's
    // text would leave "old 1" behind, and chosenAmong reports that.
    for (int combo : combos)
        f.c().cmbfuel(combo)->addItems({"old 1", "old 2"});
}

// The list holds the picked text among other items and has it chosen, as a pick by hand leaves
// it; "" when so.
QString chosenAmong(SelectionFixture& f, int combo, const QString& text) {
    const ComboBox& list = *f.c().cmbfuel(combo);
    // The index is read as well as the text, since a combo can show a text without having an item
    // chosen. An empty text needs a chosen item too: for a unit without a coil, combo 11 must have
    // an empty entry at an index of 0 or more.
    const int index = list.listIndex();
    if (list.items().contains(QStringLiteral("old 1")) || index < 0 || list.itemText(index) != text)
        return QStringLiteral("cmbfuel(%1) chooses %2 of [%3], not \"%4\"")
            .arg(combo)
            .arg(index)
            .arg(list.items().join(QLatin1Char('|')), text);
    return QString();
}

// One outdoor pick: the first two fields say how the grid is reached, the others what the pick
// must show. The model serves twice, as the check of grid row 1 before the click and as the
// expected text of combo 9 after it.
struct OutdoorPick {
    SearchTypeOption::Index type;
    bool rebate; // picked from the "Search by Rebates" tab
    QString unitType;
    QString maker;
    QString model;
    QString coil;
    QString reference;
};

} // namespace

// The macro has to stand at global scope, outside the unnamed namespace; it lets addColumn and
// QFETCH carry the struct as one column.
Q_DECLARE_METATYPE(OutdoorPick)

class TestResultPicks : public QObject {
    Q_OBJECT
private slots:
    void outdoorRow_data();
    void outdoorRow();
    void furnaceWithoutFuel();
    void electricFurnace_data();
    void electricFurnace();
    void furnaceFromTheRebateTab();
    void captionRowOrEmptyGridPicksNothing();
    void failingLoaderShowsTheErrorBox();
};

void TestResultPicks::outdoorRow_data() {
    QTest::addColumn<OutdoorPick>("pick");
    QTest::newRow("heat pump by efficiencies") << OutdoorPick{SearchTypeOption::HeatPump,
                                                              false,
                                                              "Air to Air Heat Pump",
                                                              "Sample Air Co.",
                                                              "SHP14-24",
                                                              "SHA-24",
                                                              "200111"};
    QTest::newRow("open loop by efficiencies") << OutdoorPick{SearchTypeOption::GeoOpen,
                                                              false,
                                                              "Ground Water Geothermal/Open Loop",
                                                              "Sample Earth Energy",
                                                              "EEX-024",
                                                              "",
                                                              "200126"};
    // The efficiency tab's maker is another: the rebate tab's is the one the list was made of.
    QTest::newRow("closed loop by rebates") << OutdoorPick{SearchTypeOption::GeoClosed,
                                                           true,
                                                           "Ground Loop Geothermal/Closed Loop",
                                                           "Sample Earth Energy",
                                                           "EEX-024",
                                                           "",
                                                           "200126"};
}

void TestResultPicks::outdoorRow() {
    QFETCH(OutdoorPick, pick);
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Choosing the type runs its search, so the grid has its rows without a click on the refresh
    // button.
    c.opttype(pick.type)->setValue(true);
    if (pick.rebate) {
        // A decoy: a pick that read the efficiency tab's maker would put "Sample Geo Systems" into
        // combo 10, where "Sample Earth Energy" is expected.
        c.cmbfuel(FuelCombo::OutdoorSearchMaker)->setText(QStringLiteral("Sample Geo Systems"));
        c.SSTab4->setCurrentTab(1);
        QCOMPARE(c.txtShow(RebateCriteriaBox::OutdoorKind)->text(), QStringLiteral("GeoC"));
    }
    // Row 0 holds the captions, so row 1 is the first unit. Checking it here keeps a changed
    // search result from looking like a faulty pick.
    QCOMPARE(c.vsflexunit(SearchResultGrid::Outdoor)->text(1, 0), pick.model);
    // Starts from the manual choice, so that OutdoorAri being set afterwards can only come from
    // the pick.
    c.optunit(UnitOption::OutdoorManual)->setValue(true);
    fillLists(f, {10, 9, 11});
    f.forget();
    pickRow(f, SearchResultGrid::Outdoor, 1);

    QCOMPARE(f.text(8), pick.unitType);
    QCOMPARE(f.text(10), pick.maker);
    QCOMPARE(f.text(9), pick.model);
    QCOMPARE(f.text(11), pick.coil);
    QVERIFY(c.optunit(UnitOption::OutdoorAri)->value());
    QCOMPARE(f.box(4), pick.reference);
    // Exactly one run: the pick changes combos 8 to 11, and none of those changes may start the
    // loader a second time.
    QCOMPARE(f.actions().count(QStringLiteral("ExistingCase11")), 1);
    // The lists are the picked type's and source's: a reopened job lists them so.
    for (const auto& [combo, text] : {std::pair{10, pick.maker}, {9, pick.model}, {11, pick.coil}})
        QVERIFY2(chosenAmong(f, combo, text).isEmpty(), qPrintable(chosenAmong(f, combo, text)));
    QVERIFY(f.items(10).size() > 1);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// "Fuel Type" "None": the row's boxes, the GAMA tier and the motor by its figures; the loader
// loads nothing, and the user's next motor change asks the fan-type question.
void TestResultPicks::furnaceWithoutFuel() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.vbtopt(OptButton::SearchIndoor)->click();
    c.cmbfuel(FuelCombo::IndoorSearchMaker)->setText(QStringLiteral("Sample Heating Co."));
    c.vbtopt(OptButton::RefreshIndoor)->click();
    QCOMPARE(c.vsflexunit(SearchResultGrid::Indoor)->text(1, 0), QStringLiteral("SGF95-080"));
    QCOMPARE(f.text(26), QStringLiteral("None"));
    // This and the 7777 below are leftovers of an earlier unit. The picked record has no second
    // stage, so the 7777 must go, while fpbMod must still be 1 at the end.
    c.fpbMod->setValue(1);
    c.fpdseer(SeerBox::SecondStage)->setText(QStringLiteral("7777"));
    fillLists(f, {14, 15});
    f.forget();
    pickRow(f, SearchResultGrid::Indoor, 1);

    QVERIFY(c.optunit(UnitOption::IndoorGama)->value());
    QCOMPARE(f.text(14), QStringLiteral("SGF95-080"));
    QCOMPARE(f.text(15), QStringLiteral("Sample Heating Co."));
    QCOMPARE(f.text(7), QStringLiteral("None"));
    // In order: AFUE, GAMA reference, first stage, second stage, AFUE tier. An AFUE of 95 is in
    // tier 3, which starts at 94, and 76000 is 95 percent of the 80000 input.
    QCOMPARE((QStringList{f.box(22), f.box(5), f.box(21), f.box(8), f.box(6)}),
             (QStringList{"95", "50012", "76000", "", "3"}));
    // 640 kWh against 48 million BTU: a conventional motor.
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("m"));
    // isHidden() is used because the window is never shown in this test: isVisible() would be
    // false for both frames, whatever the pick did.
    QVERIFY(!c.Frame11->isHidden() && c.Frame10->isHidden());
    // The program's own motor choice must be over when the pick returns, as the click further down
    // has to count as the user's and bring up the question.
    QVERIFY(!ProgramWrite::active(f.s(), ProgramWrite::Reason::FanTypeChoice));
    QCOMPARE(f.actions().count(QStringLiteral("ExistingCase14")), 1);
    QCOMPARE(c.fpbMod->value(), 1);
    for (const auto& [combo, text] :
         {std::pair{15, QStringLiteral("Sample Heating Co.")}, {14, QStringLiteral("SGF95-080")}})
        QVERIFY2(chosenAmong(f, combo, text).isEmpty(), qPrintable(chosenAmong(f, combo, text)));
    QVERIFY(f.items(14).size() > 1);
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    // The answer is queued before the click because the question comes up inside it. After "No"
    // the motor field must still hold "m".
    f.world.dialogs().expectMessage(GamaQuestion, MessageAnswer::No);
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("m"));
}

void TestResultPicks::electricFurnace_data() {
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("outdoorType");
    QTest::newRow("fuel Electric") << "Electric"
                                   << "Air Conditioner";
    // The next type event would turn a geothermal unit's "None" into an electric furnace.
    QTest::newRow("fuel None beside a geothermal unit") << "None"
                                                        << "Ground Loop Geothermal/Closed Loop";
}

// An electric furnace picked shows the record's output in kW and in BTU/h.
void TestResultPicks::electricFurnace() {
    QFETCH(QString, fuel);
    QFETCH(QString, outdoorType);
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    f.pick(FuelCombo::OutdoorType, outdoorType);
    // Sets the furnace fuel to "None" first, so that the "Electric" found at the end is the work
    // of the pick.
    f.pick(FuelCombo::IndoorFuel, QStringLiteral("None"));
    c.vbtopt(OptButton::SearchIndoor)->click();
    c.cmbfuel(FuelCombo::IndoorSearchMaker)->setText(QStringLiteral("Sample Heating Co."));
    c.vbtopt(OptButton::RefreshIndoor)->click();
    // The fuel is chosen after the search, and the grid is checked again below to make sure the
    // same furnace is still in row 1.
    f.pick(FuelCombo::IndoorSearchFuel, fuel);
    QCOMPARE(c.vsflexunit(SearchResultGrid::Indoor)->text(1, 0), QStringLiteral("SGF95-080"));
    pickRow(f, SearchResultGrid::Indoor, 1);

    QCOMPARE(f.text(FuelCombo::IndoorFuel), QStringLiteral("Electric"));
    QCOMPARE(f.box(SeerBox::FirstStage), QStringLiteral("76000"));
    // The kW figure is the output divided by 3413 BTU/h per kW: 76000 / 3413 is about 22.27. The
    // box must hold the full quotient, not a rounded one.
    QCOMPARE(c.fpdseer(SeerBox::FirstStageKw)->value(), 76000 / 3413.0);
}

// The rebate tab's maker and fuel; the loader then loads the GAMA record.
void TestResultPicks::furnaceFromTheRebateTab() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.fpdopt(OptBox::HeatGain)->setValue(24000);
    c.vbtopt(OptButton::SearchIndoor)->click();
    c.SSTab5->setCurrentTab(1);
    // Another decoy for the maker: the efficiency tab names "Sample Furnace Works", while the pick
    // must take "Sample Heating Co." from the rebate tab.
    c.cmbfuel(FuelCombo::IndoorSearchMaker)->setText(QStringLiteral("Sample Furnace Works"));
    c.cmbfuel(FuelCombo::IndoorRebateFuel)->setText(QStringLiteral("Nat. Gas"));
    c.cmbfuel(FuelCombo::IndoorRebateMaker)->setText(QStringLiteral("Sample Heating Co."));
    c.cmbfuel(FuelCombo::IndoorRebateProgram)
        ->setText(QStringLiteral("Sample Standard Furnace Rebate"));
    c.vbtopt(OptButton::RefreshIndoorRebates)->click();
    // The second data row is picked here, so a pick that always took the first one would fail.
    QCOMPARE(c.vsflexunit(SearchResultGrid::Indoor)->text(2, 0), QStringLiteral("SGF96-080V"));
    f.forget();
    pickRow(f, SearchResultGrid::Indoor, 2);

    QCOMPARE(f.text(15), QStringLiteral("Sample Heating Co."));
    QCOMPARE(f.text(7), QStringLiteral("Nat. Gas"));
    // The same five boxes as in the test without a fuel, now for a two-stage furnace: 50000 and
    // 76800 fill both stage boxes, and an AFUE of 96 is again tier 3.
    QCOMPARE((QStringList{f.box(22), f.box(5), f.box(21), f.box(8), f.box(6)}),
             (QStringList{"96", "50013", "50000", "76800", "3"}));
    // 300 kWh against 40 million BTU: variable speed.
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("v"));
    QVERIFY(!ProgramWrite::active(f.s(), ProgramWrite::Reason::FanTypeChoice));
    QCOMPARE(f.actions().count(QStringLiteral("ExistingCase14")), 1);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestResultPicks::captionRowOrEmptyGridPicksNothing() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    auto& body = f.body();
    // The window has to be on screen with the grid's tab in front, because the mouse click further
    // down needs a header that is laid out.
    body.show();
    QVERIFY(QTest::qWaitForWindowExposed(&body));
    c.SSTab1->setCurrentTab(2);
    fillLists(f, {9, 11, 14, 15});
    const QString model = f.text(9);
    f.forget();
    // Nothing searched yet: both grids hold their caption row alone.
    f.selection().vsflexunitClick(SearchResultGrid::Outdoor);
    f.selection().vsflexunitClick(SearchResultGrid::Indoor);

    c.vbtopt(OptButton::SearchOutdoor)->click();
    // Without data rows the header click would prove nothing, as an empty grid picks nothing
    // anyway.
    QVERIFY(c.vsflexunit(SearchResultGrid::Outdoor)->rows() > 1);
    f.forget();
    QHeaderView* header = c.vsflexunit(SearchResultGrid::Outdoor)->view()->horizontalHeader();
    // The point is in viewport coordinates, 5 pixels into the first column and halfway down the
    // header, where no row is hit.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    // No current row after a new search.
    c.vbtopt(OptButton::RefreshOutdoor)->click();
    f.selection().vsflexunitClick(SearchResultGrid::Outdoor);

    QVERIFY(!f.actions().contains(QStringLiteral("ExistingCase11")));
    QVERIFY(!f.actions().contains(QStringLiteral("ExistingCase14")));
    QCOMPARE(f.text(9), model);
    // A loader that ran at any of the attempts above would have rebuilt its list, so the planted
    // entries speak for all of them.
    QVERIFY(f.items(9).contains(QStringLiteral("old 1")));
    QVERIFY(f.items(14).contains(QStringLiteral("old 1")));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestResultPicks::failingLoaderShowsTheErrorBox() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    // The table goes only after the search has filled the grid, so the failure comes from the
    // loader and not from the search.
    f.run("data1.mdb", QStringLiteral("ALTER TABLE arihp RENAME TO gone"));
    f.world.dialogs().expectMessage(QString());
    pickRow(f, SearchResultGrid::Outdoor, 1);
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    // 3078 is also the number the failing searches expect when the table is gone.
    QVERIFY(f.world.dialogs().prompts().front().text.contains(QStringLiteral("3078")));
    // A null override cursor means that the busy pointer was taken back on the failing path too.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The window goes on: the furnace search and its pick still work.
    c.vbtopt(OptButton::RefreshIndoor)->click();
    pickRow(f, SearchResultGrid::Indoor, 1);
    QCOMPARE(f.text(14), QStringLiteral("FWG92-060"));
}

// The .moc include has to follow, since a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestResultPicks)
#include "tst_resultpicks.moc"

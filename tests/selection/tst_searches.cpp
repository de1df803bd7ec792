// The efficiency searches of both panels, the choice of the outdoor search type, and the one
// search at a time over both panels.
#include "SearchGrids.h"
#include "SelectionFixture.h"
#include "form/CaptionLabel.h"
#include "form/FuelCombo.h"
#include "form/OptButton.h"
#include "form/SearchResultGrid.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "mainwindow/frmopt.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace corvalith;

namespace {

using Rows = QList<QStringList>;
// Runs the outdoor and furnace searches and compares captions, rows and the count beside the grid
// with what the sample database should give. The searches with start criteria and with special
// bounds are lists of Scenario, each a name and a function that acts and checks; addRows turns
// them into test rows that carry only an index. Other tests follow the choice of the outdoor type,
// which sets boxes, maker lists and programs and starts a search by itself. The rest cover one
// search at a time over both panels and the state after a database error.
const QStringList AcCaptions{"Outdoor", "Indoor", "SEER", "EER", "Capacity", "ARI Reference"};
// HSPF is put in at column 4, so capacity and reference stand at 5 and 6 here, but at 4 and 5 for
// the other outdoor types.
const QStringList HpCaptions{"Outdoor", "Indoor",   "SEER",         "EER",
                             "HSPF",    "Capacity", "ARI Reference"};
const QStringList GeoCaptions{"Outdoor", "Indoor", "EER", "COP", "Capacity", "ARI Reference"};
const QStringList FurnaceCaptions{"Model#",         "AFUE",      "Input (btuh)",
                                  "GAMA Reference", "1st Stage", "2nd Stage"};

// Capacities are stored in thousands of BTU/h, so "24" is listed as 24000. The figures are
// variants so that a scenario can store a text, a text that is no number, or Null.
FieldValues airConditioner(const QString& model, const QVariant& capacity, const QVariant& seer,
                           const QVariant& eer, const QString& maker = "Sample Air Co.") {
    return {{"mfg", maker}, {"ODModel", model}, {"IDModel", "C-" + model}, {"CAPACITY", capacity},
            {"SEER", seer}, {"EER", eer},       {"reference", "900"}};
}

// A scenario does its own checks. A failing QCOMPARE leaves only the function it stands in, so a
// check must not count on an earlier one having stopped the scenario.
struct Scenario {
    const char* name;
    std::function<void(SelectionFixture&)> run;
};

void addRows(const std::vector<Scenario>& scenarios) {
    QTest::addColumn<int>("index");
    // Only the index travels through the test data. The test builds the list again and takes the
    // entry at that index, so the list has to come out in the same order on every call.
    for (int i = 0; i < int(scenarios.size()); ++i)
        QTest::newRow(scenarios[size_t(i)].name) << i;
}

Grid& outdoorGrid(SelectionFixture& f) {
    return *f.c().vsflexunit(SearchResultGrid::Outdoor);
}

// The grid and count of the outdoor search.
void expectOutdoor(SelectionFixture& f, const QStringList& captions, const Rows& rows) {
    QCOMPARE(captionsOf(outdoorGrid(f)), captions);
    QCOMPARE(rowsOf(outdoorGrid(f)), rows);
    // The count leaves out the caption row, so it equals the number of data rows and is "0" for an
    // empty result.
    QCOMPARE(f.c().Text2->text(), QString::number(rows.size()));
}

// The start criteria: each search finds the sample rows that meet them.
std::vector<Scenario> startCriteria() {
    return {
        {"air conditioner",
         [](SelectionFixture& f) {
             // The air conditioner is the type the window starts with, so its search needs the
             // button; the other types search when they are chosen.
             f.c().vbtopt(OptButton::RefreshOutdoor)->click();
             expectOutdoor(f, AcCaptions,
                           {{"SAC14-24", "SCA-24", "14", "11.8", "24000", "200101"}});
         }},
        {"heat pump",
         [](SelectionFixture& f) {
             f.c().opttype(SearchTypeOption::HeatPump)->setValue(true);
             expectOutdoor(f, HpCaptions,
                           {{"SHP14-24", "SHA-24", "14", "11.5", "8.2", "24000", "200111"}});
         }},
        {"open loop: selected by heating capacity, cooling capacity shown",
         [](SelectionFixture& f) {
             f.c().opttype(SearchTypeOption::GeoOpen)->setValue(true);
             const Rows rows{{"EEX-024", "", "23.5", "4.2", "27500", "200126"}};
             expectOutdoor(f, GeoCaptions, rows);
             // Cuts the grid down to its caption row. The rebate procedure then has to fill it
             // again by itself, or the second comparison fails.
             outdoorGrid(f).setRows(1);
             f.equipment().PopSearchGeoOpenRebates();
             expectOutdoor(f, GeoCaptions, rows);
         }},
        {"closed loop",
         [](SelectionFixture& f) {
             // EEX-024 is listed for both loops, each time with other figures: 23.5, 4.2 and 27500
             // for the open loop, 17.2, 3.6 and 24600 for the closed one.
             f.c().opttype(SearchTypeOption::GeoClosed)->setValue(true);
             expectOutdoor(f, GeoCaptions,
                           {{"EEV-036", "EEA-036", "18.6", "3.9", "34500", "200123"},
                            {"EEX-024", "", "17.2", "3.6", "24600", "200126"}});
         }},
        {"furnace: a Null second stage gives an empty cell",
         [](SelectionFixture& f) {
             f.c().vbtopt(OptButton::RefreshIndoor)->click();
             const Grid& grid = *f.c().vsflexunit(SearchResultGrid::Indoor);
             QCOMPARE(captionsOf(grid), FurnaceCaptions);
             // The first stage is 92 percent of the 60000 input, 55200. The second stage is Null
             // in the record and must not show as 0.
             QCOMPARE(rowsOf(grid), (Rows{{"FWG92-060", "92", "60000", "50021", "55200", ""}}));
             QCOMPARE(f.c().Text3->text(), QStringLiteral("1"));
         }},
        {"furnace of the other maker: both upper bounds inclusive",
         [](SelectionFixture& f) {
             f.c()
                 .cmbfuel(FuelCombo::IndoorSearchMaker)
                 ->setText(QStringLiteral("Sample Heating Co."));
             f.c().vbtopt(OptButton::RefreshIndoor)->click();
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Indoor)),
                      (Rows{{"SGF95-080", "95", "80000", "50012", "76000", ""}}));
         }},
    };
}

// The air-conditioner search on rows a test adds, by the models it lists.
std::vector<Scenario> ranges() {
    // The scenarios capture this function by copy, because they run after ranges() has returned
    // and its local variables are gone.
    const auto models = [](SelectionFixture& f) {
        f.c().vbtopt(OptButton::RefreshOutdoor)->click();
        return columnOf(outdoorGrid(f), 0);
    };
    return {
        {"capacity 24000 to 24000 finds 24, not 24.5",
         [models](SelectionFixture& f) {
             // 24.5 stands for 24500 and lies above the upper bound of 24000. It would slip in if
             // capacities were cut to whole thousands.
             f.add("data1.mdb", "ari", airConditioner("AAA-245", "24.5", "14", "11.8"));
             f.c().fpdseer(SeerBox::SearchCapacityFrom)->setValue(24000);
             f.c().fpdseer(SeerBox::SearchCapacityTo)->setValue(24000);
             QCOMPARE(models(f), QStringList{"SAC14-24"});
         }},
        {"EER 9 to 13 lists EER 10: numbers, not texts",
         [models](SelectionFixture& f) {
             // Compared as texts, "10" sorts before "9" and would be left out, as would the 11.8
             // of SAC14-24.
             f.add("data1.mdb", "ari", airConditioner("AAA-10", "24", "13.5", "10"));
             f.c().fpdseer(SeerBox::SearchEerFrom)->setValue(9);
             f.c().fpdseer(SeerBox::SearchEerTo)->setValue(13);
             QCOMPARE(models(f), (QStringList{"AAA-10", "SAC14-24"}));
         }},
        {"both ends of every range inclusive",
         [models](SelectionFixture& f) {
             // AAA-LOW sits on the three lower start bounds, 22000, 13 and 11, and AAA-HIGH on the
             // upper ones, 26000, 14 and 12. AAA-OUT misses by capacity alone: 26.01 is 26010. The
             // list comes back sorted by model, not in the order of adding.
             f.add("data1.mdb", "ari", airConditioner("AAA-LOW", "22", "13", "11"));
             f.add("data1.mdb", "ari", airConditioner("AAA-HIGH", "26", "14", "12"));
             f.add("data1.mdb", "ari", airConditioner("AAA-OUT", "26.01", "14", "12"));
             QCOMPARE(models(f), (QStringList{"AAA-HIGH", "AAA-LOW", "SAC14-24"}));
         }},
        {"bounds high to low find nothing",
         [models](SelectionFixture& f) {
             // The bounds are used as they stand and not swapped. The search still runs to its
             // end: captions written, count "0".
             f.c().fpdseer(SeerBox::SearchCapacityFrom)->setValue(26000);
             f.c().fpdseer(SeerBox::SearchCapacityTo)->setValue(22000);
             QCOMPARE(models(f), QStringList());
             QCOMPARE(captionsOf(outdoorGrid(f)), AcCaptions);
             QCOMPARE(f.c().Text2->text(), QStringLiteral("0"));
         }},
        {"a rating that is no number counts as 0, a Null one never matches",
         [models](SelectionFixture& f) {
             f.add("data1.mdb", "ari", airConditioner("AAA-NAN", "24", "13.5", "n/a"));
             f.add("data1.mdb", "ari", airConditioner("AAA-NULL", "24", "13.5", QVariant()));
             // With the lower bound at 0, the rating "n/a" is let in as 0. The Null rating stays
             // out even so, because Null meets no comparison.
             f.c().fpdseer(SeerBox::SearchEerFrom)->setValue(0);
             QCOMPARE(models(f), (QStringList{"AAA-NAN", "SAC14-24"}));
         }},
        {"maker None: no rows, the caption row only",
         [models](SelectionFixture& f) {
             f.c().cmbfuel(FuelCombo::OutdoorSearchMaker)->setText(QStringLiteral("None"));
             QCOMPARE(models(f), QStringList());
             QCOMPARE(outdoorGrid(f).rows(), 1);
             QCOMPARE(f.c().Text2->text(), QStringLiteral("0"));
         }},
        {"a maker with a quote is found, the other makers' units not",
         [models](SelectionFixture& f) {
             // Two things are tried at once: the apostrophe must not break the query, and the name
             // must match as a whole, so that "O'Brien Air X" is not listed for "O'Brien Air".
             f.add("data1.mdb", "ari",
                   airConditioner("OB-24", "24", "13.5", "11.5", QStringLiteral("O'Brien Air")));
             f.add("data1.mdb", "ari",
                   airConditioner("OB-X", "24", "13.5", "11.5", QStringLiteral("O'Brien Air X")));
             f.c().cmbfuel(FuelCombo::OutdoorSearchMaker)->setText(QStringLiteral("O'Brien Air"));
             QCOMPARE(models(f), QStringList{"OB-24"});
         }},
        {"a capacity Null shows as 0 times 1000, other Nulls as empty cells",
         [](SelectionFixture& f) {
             // Choosing the type has already searched, before the record below exists; that is why
             // the refresh button is clicked after adding it.
             f.c().opttype(SearchTypeOption::GeoClosed)->setValue(true);
             f.add("data1.mdb", "geodata",
                   {{"manu", "Sample Earth Energy"},
                    {"Model", "EEN-024"},
                    {"IDModel", QVariant()},
                    {"HcapGLHP", "24"},
                    {"COPGLHP", "4"},
                    {"CeerGLHP", "20"},
                    {"CcapGLHP", QVariant()}});
             f.c().vbtopt(OptButton::RefreshOutdoor)->click();
             // The heating capacity of 24 gets the unit listed, though its cooling capacity is
             // Null and shows as "0". value(0) gives an empty list if no row was found, so the
             // comparison fails cleanly instead of running past the end.
             QCOMPARE(rowsOf(outdoorGrid(f)).value(0),
                      (QStringList{"EEN-024", "", "20", "4", "0", ""}));
         }},
    };
}

// What one outdoor type must leave in the search panel: which boxes show, their caption and
// bounds, the makers, the search procedure that ran and the rebate programs on offer.
struct TypeCase {
    bool seerShown;
    bool secondShown;
    QString secondCaption;
    QStringList criteria; // fpdseer 17, 18, 29, 33
    // Expected in both maker lists, combos 5 and 28, with the first entry chosen.
    QStringList makers;
    QString search;
    QStringList programs;
};

// Air conditioners and heat pumps get the full list, while each geothermal type is offered only
// the program for its own loop.
const QStringList OutdoorPrograms{"Sample Geothermal Closed Loop Rebate",
                                  "Sample Geothermal Open Loop Rebate",
                                  "Sample Package A/C Rebate",
                                  "Sample Package Heat Pump Rebate",
                                  "Sample Split A/C Rebate",
                                  "Sample Split Heat Pump Rebate"};

} // namespace

Q_DECLARE_METATYPE(TypeCase)

class TestSearches : public QObject {
    Q_OBJECT
private slots:
    // The leading :: is needed: inside the class the plain name means the test slot, which hides
    // the function that builds the list.
    void startCriteria_data() { addRows(::startCriteria()); }
    void startCriteria();
    void ranges_data() { addRows(::ranges()); }
    void ranges();
    void opttypeClick_data();
    void opttypeClick();
    void heatPumpThenAirConditioner();
    void captionsAndAlignment();
    void secondSearchInsideATurnDoesNotStart();
    void failingDatabase_data();
    void failingDatabase();
    void failingTypeChoice();
};

void TestSearches::startCriteria() {
    QFETCH(int, index);
    SelectionFixture f;
    QVERIFY(f.loaded);
    ::startCriteria()[size_t(index)].run(f);
    // Even an empty result is no reason for a message, so a search that succeeds leaves no dialog
    // behind.
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestSearches::ranges() {
    QFETCH(int, index);
    // A new fixture for each row, since many scenarios add records or change the search bounds.
    SelectionFixture f;
    QVERIFY(f.loaded);
    ::ranges()[size_t(index)].run(f);
}

void TestSearches::opttypeClick_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<TypeCase>("expected");
    const QStringList outdoorMakers{"Sample Air Co.", "Sample Climate Works"};
    const QStringList geoMakers{"Sample Earth Energy", "Sample Geo Systems"};
    // From heat pump to air conditioner: the boxes keep what they hold.
    QTest::newRow("0 air conditioner")
        << int(SearchTypeOption::AirConditioner)
        << TypeCase{true,          false,         "HSPF",         {"8", "10", "11", "13"},
                    outdoorMakers, "PopSearchAC", OutdoorPrograms};
    // Reached from the open loop, so the geothermal bounds 3 to 5 and 16 to 30 have to give way to
    // 8 to 10 and 11 to 13.
    QTest::newRow("1 heat pump") << int(SearchTypeOption::HeatPump)
                                 << TypeCase{true,           true,
                                             "HSPF",         {"8", "10", "11", "13"},
                                             outdoorMakers,  "PopSearchHP",
                                             OutdoorPrograms};
    QTest::newRow("2 open loop") << int(SearchTypeOption::GeoOpen)
                                 << TypeCase{false,
                                             true,
                                             "COP",
                                             {"3", "5", "16", "30"},
                                             geoMakers,
                                             "PopSearchGeoOpen",
                                             {"Sample Geothermal Open Loop Rebate"}};
    QTest::newRow("3 closed loop") << int(SearchTypeOption::GeoClosed)
                                   << TypeCase{false,
                                               true,
                                               "COP",
                                               {"3", "5", "16", "30"},
                                               geoMakers,
                                               "PopSearchGeoClosed",
                                               {"Sample Geothermal Closed Loop Rebate"}};
}

void TestSearches::opttypeClick() {
    QFETCH(int, type);
    QFETCH(TypeCase, expected);
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Another type first, so that this one is a new choice.
    c.opttype(type == SearchTypeOption::HeatPump ? SearchTypeOption::GeoOpen
                                                 : SearchTypeOption::HeatPump)
        ->setValue(true);
    // Emptied so that the programs found afterwards must have been filled in by this choice;
    // forget() does the same for the recorded procedures.
    c.cmbfuel(FuelCombo::OutdoorRebateProgram)->clear();
    f.forget();
    c.opttype(type)->setValue(true);

    // isHidden() tells what the type choice did to each box itself. isVisible() would be false
    // throughout, as the window is not on screen.
    for (int box : {7, 16})
        QCOMPARE(!c.fpdseer(box)->isHidden(), expected.seerShown);
    for (int label : {CaptionLabel::SearchSeer, CaptionLabel::SearchSeerTo})
        QCOMPARE(!c.Label15(label)->isHidden(), expected.seerShown);
    for (int box : {17, 18})
        QCOMPARE(!c.fpdseer(box)->isHidden(), expected.secondShown);
    for (int label : {CaptionLabel::SearchHspf, CaptionLabel::SearchHspfTo})
        QCOMPARE(!c.Label15(label)->isHidden(), expected.secondShown);
    QCOMPARE(c.Label15(CaptionLabel::SearchHspf)->text(), expected.secondCaption);
    QCOMPARE((QStringList{f.box(17), f.box(18), f.box(29), f.box(33)}), expected.criteria);
    // The maker list exists once for each search tab, and both must be filled and start on the
    // first maker.
    for (int list : {5, 28}) {
        QCOMPARE(f.items(list), expected.makers);
        QCOMPARE(f.text(list), expected.makers.front());
    }
    // The search of the type, then the program lists for the type.
    const QStringList procedures = f.actions().filter(QRegularExpression("^Pop"));
    // Only the last two are compared, so other procedures may run before them, but the search must
    // come before the rebate lists.
    QCOMPARE(procedures.mid(procedures.size() - 2), (QStringList{expected.search, "PopRebates"}));
    QCOMPARE(f.items(27), expected.programs);
    QCOMPARE(f.text(27), expected.programs.front());
    // The furnace programs do not depend on the outdoor type and are the same in each case.
    QCOMPARE(f.items(31), (QStringList{"Sample High Efficiency Furnace Rebate",
                                       "Sample Standard Furnace Rebate"}));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestSearches::heatPumpThenAirConditioner() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    QVERIFY(c.fpdseer(SeerBox::SearchHspfFrom)->isHidden());
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    QCOMPARE((QStringList{f.box(17), f.box(18), f.box(29), f.box(33)}),
             (QStringList{"8", "10", "11", "13"}));
    QVERIFY(!c.fpdseer(SeerBox::SearchHspfFrom)->isHidden());
    // 12.5 lies above the start bound of 12 but under the 13 that the heat pump leaves behind, so
    // this unit shows which bound the next search really used.
    f.add("data1.mdb", "ari", airConditioner("AAA-125", "24", "14", "12.5"));
    c.opttype(SearchTypeOption::AirConditioner)->setValue(true);
    // The boxes are only hidden. EER keeps the heat pump's 11 to 13, which is checked next.
    QVERIFY(c.fpdseer(SeerBox::SearchHspfFrom)->isHidden() &&
            c.Label15(CaptionLabel::SearchHspf)->isHidden());
    QCOMPARE(f.box(29), QStringLiteral("11"));
    QCOMPARE(f.box(33), QStringLiteral("13"));
    // EER up to 13 now: the unit rated 12.5 is listed too.
    QCOMPARE(columnOf(*c.vsflexunit(SearchResultGrid::Outdoor), 0),
             (QStringList{"AAA-125", "SAC14-24"}));
    QCOMPARE(captionsOf(*c.vsflexunit(SearchResultGrid::Outdoor)), AcCaptions);
}

void TestSearches::captionsAndAlignment() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    Grid& grid = *c.vsflexunit(SearchResultGrid::Outdoor);
    // Gathers the columns with a centred caption from however many columns the grid has at the
    // moment, so the results below also show the column count.
    const auto centred = [&grid] {
        QList<int> cols;
        for (int col = 0; col < grid.cols(); ++col)
            if (grid.captionAlignment(col) == GridAlignment::CenterCenter)
                cols << col;
        return cols;
    };
    c.vbtopt(OptButton::RefreshOutdoor)->click();
    // The air-conditioner search leaves the caption of column 0 uncentred; the heat pump search
    // centres all seven.
    QCOMPARE(centred(), (QList<int>{1, 2, 3, 4, 5}));
    for (int col = 0; col < 6; ++col)
        QCOMPARE(grid.colAlignment(col), GridAlignment::LeftCenter);
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    QCOMPARE(centred(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // The air-conditioner search aligned six columns only. Column 6 is new with the heat pumps and
    // keeps the default alignment.
    QCOMPARE(grid.colAlignment(6), GridAlignment::General);
    // The geothermal captions are left as the last search left them.
    c.opttype(SearchTypeOption::GeoClosed)->setValue(true);
    QCOMPARE(centred(), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Drawing must be on again after a search, or the grid would go on showing its former content.
    QVERIFY(grid.redraw());
    // Every column sized to its contents, the caption's included.
    const QFontMetrics metrics(grid.view()->font());
    // Column widths are in twips, so the text's width in pixels is converted before the two are
    // compared.
    QVERIFY(grid.colWidth(5) >= Twips::fromPixels(metrics.horizontalAdvance("ARI Reference")));
}

// The timer fires in the first search's turn before its query: the second search and the
// window's close are refused, and the first search fills grid and count alone.
void TestSearches::secondSearchInsideATurnDoesNotStart() {
    // This test works on the window fixture directly because it needs the window itself, to try
    // closing it during a search.
    WindowTestFixture world;
    frmopt& window = world.loadedMainWindow();
    QVERIFY(world.loadSucceeded());
    MainWindowControls& c = world.body().controls();
    SelectionProcedures& selection = world.body().context().selection();
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    world.calls().names.clear();
    // Both flags start with the value that fails, so the test cannot pass if the timer never fires
    // during the search.
    bool ranInside = false;
    bool closed = true;
    // The zero timer fires as soon as events are processed, which the search does while it runs.
    // The references to local variables hold because the click returns only after that.
    QTimer::singleShot(0, [&] {
        ranInside = selection.searchRunning();
        // Had this search run, the grid would show the air-conditioner captions; the heat pump
        // captions checked below prove that it was refused.
        selection.PopSearchAC();
        selection.PopRebateValues();
        // The other panel is locked as well: its grid must still have one row and its count must
        // still be empty after the first search.
        c.vbtopt(OptButton::RefreshIndoor)->click();
        closed = window.close();
    });
    c.vbtopt(OptButton::RefreshOutdoor)->click();
    QVERIFY(ranInside);
    QVERIFY(!closed);
    QVERIFY(world.mainWindowOpen());
    // The mark has to be cleared when the search ends, or no later search would start.
    QVERIFY(!selection.searchRunning());
    QCOMPARE(captionsOf(*c.vsflexunit(SearchResultGrid::Outdoor)), HpCaptions);
    QCOMPARE(columnOf(*c.vsflexunit(SearchResultGrid::Outdoor), 0), QStringList{"SHP14-24"});
    QCOMPARE(c.Text2->text(), QStringLiteral("1"));
    QCOMPARE(c.vsflexunit(SearchResultGrid::Indoor)->rows(), 1);
    QCOMPARE(c.Text3->text(), QString());
    QVERIFY(world.dialogs().prompts().isEmpty());
    // Afterwards a search runs again.
    c.vbtopt(OptButton::RefreshIndoor)->click();
    QCOMPARE(c.Text3->text(), QStringLiteral("1"));
}

void TestSearches::failingDatabase_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("error");
    // Fails when the query is made, before any row is read.
    QTest::newRow("table gone") << "DROP TABLE arihp" << 3078;
    // 1E999 is beyond the range of a double, so converting the capacity fails. SHP15-36 is not
    // among the units the start criteria list, so the error has to come from examining the rows,
    // not from showing them.
    QTest::newRow("rating too large for a number")
        << "UPDATE arihp SET CAPACITY = '1E999' WHERE ODModel = 'SHP15-36'" << 3000;
}

// The command's error box, with the normal pointer; the grid draws and the window goes on.
void TestSearches::failingDatabase() {
    QFETCH(QString, sql);
    QFETCH(int, error);
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // The type is chosen while the database is still whole; only the search after the change may
    // fail, which leaves a single message to expect.
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    f.run("data1.mdb", sql);
    f.world.dialogs().expectMessage(
        QStringLiteral("Error # %1 - Please report Error number if problem continues.").arg(error));
    c.vbtopt(OptButton::RefreshOutdoor)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    // The busy pointer must be gone by the time the box opens, not only after it is closed, so the
    // user can answer with a normal pointer.
    QVERIFY(!f.world.dialogs().prompts().last().busyPointer);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(c.vsflexunit(SearchResultGrid::Outdoor)->redraw());
    // A failing search must release the one-search lock too; otherwise the furnace search below
    // would be refused.
    QVERIFY(!f.equipment().searchRunning());
    c.vbtopt(OptButton::RefreshIndoor)->click();
    QCOMPARE(c.Text3->text(), QStringLiteral("1"));
}

// The type choice has no command around it: its failure shows the error box once.
void TestSearches::failingTypeChoice() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Air conditioners and furnaces do not need this table, so the window loads normally and the
    // fault shows only with the geothermal type.
    f.run("data1.mdb", QStringLiteral("ALTER TABLE geodata RENAME TO gone"));
    f.world.dialogs().expectMessage(QString());
    c.opttype(SearchTypeOption::GeoOpen)->setValue(true);
    QVERIFY_ANSWERED(f.world.dialogs());
    // The failure happens inside a signal from the option button. One prompt shows that it was
    // caught and reported in one place only.
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    QVERIFY(f.world.dialogs().prompts().front().text.contains(QStringLiteral("3078")));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!f.equipment().searchRunning());
    // The boxes were set before the failure; the window goes on.
    QCOMPARE(c.Label15(CaptionLabel::SearchHspf)->text(), QStringLiteral("COP"));
    // The furnace search works on other data, so it must find its one row although the outdoor
    // search has just failed.
    c.vbtopt(OptButton::RefreshIndoor)->click();
    QCOMPARE(c.Text3->text(), QStringLiteral("1"));
}

QTEST_MAIN(TestSearches)
#include "tst_searches.moc"

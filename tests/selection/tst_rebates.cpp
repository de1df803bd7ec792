// The rebate qualification searches: program lists and thresholds, the outdoor and furnace
// equipment that meets a program, and the fan share test.
#include "OutdoorRecords.h"
#include "SearchGrids.h"
#include "SelectionFixture.h"
#include "form/CaptionLabel.h"
#include "form/FuelCombo.h"
#include "form/FurnaceCriteriaBox.h"
#include "form/OptButton.h"
#include "form/RebateCriteriaBox.h"
#include "form/SearchResultGrid.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "platform/TabControl.h"
#include "refdata/RebateBox.h"
#include "refdata/frmrebate.h"
#include "selection/FanShareTest.h"
#include "shell/WindowRegistry.h"

#include <QtTest>

using namespace corvalith;

namespace {

using Rows = QList<QStringList>;
const QString NotFound = QStringLiteral("Rebate Data cannot be found!");

// Builds an outdoor record whose default SEER 16 and EER 13 clear the split program's thresholds,
// so a scenario has to name only the figure it tests. The coil is a QVariant because a null coil
// and an empty one are told apart by the searches. Capacity is in thousands: "24" is listed as
// 24000. The reference is "7" before the model, which the expected rows repeat.
FieldValues unit(const QString& model, const QVariant& coil, const QVariant& capacity,
                 const QVariant& seer = "16", const QVariant& eer = "13") {
    return {{"mfg", "Sample Air Co."}, {"ODModel", model}, {"IDModel", coil},
            {"CAPACITY", capacity},    {"SEER", seer},     {"EER", eer},
            {"reference", "7" + model}};
}

// Builds a record for the unitrebate table. For a geothermal program the hspf argument carries the
// COP threshold, as in the closed loop scenario, which passes 3.5 there. Perc may be passed as ""
// to mean that no fan share limit is set.
FieldValues program(const QString& name, const QString& kind, const QString& unitType,
                    const QVariant& seer, const QVariant& eer, const QVariant& hspf,
                    const QVariant& afue = "0", const QVariant& perc = "0") {
    return {{"rebatename", name}, {"type", kind}, {"UnitType", unitType}, {"SEER", seer},
            {"EER", eer},         {"HSPF", hspf}, {"AFUE", afue},         {"Perc", perc}};
}

// Builds a gas furnace record with a fixed AFUE of 96 and a first stage of 45.5, listed as 45500.
// A null second stage gives an empty grid cell. The order of the pairs matters: the AFUE scenario
// overwrites the third one by its index.
FieldValues furnace(const QString& model, const QVariant& eae, const QVariant& ef,
                    const QVariant& input = "70", const QVariant& second = "70") {
    return {{"mfg", "Bench Heat"},      {"Model", model},   {"afue", "96"},
            {"input", input},           {"1stage", "45.5"}, {"2stage", second},
            {"reference", "8" + model}, {"eae", eae},       {"ef", ef}};
}

// The outdoor program chosen by name (its thresholds shown), then "Refresh by Rebates".
void outdoorProgram(SelectionFixture& f, const QString& name, const QString& maker) {
    f.c().cmbfuel(FuelCombo::OutdoorRebateMaker)->setText(maker);
    f.c().cmbfuel(FuelCombo::OutdoorRebateProgram)->setText(name);
    f.c().vbtopt(OptButton::RefreshOutdoorRebates)->click();
}

// The furnace counterpart of outdoorProgram. The name has to be set before the click, since
// setting it fills the criteria boxes with the program's thresholds and the refresh then searches
// by the program shown.
void furnaceProgram(SelectionFixture& f, const QString& name, const QString& maker) {
    f.c().cmbfuel(FuelCombo::IndoorRebateMaker)->setText(maker);
    f.c().cmbfuel(FuelCombo::IndoorRebateProgram)->setText(name);
    f.c().vbtopt(OptButton::RefreshIndoorRebates)->click();
}

// One data row of a test: the name becomes the row's tag and run does the work on a fixture of its
// own. QCOMPARE and QVERIFY inside run return from the lambda only, so after a failure the calling
// slot still goes on to its next statement.
struct Scenario {
    const char* name;
    std::function<void(SelectionFixture&)> run;
};

// The list is built anew by the data slot and again for each row that runs, and the two are
// matched by position only. The builder therefore has to give the same scenarios in the same order
// on each call.
std::vector<Scenario> outdoor() {
    return {
        {"split program: units with a coil model only",
         [](SelectionFixture& f) {
             // Three records that differ only in the coil: filled, empty and null. The split
             // program takes the filled one alone.
             f.add("data1.mdb", "ari", unit("R-SPLIT", "C1", "24"));
             f.add("data1.mdb", "ari", unit("R-PACK", "", "24"));
             f.add("data1.mdb", "ari", unit("R-NULL", QVariant(), "24"));
             outdoorProgram(f, "Sample Split A/C Rebate", "Sample Air Co.");
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)),
                      (Rows{{"R-SPLIT", "C1", "16", "13", "24000", "7R-SPLIT"}}));
             QCOMPARE(f.c().Text2->text(), QStringLiteral("1"));
         }},
        {"package program: units with the empty coil only",
         [](SelectionFixture& f) {
             f.add("data1.mdb", "ari", unit("R-SPLIT", "C1", "24"));
             f.add("data1.mdb", "ari", unit("R-PACK", "", "24"));
             f.add("data1.mdb", "ari", unit("R-NULL", QVariant(), "24"));
             outdoorProgram(f, "Sample Package A/C Rebate", "Sample Air Co.");
             // R-NULL is missing here as well as from the split program's list: a null coil counts
             // neither as a coil nor as the empty coil of a package unit.
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Outdoor), 0),
                      QStringList{"R-PACK"});
         }},
        {"capacities 22 and 26 inside 22000 to 26000, thresholds as minima",
         [](SelectionFixture& f) {
             // The bounds are inclusive after scaling: 22 gives 22000 and 26 gives 26000, both
             // listed, while 21.9 gives 21900 and 26.1 gives 26100, both outside.
             f.add("data1.mdb", "ari", unit("R-22", "C", "22"));
             f.add("data1.mdb", "ari", unit("R-26", "C", "26"));
             f.add("data1.mdb", "ari", unit("R-219", "C", "21.9"));
             f.add("data1.mdb", "ari", unit("R-261", "C", "26.1"));
             // This record and the next each miss a single threshold by 0.1 (SEER 14.9 against 15,
             // EER 12.4 against 12.5), so neither can be turned away for another reason. R-EXACT
             // sits on both thresholds and is listed.
             f.add("data1.mdb", "ari", unit("R-SEER", "C", "24", "14.9"));
             f.add("data1.mdb", "ari", unit("R-EER", "C", "24", "16", "12.4"));
             f.add("data1.mdb", "ari", unit("R-EXACT", "C", "24", "15", "12.5"));
             outdoorProgram(f, "Sample Split A/C Rebate", "Sample Air Co.");
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Outdoor), 0),
                      (QStringList{"R-22", "R-26", "R-EXACT"}));
         }},
        {"heat-pump program: HSPF too, on arihp",
         [](SelectionFixture& f) {
             FieldValues low = unit("R-HSPF", "C", "24");
             // The helper sets no HSPF, so it is appended here. SEER, EER and capacity are the
             // same in both records, which leaves 8.4 against 9 as the only cause for one being
             // listed and the other not.
             low.push_back({"hspf", "8.4"});
             f.add("data1.mdb", "arihp", low);
             FieldValues rated = unit("R-HP", "C", "24");
             rated.push_back({"hspf", "9"});
             f.add("data1.mdb", "arihp", rated);
             outdoorProgram(f, "Sample Split Heat Pump Rebate", "Sample Air Co.");
             // The heat pump layout puts HSPF between EER and capacity, so the capacity moves one
             // column to the right compared with the air conditioner rows.
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)),
                      (Rows{{"R-HP", "C", "16", "13", "9", "24000", "7R-HP"}}));
         }},
        {"closed loop COP 3.5 and EER 16 on the cooling capacity",
         [](SelectionFixture& f) {
             // The program is stored before the unit type is chosen. Its 3.5 goes into the HSPF
             // field, which a geothermal program uses for COP.
             f.add("rebate.mdb", "unitrebate",
                   program("Test Closed Loop", "GeoC", "Geothermal Closed Loop", "0", "16", "3.5"));
             // Each of the two added records fails one threshold only: COP 3.49 with an ample EER
             // of 20, then EER 15.9 with an ample COP of 4. The row expected below, EEX-024 with
             // EER 17.2 and COP 3.6, comes from the records already in the fixture.
             f.add("data1.mdb", "geodata",
                   records::geothermal(
                       "Sample Earth Energy", "EEC-LOWCOP", "",
                       {{"CcapGLHP", "24"}, {"COPGLHP", "3.49"}, {"CeerGLHP", "20"}}));
             f.add(
                 "data1.mdb", "geodata",
                 records::geothermal("Sample Earth Energy", "EEC-LOWEER", "",
                                     {{"CcapGLHP", "24"}, {"COPGLHP", "4"}, {"CeerGLHP", "15.9"}}));
             f.c().opttype(SearchTypeOption::GeoClosed)->setValue(true);
             outdoorProgram(f, "Test Closed Loop", "Sample Earth Energy");
             QCOMPARE(f.c().txtShow(RebateCriteriaBox::OutdoorKind)->text(),
                      QStringLiteral("GeoC"));
             QCOMPARE(f.c().Label15(CaptionLabel::RebateHspf)->text(), QStringLiteral("COP"));
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)),
                      (Rows{{"EEX-024", "", "17.2", "3.6", "24600", "200126"}}));
         }},
        {"air conditioner type: the geothermal programs offered, and one searches geodata",
         [](SelectionFixture& f) {
             // Going by way of heat pump makes the choice of air conditioner a real change of
             // type, whichever type was on before, so the program list is filled for it.
             f.c().opttype(SearchTypeOption::HeatPump)->setValue(true);
             f.c().opttype(SearchTypeOption::AirConditioner)->setValue(true);
             QVERIFY(f.items(27).contains(QStringLiteral("Sample Geothermal Open Loop Rebate")));
             // The open loop units expected below have capacities from 27500 to 38600, all over
             // the usual upper bound of 26000, so nothing would be listed without the wider range.
             f.c().fpdseer(SeerBox::RebateCapacityTo)->setValue(40000);
             outdoorProgram(f, "Sample Geothermal Open Loop Rebate", "Sample Earth Energy");
             // The kind comes from the program and not from the type option: air conditioner is
             // still chosen, yet the search runs on geodata and shows the COP column.
             QCOMPARE(f.c().txtShow(RebateCriteriaBox::OutdoorKind)->text(),
                      QStringLiteral("GeoO"));
             QCOMPARE(captionsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)).value(3),
                      QStringLiteral("COP"));
             // EEV-036 is expected twice because it is listed at two capacities, 37800 and 38600.
             // The rows are not merged by model.
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Outdoor), 0),
                      (QStringList{"EEV-036", "EEV-036", "EEX-024", "EEX-030"}));
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Outdoor), 4),
                      (QStringList{"37800", "38600", "27500", "31000"}));
         }},
        {"no program of that name: the message, grid and count unchanged",
         [](SelectionFixture& f) {
             f.add("data1.mdb", "ari", unit("R-SPLIT", "C1", "24"));
             outdoorProgram(f, "Sample Split A/C Rebate", "Sample Air Co.");
             // A successful search comes first so that there is a row and a count of 1 to lose.
             // The failed search must leave both as they were.
             const Rows before = rowsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor));
             // The expectation is set before the click, because the message comes up while the
             // click is being handled.
             f.world.dialogs().expectMessage(NotFound);
             outdoorProgram(f, "No Such Program", "Sample Air Co.");
             QCOMPARE(f.world.dialogs().prompts().last().icon, MessageIcon::Critical);
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)), before);
             QCOMPARE(f.c().Text2->text(), QStringLiteral("1"));
         }},
    };
}

std::vector<Scenario> furnaces() {
    return {
        {"Perc empty: every furnace with both figures, with its share",
         [](SelectionFixture& f) {
             // With Perc empty there is no upper limit on the fan share, so even 4.35 is listed.
             // The AFUE minimum still applies: 95 and 96 both clear the 92 shown.
             furnaceProgram(f, "Sample Standard Furnace Rebate", "Sample Heating Co.");
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Indoor)),
                      (Rows{{"SGF95-080", "95", "80", "50012", "76000", "", "4.35"},
                            {"SGF96-080V", "96", "80", "50013", "50000", "76800", "2.50"}}));
             QCOMPARE(f.c().Text3->text(), QStringLiteral("2"));
             QCOMPARE(f.c().Text4(FurnaceCriteriaBox::FanShare)->text(), QString());
             QCOMPARE(f.c().Text4(FurnaceCriteriaBox::Afue)->text(), QStringLiteral("92"));
         }},
        {"Perc 2: a share of 2.38 % not listed, 1.44 % listed; eae 0 skipped",
         [](SelectionFixture& f) {
             // For F-500 the share is 500 × 3.412 = 1706 over 70 × 1000 + 1706 = 71706, which is
             // 2.38 % and over the limit of 2. For F-300 it is 1023.6 over 71023.6, or 1.44 %,
             // which is listed.
             f.add("gasdata.mdb", "furn", furnace("F-500", "500", "70"));
             f.add("gasdata.mdb", "furn", furnace("F-300", "300", "70"));
             f.add("gasdata.mdb", "furn", furnace("F-ZERO", "0", "70"));
             f.add("gasdata.mdb", "furn", furnace("F-NULL", QVariant(), "70"));
             // Here 147.3 × 3.412 = 502.59 over 100502.59 gives 0.50 %. The grid writes it as
             // ".50", without a leading zero, and the null second stage as an empty cell.
             f.add("gasdata.mdb", "furn", furnace("F-HALF", "147.3", "100", "70", QVariant()));
             furnaceProgram(f, "Sample High Efficiency Furnace Rebate", "Bench Heat");
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Indoor)),
                      (Rows{{"F-300", "96", "70", "8F-300", "45500", "70000", "1.44"},
                            {"F-HALF", "96", "70", "8F-HALF", "45500", "", ".50"}}));
             QCOMPARE(f.c().Text3->text(), QStringLiteral("2"));
         }},
        {"input range inclusive, AFUE a minimum",
         [](SelectionFixture& f) {
             // The three inputs test the range alone: 50 and 80 are its ends and are listed, 80.5
             // is just outside. Their share of 1.44 % and AFUE of 96 meet the program.
             f.add("gasdata.mdb", "furn", furnace("F-50", "300", "70", "50"));
             f.add("gasdata.mdb", "furn", furnace("F-80", "300", "70", "80"));
             f.add("gasdata.mdb", "furn", furnace("F-81", "300", "70", "80.5"));
             FieldValues low = furnace("F-AFUE", "300", "70");
             // Index 2 is the afue pair of the furnace helper. If the pairs there are reordered,
             // this line changes another field and the scenario no longer tests the AFUE minimum
             // of 95.
             low[2].second = "94.9";
             f.add("gasdata.mdb", "furn", low);
             furnaceProgram(f, "Sample High Efficiency Furnace Rebate", "Bench Heat");
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Indoor), 0),
                      (QStringList{"F-50", "F-80"}));
         }},
        {"a program without the Furnace marker: nothing",
         [](SelectionFixture& f) {
             // The unit type is "furnace" in lower case. It is shown in its box as stored, but it
             // does not count as the marker "Furnace", so the kind box is not filled with the
             // program's "FN".
             f.add("rebate.mdb", "unitrebate",
                   program("Odd Furnace", "FN", "furnace", "0", "0", "0", "90", ""));
             // The kind is emptied by hand first; otherwise an "FN" left by an earlier program
             // could not be told from one set by this choice.
             f.c().txtShow(RebateCriteriaBox::FurnaceKind)->clear();
             f.c().cmbfuel(FuelCombo::IndoorRebateProgram)->setText(QStringLiteral("Odd Furnace"));
             QCOMPARE(f.c().Text4(FurnaceCriteriaBox::UnitType)->text(), QStringLiteral("furnace"));
             QCOMPARE(f.c().txtShow(RebateCriteriaBox::FurnaceKind)->text(), QString());
             // Three rows serve as a mark. A search that ran would set the row count itself, so
             // finding 3 afterwards shows that the click did not touch the grid, and no message is
             // expected either.
             f.c().vsflexunit(SearchResultGrid::Indoor)->setRows(3);
             f.c().vbtopt(OptButton::RefreshIndoorRebates)->click();
             QCOMPARE(f.c().vsflexunit(SearchResultGrid::Indoor)->rows(), 3);
             QVERIFY(f.world.dialogs().prompts().isEmpty());
         }},
        {"no program of that name: the message",
         [](SelectionFixture& f) {
             const Rows before = rowsOf(*f.c().vsflexunit(SearchResultGrid::Indoor));
             f.world.dialogs().expectMessage(NotFound);
             furnaceProgram(f, "No Such Program", "Sample Heating Co.");
             QCOMPARE(rowsOf(*f.c().vsflexunit(SearchResultGrid::Indoor)), before);
             QCOMPARE(f.c().Text3->text(), QStringLiteral("1"));
         }},
    };
}

// Every row meets the shown program's EER (its column by the layout), and the count is the
// rows'.
void verifyRowsMeetTheShownRule(SelectionFixture& f, int eerColumn) {
    const Grid& grid = *f.c().vsflexunit(SearchResultGrid::Outdoor);
    QCOMPARE(captionsOf(grid).value(eerColumn), QStringLiteral("EER"));
    // The threshold is read from the box, so the check holds for whichever program is shown. A
    // grid without result rows passes this loop, and text that is not a number counts as 0.
    for (const QString& eer : columnOf(grid, eerColumn))
        QVERIFY2(eer.toDouble() >= f.c().txtShow(RebateCriteriaBox::Eer)->text().toDouble(),
                 qPrintable(eer));
    // The grid's row count includes the heading row, hence the minus one.
    QCOMPARE(f.c().Text2->text(), QString::number(grid.rows() - 1));
}

// The panels on their rebate tabs: what the grid lists after the unit kind changes or the
// panel opens again, and the program lists after the rebate editor changed the programs.
std::vector<Scenario> following() {
    return {
        {"to air conditioners: the first program is closed loop, no air conditioner listed",
         [](SelectionFixture& f) {
             // The order matters: the panel is opened and its rebate tab made current before the
             // type changes, so the change itself has to run the rebate search. No refresh button
             // is clicked here.
             f.c().opttype(SearchTypeOption::GeoClosed)->setValue(true);
             f.c().vbtopt(OptButton::SearchOutdoor)->click();
             f.c().SSTab4->setCurrentTab(1);
             f.c().opttype(SearchTypeOption::AirConditioner)->setValue(true);
             QCOMPARE(f.text(27), QStringLiteral("Sample Geothermal Closed Loop Rebate"));
             QCOMPARE(f.c().txtShow(RebateCriteriaBox::Eer)->text(), QStringLiteral("14.1"));
             QVERIFY(!columnOf(*f.c().vsflexunit(SearchResultGrid::Outdoor), 0)
                          .contains(QStringLiteral("SAC14-24")));
             // COP in column 3 shows that the grid has the geothermal layout although air
             // conditioner is chosen. That layout has EER in column 2, which is the column passed
             // to the check below.
             QCOMPARE(captionsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)).value(3),
                      QStringLiteral("COP"));
             verifyRowsMeetTheShownRule(f, 2);
         }},
        {"to open loop: the program list kept, none of the kind shown, nothing listed",
         [](SelectionFixture& f) {
             // With the open loop programs deleted, the later change to that type finds no program
             // to offer.
             f.run("rebate.mdb", QStringLiteral("DELETE FROM unitrebate WHERE type = 'GeoO'"));
             f.c().vbtopt(OptButton::SearchOutdoor)->click();
             f.c().SSTab4->setCurrentTab(1);
             // The wider range is what brings in SAC14-36P: with the usual range the same program
             // and maker do not list it, as the package scenario shows.
             f.c().fpdseer(SeerBox::RebateCapacityTo)->setValue(40000);
             outdoorProgram(f, "Sample Package A/C Rebate", "Sample Air Co.");
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Outdoor), 0),
                      QStringList{"SAC14-36P"});
             f.c().opttype(SearchTypeOption::GeoOpen)->setValue(true);
             // The package program stays in the box, but it is not of the kind now chosen. The old
             // rows must go all the same: one row is the heading alone, and the count is 0.
             QCOMPARE(f.text(27), QStringLiteral("Sample Package A/C Rebate"));
             QCOMPARE(f.c().vsflexunit(SearchResultGrid::Outdoor)->rows(), 1);
             QCOMPARE(f.c().Text2->text(), QStringLiteral("0"));
         }},
        {"the efficiency tab keeps the efficiency search",
         [](SelectionFixture& f) {
             f.c().vbtopt(OptButton::SearchOutdoor)->click();
             f.c().opttype(SearchTypeOption::HeatPump)->setValue(true);
             // The rebate tab was not chosen, so the change of type repeats the efficiency search,
             // which lists at least one heat pump.
             QCOMPARE(f.c().SSTab4->currentTab(), 0);
             QCOMPARE(captionsOf(*f.c().vsflexunit(SearchResultGrid::Outdoor)).value(4),
                      QStringLiteral("HSPF"));
             QVERIFY(f.c().vsflexunit(SearchResultGrid::Outdoor)->rows() > 1);
         }},
        {"furnace panel opened on its rebate tab: the program's furnaces only",
         [](SelectionFixture& f) {
             // With the high efficiency program gone, the standard one is the first in the furnace
             // list and is the one shown when the panel opens.
             f.run("rebate.mdb", QStringLiteral("DELETE FROM unitrebate WHERE rebatename = "
                                                "'Sample High Efficiency Furnace Rebate'"));
             f.c().vbtopt(OptButton::SearchIndoor)->click();
             f.c().SSTab5->setCurrentTab(1);
             f.c()
                 .cmbfuel(FuelCombo::IndoorRebateMaker)
                 ->setText(QStringLiteral("Sample Heating Co."));
             f.c()
                 .fpdseer(SeerBox::SearchAfueFrom)
                 ->setValue(70); // an efficiency search of every furnace
             // Closing and opening again leaves the rebate tab current, so the opening has to
             // replace the rows of the efficiency search with those of the program.
             f.c().vbtopt(OptButton::CloseIndoorSearch)->click();
             f.c().vbtopt(OptButton::SearchIndoor)->click();
             QCOMPARE(f.text(31), QStringLiteral("Sample Standard Furnace Rebate"));
             QCOMPARE(columnOf(*f.c().vsflexunit(SearchResultGrid::Indoor), 0),
                      (QStringList{"SGF95-080", "SGF96-080V"}));
             QCOMPARE(f.c().Text3->text(), QStringLiteral("2"));
             // The share column belongs to the rebate layout, so its heading shows which search
             // filled the grid.
             QCOMPARE(captionsOf(*f.c().vsflexunit(SearchResultGrid::Indoor)).value(6),
                      QStringLiteral("Fan/Furnace%"));
         }},
    };
}

// Only the position travels through the test data, because a Scenario holds a std::function and is
// not a type known to QVariant. The slot rebuilds the list and picks the scenario by that index.
void addRows(const std::vector<Scenario>& scenarios) {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(scenarios.size()); ++i)
        QTest::newRow(scenarios[size_t(i)].name) << i;
}

} // namespace

// Qt Test runs a slot's _data partner before it to supply the rows. The slots share their names
// with the scenario builders, and inside the class the member name hides the free function, so the
// builders have to be called with a leading "::".
class TestRebates : public QObject {
    Q_OBJECT
private slots:
    void programLists();
    void outdoor_data() { addRows(::outdoor()); }
    void outdoor();
    void furnaces_data() { addRows(::furnaces()); }
    void furnaces();
    void fanShare_data();
    void fanShare();
    void following_data() { addRows(::following()); }
    void following();
    void programAddedInTheEditorListedAtOnce();
};

// The furnace programs whatever the type; the thresholds of the program chosen.
void TestRebates::programLists() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.opttype(SearchTypeOption::GeoOpen)->setValue(true);
    // In the fixture's helpers, 27 is the outdoor program list and 31 the furnace program list.
    QCOMPARE(f.items(27), QStringList{"Sample Geothermal Open Loop Rebate"});
    QCOMPARE(c.txtShow(RebateCriteriaBox::OutdoorKind)->text(), QStringLiteral("GeoO"));
    QCOMPARE((QStringList{c.txtShow(RebateCriteriaBox::Seer)->text(),
                          c.txtShow(RebateCriteriaBox::Eer)->text(),
                          c.txtShow(RebateCriteriaBox::Hspf)->text(),
                          c.txtShow(RebateCriteriaBox::UnitType)->text()}),
             (QStringList{"0", "16", "3.6", "Geothermal Open Loop"}));
    QCOMPARE(c.Label15(CaptionLabel::RebateHspf)->text(), QStringLiteral("COP"));
    // The open loop list does not offer a split program, so the item is added by hand. The
    // thresholds are looked up by name whatever the type option says: the kind becomes AC and the
    // caption goes back from COP to HSPF.
    c.cmbfuel(FuelCombo::OutdoorRebateProgram)->addItem(QStringLiteral("Sample Split A/C Rebate"));
    c.cmbfuel(FuelCombo::OutdoorRebateProgram)->setText(QStringLiteral("Sample Split A/C Rebate"));
    QCOMPARE(c.txtShow(RebateCriteriaBox::OutdoorKind)->text(), QStringLiteral("AC"));
    QCOMPARE(c.Label15(CaptionLabel::RebateHspf)->text(), QStringLiteral("HSPF"));
    QCOMPARE(c.txtShow(RebateCriteriaBox::UnitType)->text(), QStringLiteral("A/C Split System"));
    // A name no program has changes nothing.
    c.cmbfuel(FuelCombo::OutdoorRebateProgram)->setText(QStringLiteral("No Such Program"));
    QCOMPARE(c.txtShow(RebateCriteriaBox::OutdoorKind)->text(), QStringLiteral("AC"));
    // No furnace program has been chosen in this test; the first of the list is already shown with
    // its thresholds.
    QCOMPARE(f.text(31), QStringLiteral("Sample High Efficiency Furnace Rebate"));
    QCOMPARE((QStringList{c.Text4(FurnaceCriteriaBox::Afue)->text(),
                          c.Text4(FurnaceCriteriaBox::UnitType)->text(),
                          c.Text4(FurnaceCriteriaBox::FanShare)->text(),
                          c.txtShow(RebateCriteriaBox::FurnaceKind)->text()}),
             (QStringList{"95", "Furnace", "2", "FN"}));
    // No program of the kind: the list keeps its items and text.
    f.run("rebate.mdb", QStringLiteral("DELETE FROM unitrebate WHERE type = 'GeoC'"));
    c.opttype(SearchTypeOption::GeoClosed)->setValue(true);
    // The item added by hand is still there, which shows that the list was left alone and not
    // filled again with the same programs.
    QCOMPARE(f.items(27),
             (QStringList{"Sample Geothermal Open Loop Rebate", "Sample Split A/C Rebate"}));
    QCOMPARE(f.text(27), QStringLiteral("No Such Program"));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void TestRebates::outdoor() {
    QFETCH(int, index);
    // A new fixture for each row keeps the records added or deleted by one scenario out of the
    // next.
    SelectionFixture f;
    QVERIFY(f.loaded);
    ::outdoor()[size_t(index)].run(f);
}

void TestRebates::furnaces() {
    QFETCH(int, index);
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The furnace panel is opened before the scenario runs, so the grid and count may already hold
    // a result that the scenario has to replace or keep.
    f.c().vbtopt(OptButton::SearchIndoor)->click();
    ::furnaces()[size_t(index)].run(f);
}

void TestRebates::following() {
    QFETCH(int, index);
    SelectionFixture f;
    QVERIFY(f.loaded);
    ::following()[size_t(index)].run(f);
    QVERIFY_ANSWERED(f.world.dialogs());
}

// Through the panel's "...": the program added is offered by the panel still open.
void TestRebates::programAddedInTheEditorListedAtOnce() {
    // With this factory cleared, the "..." button opens a real frmrebate, which the window
    // registry then returns.
    SelectionFixture f([](RoomFactories& rooms, RoomCalls&) { rooms.referenceWindows = nullptr; });
    QVERIFY(f.loaded);
    f.c().opttype(SearchTypeOption::GeoOpen)->setValue(true);
    f.c().vbtopt(OptButton::SearchOutdoor)->click();
    QCOMPARE(f.items(27), QStringList{"Sample Geothermal Open Loop Rebate"});
    f.c().vbtopt(OptButton::OutdoorRebateEditor)->click();
    auto* editor = qobject_cast<frmrebate*>(WindowRegistry::instance().window("frmrebate"));
    QVERIFY(editor);
    RebateEditorControls& e = editor->controls();
    e.fptname->setText(QStringLiteral("A Deep Well Rebate"));
    QComboBox* types = e.cmbtype->widget();
    types->setCurrentIndex(types->findText(QStringLiteral("Geothermal Open Loop")));
    // Setting the index from code does not emit activated, which Qt sends only for a choice by the
    // user, so the signal is sent by hand.
    emit types->activated(types->currentIndex());
    e.fpdopt(RebateBox::Eer)->setValue(18);
    f.world.dialogs().expectMessage("Record Added");
    e.vbtutility(0)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QVERIFY(!f.c().Frame17->isHidden());
    QCOMPARE(f.items(27),
             (QStringList{"A Deep Well Rebate", "Sample Geothermal Open Loop Rebate"}));
    // The new program comes first in the list and is shown with its EER of 18 although nobody
    // chose it in the panel.
    QCOMPARE(f.c().txtShow(RebateCriteriaBox::Eer)->text(), QStringLiteral("18"));
    QCOMPARE(f.items(31), (QStringList{"Sample High Efficiency Furnace Rebate",
                                       "Sample Standard Furnace Rebate"}));
    // Opened again through the furnace panel's "...", it is the same editor; an update of the
    // program shown shows its new threshold.
    f.c().vbtopt(OptButton::IndoorRebateEditor)->click();
    QCOMPARE(WindowRegistry::instance().window("frmrebate"), editor);
    e.fptname->setText(QStringLiteral("A Deep Well Rebate"));
    // The index has not changed since the first entry, so sending the signal is the only way to
    // repeat the choice of type.
    emit types->activated(types->currentIndex());
    e.fpdopt(RebateBox::Eer)->setValue(19);
    // The name exists by now, so two messages are expected, in this order: the question, answered
    // with Yes, and then the confirmation.
    f.world.dialogs()
        .expectMessage("Utility already exists, Do you wish to update existing data?",
                       MessageAnswer::Yes)
        .expectMessage("Record Updated");
    e.vbtutility(0)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.text(27), QStringLiteral("A Deep Well Rebate"));
    QCOMPARE(f.c().txtShow(RebateCriteriaBox::Eer)->text(), QStringLiteral("19"));
    editor->close();
}

// The shares agree with eae × 3.412 / (ef × 1000 + eae × 3.412) × 100. For eae 500 and ef 70 that
// is 1706 / 71706, or 2.37915 %.
void TestRebates::fanShare_data() {
    QTest::addColumn<QString>("eae");
    QTest::addColumn<QString>("ef");
    QTest::addColumn<QString>("perc");
    QTest::addColumn<bool>("qualifies");
    QTest::addColumn<QString>("share"); // "" when none is worked out
    QTest::newRow("2.379 % over 2") << "500"
                                    << "70"
                                    << "2" << false << "2.37915";
    QTest::newRow("1.442 % under 2") << "300"
                                     << "70"
                                     << "2" << true << "1.44121";
    // Here 1000 × 3.412 = 3412 over 3412000 + 3412 gives 0.0999 %. Without the electric part in
    // the divisor it would be exactly 0.1, so this row pins that part down.
    QTest::newRow("just under the limit") << "1000"
                                          << "3412"
                                          << "0.1" << true << "0.0999";
    QTest::newRow("no limit") << "500"
                              << "70"
                              << "" << true << "2.37915";
    // A limit of 0 means no limit, the same as an empty one: a share of 2.37915 qualifies.
    QTest::newRow("limit 0") << "500"
                             << "70"
                             << "0" << true << "2.37915";
    // Without a usable eae or ef there is no share, and the furnace does not qualify even where no
    // limit is set.
    QTest::newRow("eae 0") << "0"
                           << "70"
                           << "" << false << "";
    QTest::newRow("ef empty") << "500"
                              << ""
                              << "2" << false << "";
    // The text is read up to the first character that is not part of a number, so these count as
    // 300, 70 and 2.
    QTest::newRow("leading numbers") << "300 kWh"
                                     << "70x"
                                     << "2%" << true << "1.44121";
}

void TestRebates::fanShare() {
    QFETCH(QString, eae);
    QFETCH(QString, ef);
    QFETCH(QString, perc);
    QFETCH(bool, qualifies);
    QFETCH(QString, share);
    FanShareTest test;
    // The call may change perc, turning an empty limit into "0", so the original is kept to
    // compare with afterwards.
    const QString limit = perc;
    QCOMPARE(test.GAMAIsVar2(eae, ef, perc), qualifies);
    QCOMPARE(perc, limit.isEmpty() ? QStringLiteral("0") : limit);
    // The expected text gives the leading digits only, so just that many are compared. An empty
    // expectation would match anything this way, hence the separate check that follows.
    QCOMPARE(test.FanSharePercent.left(share.size()), share);
    if (share.isEmpty())
        QCOMPARE(test.FanSharePercent, QString());
}

// Provides main with an application object, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestRebates)
#include "tst_rebates.moc"

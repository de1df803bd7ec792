// The equipment editor's load and list cascade on a small set of units: every list chosen
// under every Type, and the edge cases of the display.
#include "UnitEditorFixture.h"
#include "UnitEditorState.h"
#include "refdata/UnitBox.h"
#include "refdata/UnitEditorControls.h"
#include "shell/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace corvalith;
using namespace corvalith::test;

namespace {

const QString AC = "Air Conditioner";
const QString HP = "Heat Pump";
const QString Furnace = "Furnace";

// The boxes of the rating points, as the window lays them out.
const int HighCapacity[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 40, 41};

// Pairs the 14 rating points of one fixture unit with their boxes, capacity first and power
// second. High-stage capacities take boxes 0 to 11 plus 40 and 41, and their powers 42 to 55; the
// low stage takes 12 to 25 and 26 to 39. A high and a low call together cover boxes 0 to 55
// without overlap.
Boxes ratingBoxes(int unit, bool lowStage) {
    Boxes boxes;
    for (int k = 0; k < 14; ++k) {
        // The high capacities jump after the twelfth point: k = 11 is box 11 but k = 12 is box 40,
        // because box 12 already starts the low stage.
        boxes.append({lowStage ? 12 + k : HighCapacity[k], rating(unit, false, k)});
        boxes.append({(lowStage ? 26 : 42) + k, rating(unit, true, k)});
    }
    return boxes;
}

// What each unit of the fixture shows.
const Boxes CO24{{56, "14"}, {79, "410"}, {80, "800"}};
// Units with a variable motor fill boxes 60 and 61, multi-speed ones fill 79 and 80; a unit has
// one pair or the other, not both.
const Boxes CO24V{{56, "15.5"}, {60, "300"}, {61, "120"}};
const Boxes AC30P{{56, "13"}, {79, "450"}, {80, "1000"}};
const Boxes BI36{{56, "16"}, {60, "290"}, {61, "110"}};
const Boxes HI24 = Boxes{{56, "15"}, {79, "380"}, {80, "790"}} + ratingBoxes(1, false);
// The two stages are two rating units, 2 for the high tab and 3 for the low one, which makes 3 +
// 28 + 28 = 59 filled boxes.
const Boxes HI36 =
    Boxes{{56, "18"}, {60, "305"}, {61, "125"}} + ratingBoxes(2, false) + ratingBoxes(3, true);
// A variable-speed furnace shows box 71 and then one pair of cooling and continuous watts for each
// size: 67 with 63, 68 with 64, and so on up to 77 with 74.
const Boxes EF15{{58, "100"}, {57, "10"},  {59, "15"},  {71, "280"}, {67, "281"}, {63, "282"},
                 {68, "381"}, {64, "382"}, {69, "481"}, {65, "482"}, {70, "581"}, {66, "582"},
                 {75, "681"}, {72, "682"}, {76, "781"}, {73, "782"}, {77, "881"}, {74, "882"}};
// Both makers have a model named GF-80 with different figures, so a lookup by model alone would
// show the wrong furnace in one of the two cases.
const Boxes GF80Alder{{58, "80"}, {57, "48000"}, {82, "520"}, {83, "480"}, {84, "310"}};
const Boxes GF80Birch{{58, "95"}, {57, "60000"}, {82, "540"}, {83, "500"}, {84, "330"}};
// The pairs 76 with 73 and 77 with 74 are left out: a size without stored watts must leave its
// boxes empty rather than show 0.
const Boxes GF96V{{58, "96"},  {57, "50000"}, {59, "76800"}, {71, "260"}, {67, "261"},
                  {63, "262"}, {68, "361"},   {64, "362"},   {69, "461"}, {65, "462"},
                  {70, "561"}, {66, "562"},   {75, "661"},   {72, "662"}};
const Boxes OF85{{58, "85"}, {57, "85000"}, {82, "560"}, {83, "520"}, {84, "350"}};

const QStringList AcMakers{"Alder Air", "Birch Air"};
const QStringList AlderAcOutdoor{"AC-24", "AC-30P"};
const QStringList AC24Indoor{"CO-24", "CO-24V"};
const QStringList HpOutdoor{"HP-24", "HP-36"};
const QStringList GasMakers{"Alder Air", "Birch Heat"};
const QStringList AlderGas{"GF-80", "GF-96V"};

// The items are left out of the Fuel Type states although the list holds three; load() checks
// those on their own.
const ListState FuelOff{"Electric", {}, false};
ListState fuelOn(const QString& text) {
    return {text, {}, true};
}

// After the load: the first air conditioner of the first maker.
QString loaded(const QString& motor = "Multi-Speed") {
    // The motor text is a parameter because picking another Indoor Motor Type changes that text
    // and nothing else of the state.
    return expectedState({"Alder Air", AcMakers}, {"AC-24", AlderAcOutdoor}, {"CO-24", AC24Indoor},
                         AC, FuelOff, motor, CO24);
}

QString heatPump24() {
    return expectedState({"Alder Air", {"Alder Air"}}, {"HP-24", HpOutdoor}, {"HI-24", {"HI-24"}},
                         HP, FuelOff, "Multi-Speed", HI24);
}

// HP-36 comes up as Variable; passing another motor describes the window after a pick in the motor
// list, with the boxes of HI36 still standing.
QString heatPump36(const QString& motor = "Variable") {
    return expectedState({"Alder Air", {"Alder Air"}}, {"HP-36", HpOutdoor}, {"HI-36", {"HI-36"}},
                         HP, FuelOff, motor, HI36);
}

// A furnace shown in furnace mode: the Outdoor Unit list off and empty, Fuel Type on.
QString furnaceShown(const QString& type, const QStringList& outdoorItems, const ListState& maker,
                     const ListState& model, const QString& fuel, const QString& motor,
                     const Boxes& boxes) {
    // The outdoor items are passed in because going to furnace mode empties only the text of that
    // list. It keeps the items of the type shown before, HpOutdoor after a heat pump and
    // AlderAcOutdoor after an air conditioner.
    return expectedState(maker, {"", outdoorItems, false}, model, type, fuelOn(fuel), motor, boxes);
}

// One choice in the window. The list is the index given to cmbunit: 0 Manufacture, 1 Outdoor Unit,
// 2 Indoor Unit, 3 Type, 4 Fuel Type, 5 Indoor Motor Type.
struct Pick {
    int list;
    QString item;
};

// The picks run in order on a freshly loaded window, and only the state after the last one is
// compared with the expected text.
struct CascadeCase {
    QString name;
    QList<Pick> picks;
    QString expected;
};

// Built anew at each call, so the order must not depend on anything outside: cascade_data() and
// cascade() find the same case through its position alone.
std::vector<CascadeCase> cascadeCases() {
    const Pick toHeatPump{3, HP};
    const Pick toFurnace{3, Furnace};
    // Picking the type Furnace starts with the electric furnaces, so EF-15 comes up with Fuel Type
    // now enabled and still on Electric.
    const QString electric = furnaceShown(Furnace, AlderAcOutdoor, {"Alder Air", {"Alder Air"}},
                                          {"EF-15", {"EF-15"}}, "Electric", "Variable", EF15);
    // The cases are grouped by the Type in force when the last list is picked. A Fuel Type pick
    // leaves Type as it was: an air conditioner with Gas picked still reads Air Conditioner while
    // the lists and boxes show furnace GF-80.
    return {
        {"AC: Type", {toHeatPump, {3, AC}}, loaded()},
        {"AC: Manufacture",
         {{0, "Birch Air"}},
         expectedState({"Birch Air", AcMakers}, {"BC-36", {"BC-36"}}, {"BI-36", {"BI-36"}}, AC,
                       FuelOff, "Variable", BI36)},
        {"AC: Outdoor Unit, a package unit with an empty fan",
         {{1, "AC-30P"}},
         expectedState({"Alder Air", AcMakers}, {"AC-30P", AlderAcOutdoor}, {"", {""}}, AC, FuelOff,
                       "Multi-Speed", AC30P)},
        {"AC: Indoor Unit",
         {{2, "CO-24V"}},
         expectedState({"Alder Air", AcMakers}, {"AC-24", AlderAcOutdoor}, {"CO-24V", AC24Indoor},
                       AC, FuelOff, "Variable", CO24V)},
        {"AC: Fuel Type runs the furnace steps",
         {{4, "Gas"}},
         furnaceShown(AC, AlderAcOutdoor, {"Alder Air", GasMakers}, {"GF-80", AlderGas}, "Gas",
                      "Multi-Speed", GF80Alder)},
        {"AC: Indoor Motor Type keeps the boxes", {{5, "Variable"}}, loaded("Variable")},

        {"HP: Type, single stage: empty low stage", {toHeatPump}, heatPump24()},
        {"HP: Manufacture", {toHeatPump, {0, "Alder Air"}}, heatPump24()},
        {"HP: Outdoor Unit, two stages: both tabs", {toHeatPump, {1, "HP-36"}}, heatPump36()},
        {"HP: Indoor Unit", {toHeatPump, {1, "HP-36"}, {2, "HI-36"}}, heatPump36()},
        {"HP: Fuel Type runs the furnace steps",
         {toHeatPump, {4, "Fuel Oil"}},
         furnaceShown(HP, HpOutdoor, {"Alder Air", {"Alder Air"}}, {"OF-85", {"OF-85"}}, "Fuel Oil",
                      "Multi-Speed", OF85)},
        {"HP: Indoor Motor Type keeps the boxes",
         {toHeatPump, {1, "HP-36"}, {5, "Multi-Speed"}},
         heatPump36("Multi-Speed")},

        {"Furnace: Type", {toFurnace}, electric},
        {"Furnace: Fuel Type Gas",
         {toFurnace, {4, "Gas"}},
         furnaceShown(Furnace, AlderAcOutdoor, {"Alder Air", GasMakers}, {"GF-80", AlderGas}, "Gas",
                      "Multi-Speed", GF80Alder)},
        {"Furnace: Manufacture, the second maker's model",
         {toFurnace, {4, "Gas"}, {0, "Birch Heat"}},
         furnaceShown(Furnace, AlderAcOutdoor, {"Birch Heat", GasMakers}, {"GF-80", {"GF-80"}},
                      "Gas", "Multi-Speed", GF80Birch)},
        {"Furnace: Indoor Unit, variable speed with two sizes empty",
         {toFurnace, {4, "Gas"}, {2, "GF-96V"}},
         furnaceShown(Furnace, AlderAcOutdoor, {"Alder Air", GasMakers}, {"GF-96V", AlderGas},
                      "Gas", "Variable", GF96V)},
        {"Furnace: Outdoor Unit clears the boxes and runs nothing more",
         {toFurnace, {1, "AC-30P"}},
         expectedState({"Alder Air", {"Alder Air"}}, {"AC-30P", AlderAcOutdoor},
                       {"EF-15", {"EF-15"}}, Furnace, FuelOff, "Variable", {})},
        {"Furnace: Indoor Motor Type turns the lists back, keeps the boxes",
         {toFurnace, {5, "Multi-Speed"}},
         expectedState({"Alder Air", {"Alder Air"}}, {"", AlderAcOutdoor}, {"EF-15", {"EF-15"}},
                       Furnace, FuelOff, "Multi-Speed", EF15)},
        {"Furnace: Fuel Type Fuel Oil lists the oil furnaces",
         {toFurnace, {4, "Fuel Oil"}},
         furnaceShown(Furnace, AlderAcOutdoor, {"Alder Air", {"Alder Air"}}, {"OF-85", {"OF-85"}},
                      "Fuel Oil", "Multi-Speed", OF85)},
        {"Furnace back to AC refills the outdoor list", {toFurnace, {3, AC}}, loaded()},
    };
}

} // namespace

// Each slot and each data row builds its own UnitEditorFixture, so rows deleted or changed by one
// test do not reach the next.
class TestUnitCascade : public QObject {
    Q_OBJECT

private slots:
    void load() {
        // The window loads at the first call of f.window(). Tests that prepare the tables must
        // therefore do so before that call.
        UnitEditorFixture f;
        frmunit& window = f.window();
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Corvalith - Manufacture Equipment Database"));
        QCOMPARE(WindowRegistry::instance().window("frmunit"), &window);
        QCOMPARE(shownState(window), loaded());
        const UnitEditorControls& c = window.controls();
        QCOMPARE(c.cmbunit(UnitEditorControls::Type)->items(), (QStringList{AC, Furnace, HP}));
        QCOMPARE(c.cmbunit(UnitEditorControls::Fuel)->items(),
                 (QStringList{"Electric", "Gas", "Fuel Oil"}));
        QCOMPARE(c.cmbunit(UnitEditorControls::Motor)->items(),
                 (QStringList{"Multi-Speed", "Variable"}));
        // These three lists must take typed text, because a new unit is entered by typing names
        // that no item has yet.
        for (int typed :
             {UnitEditorControls::Maker, UnitEditorControls::Outdoor, UnitEditorControls::Indoor})
            QCOMPARE(c.cmbunit(typed)->style(), ComboBox::Style::Editable);
        for (int picked :
             {UnitEditorControls::Type, UnitEditorControls::Fuel, UnitEditorControls::Motor})
            QCOMPARE(c.cmbunit(picked)->style(), ComboBox::Style::PickOnly);
        // The indexes run from 0 to 84 with three gaps, 85 - 3 = 82. A loop over the boxes has to
        // go through indexes() or skip the gaps.
        QCOMPARE(c.fpdseer.size(), 82);
        for (int unused : {62, 78, 81})
            QVERIFY(!c.fpdseer.contains(unused));
        QCOMPARE(c.SSTab2->count(), 4);
        const QStringList tabs{"High Heat Pump", "Low Heat Pump", "Variable Spd. Fan",
                               "Multi-Spd. Fan"};
        for (int tab = 0; tab < 4; ++tab)
            QCOMPARE(c.SSTab2->tabCaption(tab), tabs[tab]);
        QCOMPARE(c.vbtopt(UnitEditorControls::AddUpdate)->caption(),
                 QStringLiteral("Add/Update Record"));
        QCOMPARE(c.vbtopt(UnitEditorControls::Delete)->caption(), QStringLiteral("Delete Record"));
        QCOMPARE(c.vbtopt(UnitEditorControls::Exit)->caption(), QStringLiteral("Exit"));
    }

    void ranges() {
        UnitEditorFixture f;
        const UnitEditorControls& c = f.window().controls();
        // The box index travels as a double beside its two bounds, hence the int(box) casts below.
        const QList<std::array<double, 3>> bounds{
            {56, 0, 100}, {57, 0, 2e6}, {59, 0, 2e7}, {58, 0, 110}, {61, 0, 9e9}};
        for (const auto& [box, minimum, maximum] : bounds) {
            // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at 0,
            // so a minimum of 0 has to match exactly.
            QCOMPARE(c.fpdseer(int(box))->minimum(), minimum);
            QCOMPARE(c.fpdseer(int(box))->maximum(), maximum);
        }
        for (int box : c.fpdseer.indexes()) {
            // Box 60 is not among the exceptions: it accepts negative numbers although its
            // neighbour 61 starts at 0.
            if ((box >= 56 && box <= 59) || box == 61)
                continue;
            QCOMPARE(c.fpdseer(box)->minimum(), -9e9);
            QCOMPARE(c.fpdseer(box)->maximum(), 9e9);
        }
    }

    void cascade_data() {
        // Only the position goes through the data table, which spares CascadeCase from being
        // registered as a Qt metatype.
        QTest::addColumn<int>("index");
        const std::vector<CascadeCase> cases = cascadeCases();
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name.toUtf8()) << int(i);
    }
    void cascade() {
        QFETCH(int, index);
        const CascadeCase test = cascadeCases()[size_t(index)];
        UnitEditorFixture f;
        frmunit& window = f.window();
        for (const Pick& p : test.picks)
            pick(window, p.list, p.item);
        QCOMPARE(shownState(window), test.expected);
    }

    // A stored unit is shown over whatever the boxes held: each list change empties them first.
    void changeEmptiesTheBoxes() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        pick(window, 3, HP);
        pick(window, 1, "HP-36");
        // HP-36 has filled the low-stage boxes 12 to 39 and the pair 60 and 61. HP-24 writes none
        // of these, so whatever was not emptied first would still stand there.
        pick(window, 1, "HP-24");
        QCOMPARE(shownState(window), heatPump24());
    }

    void emptyAirConditioners() {
        UnitEditorFixture f;
        // With no row to list, the three name lists keep the captions they were built with and no
        // boxes are filled.
        f.equipment().deleteRows("aircond");
        QCOMPARE(shownState(f.window()),
                 expectedState({"Manufacture", {}}, {"Outdoor", {}}, {"Indoor", {}}, AC, FuelOff,
                               "Multi-Speed", {}));
    }

    void heatPumpTypeWithoutHeatPumps() {
        UnitEditorFixture f;
        // The Type pick empties the boxes but finds nothing to list, so Type reads Heat Pump above
        // the air conditioner names that were there before.
        f.equipment().deleteRows("heatpumph");
        pick(f.window(), 3, HP);
        QCOMPARE(shownState(f.window()),
                 expectedState({"Alder Air", AcMakers}, {"AC-24", AlderAcOutdoor},
                               {"CO-24", AC24Indoor}, HP, FuelOff, "Multi-Speed", {}));
    }

    // No oil furnace: the lists stay, and the furnace show looks up the maker and model they
    // still name.
    void fuelOilWithoutOilFurnaces() {
        UnitEditorFixture f;
        // The table stores the fuel as Oil while the list calls it Fuel Oil.
        f.furnaces().deleteRows("furn", "type = 'Oil'");
        frmunit& window = f.window();
        pick(window, 3, Furnace);
        pick(window, 4, "Gas");
        // The second model is picked on purpose: a list refilled by the next step would fall back
        // to GF-80, the first item.
        pick(window, 2, "GF-96V");
        pick(window, 4, "Fuel Oil");
        QCOMPARE(shownState(window),
                 furnaceShown(Furnace, AlderAcOutdoor, {"Alder Air", GasMakers},
                              {"GF-96V", AlderGas}, "Fuel Oil", "Variable", GF96V));
    }

    void nullsShowEmpty() {
        UnitEditorFixture f;
        {
            Database e = f.equipment();
            e.execute("INSERT INTO aircond (mfg, ODModel, IDModel, SEER) VALUES "
                      "(NULL, 'X-1', NULL, NULL)");
            // The columns count in steps of five from 2, so 67c70 is capacity point 13, shown in
            // box 41, and 2p70 is power point 0 in box 42. SEER is box 56.
            e.execute("UPDATE heatpumph SET \"67c70\" = NULL, \"2p70\" = NULL, SEER = NULL "
                      "WHERE ODModel = 'HP-24'");
        }
        frmunit& window = f.window();
        // The empty maker sorts first; no outdoor unit matches it, so the other lists keep
        // their captions.
        QCOMPARE(shownState(window),
                 expectedState({"", QStringList{""} + AcMakers}, {"Outdoor", {}}, {"Indoor", {}},
                               AC, FuelOff, "Multi-Speed", {}));
        pick(window, 3, HP);
        Boxes expected = HI24;
        // A box that shows nothing is absent from the expected state, so the three NULL columns
        // are taken out instead of being set to 0.
        expected.removeIf([](const QPair<int, QString>& box) {
            return box.first == 41 || box.first == 42 || box.first == 56;
        });
        QCOMPARE(shownState(window),
                 expectedState({"Alder Air", {"Alder Air"}}, {"HP-24", HpOutdoor},
                               {"HI-24", {"HI-24"}}, HP, FuelOff, "Multi-Speed", expected));
    }

    // A stored text that is no number shows its leading number, and the show goes on.
    void textThatIsNoNumber() {
        UnitEditorFixture f;
        f.equipment().execute("UPDATE heatpumph SET \"2c70\" = 'n/a', \"7c70\" = ' 12 kBtu', "
                              "indoorfanwatts = '380 W' WHERE ODModel = 'HP-24'");
        frmunit& window = f.window();
        pick(window, 3, HP);
        Boxes expected = HI24;
        // Box 0 has no leading number and becomes 0; box 1 skips the blank and stops after 12. The
        // fan watts '380 W' give 380, which HI24 already expects in box 79, so that entry stays.
        for (auto& [box, text] : expected) {
            if (box == 0)
                text = "0";
            else if (box == 1)
                text = "12";
        }
        QCOMPARE(shownState(window),
                 expectedState({"Alder Air", {"Alder Air"}}, {"HP-24", HpOutdoor},
                               {"HI-24", {"HI-24"}}, HP, FuelOff, "Multi-Speed", expected));
        QVERIFY(f.dialogs.prompts().isEmpty());
    }

    // Typed names are only texts: no list runs its cascade until an item is picked.
    void typingRunsNothing() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        // The key goes to the end of the loaded name, giving Alder AirX, which matches no item.
        // Return is pressed too, since leaving the text that way must not count as a pick.
        QTest::keyClicks(window.controls().cmbunit(UnitEditorControls::Maker)->widget()->lineEdit(),
                         "X");
        QTest::keyClick(window.controls().cmbunit(UnitEditorControls::Maker)->widget()->lineEdit(),
                        Qt::Key_Return);
        QCOMPARE(window.controls().cmbunit(UnitEditorControls::Maker)->text(),
                 QStringLiteral("Alder AirX"));
        QCOMPARE(window.controls().fpdseer(UnitBox::Seer)->text(), QStringLiteral("14"));
    }

    void clearFields() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        pick(window, 3, HP);
        // HP-36 is the fullest heat pump of the set, with boxes on both rating tabs, so a tab that
        // ClearFields passed over would show.
        pick(window, 1, "HP-36");
        window.ClearFields();
        for (int box : window.controls().fpdseer.indexes())
            QVERIFY2(window.controls().fpdseer(box)->isEmpty(), qPrintable(QString::number(box)));
        // ClearFields concerns the number boxes only; the names in the lists stay, so a user can
        // enter new figures for the unit named.
        QCOMPARE(window.controls().cmbunit(UnitEditorControls::Outdoor)->text(),
                 QStringLiteral("HP-36"));
    }
};

QTEST_MAIN(TestUnitCascade)
#include "tst_frmunit_cascade.moc"

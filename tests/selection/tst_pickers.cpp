// The outdoor type, maker and model choices (ExistingCase8, 10 and 9) and how they differ from
// the record loader (ExistingCase11).
#include "OutdoorRecords.h"
#include "SelectionFixture.h"
#include "StageExpectation.h"
#include "form/CaptionLabel.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"

#include <QtTest>

using namespace corvalith;

namespace {

// The type texts are written to combo 8. Its neighbours are used by number throughout: 9 holds the
// models, 10 the makers and 11 the coils.
const QString Ac = QStringLiteral("Air Conditioner");
const QString Hp = QStringLiteral("Air to Air Heat Pump");
const QString Closed = QStringLiteral("Ground Loop Geothermal/Closed Loop");
const QString Open = QStringLiteral("Ground Water Geothermal/Open Loop");
const QString Water = QStringLiteral("Water Loop Geothermal");
// Put into a box before a call to tell three outcomes apart: still 7777 means untouched, empty
// means cleared, and another figure means loaded.
const QString Marker = QStringLiteral("7777");

using E = StageExpectation;
using Member = void (SelectionProcedures::*)();
// Each handler's number is that of the combo it answers for, which is why Model is 9 and Maker 10.
// Loader stands apart: it loads the record for the choices shown and leaves the lists alone.
constexpr Member Type = &SelectionProcedures::ExistingCase8;
constexpr Member Model = &SelectionProcedures::ExistingCase9;
constexpr Member Maker = &SelectionProcedures::ExistingCase10;
constexpr Member Loader = &SelectionProcedures::ExistingCase11;

// Runs the handler directly, without an event from the combo, so a scenario decides exactly which
// handlers run and in which order.
void call(SelectionFixture& f, Member member) {
    (f.selection().*member)();
}

void mark(SelectionFixture& f, std::initializer_list<int> boxes) {
    for (int box : boxes)
        f.c().fpdseer(box)->setText(Marker);
}

// The text comes last because clearing and filling a combo can change its current text. It need
// not be one of the items, and some scenarios rely on that.
void setList(SelectionFixture& f, int combo, const QStringList& items, const QString& text) {
    f.c().cmbfuel(combo)->clear();
    f.c().cmbfuel(combo)->addItems(items);
    f.c().cmbfuel(combo)->setText(text);
}

// Builds a row of the ari table in which maker, model, coil and SEER vary. The SEER reaches box 25
// and so tells which row was loaded. The coil maker is a null QVariant, a database NULL and not an
// empty string.
FieldValues airConditioner(const QString& maker, const QString& model, const QString& coil,
                           int seer) {
    return {{"mfg", maker}, {"ODModel", model}, {"IDModel", coil},    {"CAPACITY", "24"},
            {"SEER", seer}, {"EER", "12"},      {"reference", "400"}, {"coilmfg", QVariant()}};
}

// The name becomes the test row's tag and run receives a fresh fixture. A scenario can therefore
// delete or add database rows without cleaning up.
struct Scenario {
    const char* name;
    std::function<void(SelectionFixture&)> run;
};

std::vector<Scenario> typeChoice() {
    return {
        {"makers stored C, A, A, B: A, B, C, and the models of A",
         [](SelectionFixture& f) {
             // The table is emptied first, so the lists can be compared in full with the four rows
             // added here.
             f.run("data1.mdb", QStringLiteral("DELETE FROM ari"));
             f.add("data1.mdb", "ari", airConditioner("C Co.", "C1", "C1c", 15));
             f.add("data1.mdb", "ari", airConditioner("A Co.", "A2", "A2c", 14));
             f.add("data1.mdb", "ari", airConditioner("A Co.", "A1", "A1c", 13));
             f.add("data1.mdb", "ari", airConditioner("B Co.", "B1", "B1c", 16));
             // The number after the type is the data source: 8 goes with the ARI tables in
             // data1.mdb, 9 with MFG Data and 12 with the manual tables.
             f.show(Ac, 8, "old");
             call(f, Type);
             // Makers come sorted and without duplicates, and the first is taken. Its models are
             // then sorted in turn, so A1 with SEER 13 is loaded although A2 was stored before it.
             QCOMPARE(f.items(10), (QStringList{"A Co.", "B Co.", "C Co."}));
             QCOMPARE(f.text(10), QStringLiteral("A Co."));
             QCOMPARE(f.items(9), (QStringList{"A1", "A2"}));
             QCOMPARE(f.text(9), QStringLiteral("A1"));
             QCOMPARE(f.items(11), QStringList{"A1c"});
             QCOMPARE(f.box(25), QStringLiteral("13"));
         }},
        {"closed loop with MFG Data: the manual makers, and every coil listed",
         [](SelectionFixture& f) {
             f.show(Closed, 9);
             call(f, Type);
             QCOMPARE(f.items(10), QStringList{"Sample Manual Co."});
             QCOMPARE(f.items(9), (QStringList{"MAN-GEO36", "MAN-HP30"}));
             // The record has no coil name, which gives a list of one empty entry and not an empty
             // list.
             QCOMPARE(f.items(11), QStringList{""});
             QCOMPARE(f.box(40), QStringLiteral("26.5"));
             QVERIFY(f.calls.copToggles.isEmpty());
         }},
        {"open loop from an empty geodata: empty lists, AveragehpGeoOpen and vbthp click run",
         [](SelectionFixture& f) {
             f.run("data1.mdb", QStringLiteral("DELETE FROM geodata"));
             f.show(Open, 8);
             // Old entries are planted in the three lists, so their absence afterwards shows that
             // the choice emptied them.
             setList(f, 10, {"Old Co."}, "Old Co.");
             setList(f, 9, {"Old model"}, "Old model");
             setList(f, 11, {"Old coil"}, "Old coil");
             call(f, Type);
             for (int combo : {10, 9, 11}) {
                 QCOMPARE(f.items(combo), QStringList());
                 QCOMPARE(f.text(combo), QString());
             }
             // The open-loop rule copies the empty 17 F boxes into every row.
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity),
                      QStringList(14, QString()));
             // copToggles collects the indexes passed to the vbthp click. The caption "50" below
             // confirms that the click also did its work on the form.
             QCOMPARE(f.calls.copToggles, QList<int>{1});
             QCOMPARE(f.c().Label15(CaptionLabel::HighAt17)->text(), QStringLiteral("50"));
         }},
        {"Air Conditioner from a source without makers keeps the maker list",
         [](SelectionFixture& f) {
             f.run("equipdata.mdb", QStringLiteral("DELETE FROM aircond"));
             f.show(Ac, 9);
             // Here the lists must survive, the opposite of the open loop above: without makers
             // the choice ends before it touches the lists or loads a record.
             setList(f, 10, {"X Co.", "Y Co."}, "Y Co.");
             setList(f, 9, {"Y1"}, "Y1");
             mark(f, {25});
             call(f, Type);
             QCOMPARE(f.items(10), (QStringList{"X Co.", "Y Co."}));
             QCOMPARE(f.text(10), QStringLiteral("Y Co."));
             QCOMPARE(f.items(9), QStringList{"Y1"});
             QCOMPARE(f.box(25), Marker);
         }},
        {"two-stage ARI heat pump: the second stage is dropped, the maker choice brings it in",
         [](SelectionFixture& f) {
             FieldValues unit = records::ariHeatPump("SAAA-36", "SAAA-C", "", true);
             // The first field is the maker. "Sample AAA" sorts ahead of the sample makers, so the
             // type choice picks this two-stage unit by itself.
             unit[0].second = QStringLiteral("Sample AAA");
             f.add("data1.mdb", "arihp", unit);
             f.show(Hp, 8);
             call(f, Type);
             QCOMPARE(f.text(10), QStringLiteral("Sample AAA"));
             // These are the Low tab's boxes. Their emptiness, the unavailable Low table and the
             // pressed Low toggle together mean that the unit counts as single-stage.
             for (int box : {31, 35, 37, 39, 26, 45})
                 QCOMPARE(f.box(box), QString());
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowCapacity), notAvailable());
             QVERIFY(f.pressed(0));
             QVERIFY(!f.pressed(1));
             QCOMPARE(f.calls.copToggles, QList<int>{1});

             // The same unit through its maker: now the second stage is read, the Low toggle is
             // released, and the kW is worked out from the record's COP.
             call(f, Maker);
             QCOMPARE(f.box(31), QStringLiteral("15"));
             QCOMPARE(f.box(45), QStringLiteral("4.1"));
             QCOMPARE(f.box(37), perKw(15, 2.8));
             QVERIFY(!f.pressed(0));
             // Table rows are 5 F apart: row 11 is 17 F and row 17 is 47 F, so the two ratings of
             // the stage stand there unchanged.
             QCOMPARE(f.tables(SystemSlot::Existing).lowCapacity[11], QStringLiteral("15"));
             QCOMPARE(f.tables(SystemSlot::Existing).lowCapacity[17], QStringLiteral("24"));
         }},
        {"closed loop with a second stage: both toggles released, both stages built",
         [](SelectionFixture& f) {
             f.show(Closed, 8);
             call(f, Type);
             // The type choice drops the second stage of an ARI heat pump or water loop, but for a
             // closed loop it keeps it.
             QCOMPARE(f.text(10), QStringLiteral("Sample Earth Energy"));
             QCOMPARE(f.items(9), (QStringList{"EEV-036", "EEX-024", "EEX-030"}));
             QCOMPARE(f.items(11), (QStringList{"EEA-036", "EEA-036H"}));
             QCOMPARE(f.box(31), QStringLiteral("19.9"));
             QCOMPARE(f.box(26), QStringLiteral("4.4"));
             QVERIFY(!f.pressed(0) && !f.pressed(1));
             // Row 14 is 32 F, three steps of 5 F above row 11, and matches the caption "32" of a
             // closed loop. Its rating stands there unchanged.
             QCOMPARE(f.tables(SystemSlot::Existing).lowCapacity[14], QStringLiteral("19.9"));
             QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[14], QStringLiteral("25.8"));
         }},
        {"a pressed High toggle ends released: kW from the record's COP",
         [](SelectionFixture& f) {
             struct Unit {
                 QString type;
                 double capacity, cop;
             };
             for (const Unit& u :
                  {Unit{Hp, 14.2, 2.4}, Unit{Water, 42, 5}, Unit{Closed, 25.8, 3.9}}) {
                 // Pressed again in each pass, because the choice before it has released the
                 // toggle.
                 f.c().vbthp(1)->setPressed(true);
                 f.show(u.type, 8);
                 call(f, Type);
                 QVERIFY2(!f.pressed(1), qPrintable(u.type));
                 // Box 43 is the High kW at 17 F, hidden while the toggle is released. It has to
                 // agree with the record's COP all the same, so a later click shows the right
                 // figure.
                 QCOMPARE(f.box(43), perKw(u.capacity, u.cop));
             }
         }},
        {"manual unit without IDModel: one empty coil entry, Averagehp, no vbthp click",
         [](SelectionFixture& f) {
             // "Sample A Manual" sorts before "Sample Manual Co.", which makes this unit the one
             // the type choice takes. LO and HI are the two outdoor temperatures and not two
             // stages: LO_CAP and LO_COP fill the 17 F row of the High tab.
             f.add("manualdata.mdb", "arihp",
                   {{"mfg", "Sample A Manual"},
                    {"ODModel", "MAN-NULL"},
                    {"IDModel", QVariant()},
                    {"SEER", 15},
                    {"EER", 12},
                    {"LO_CAP", 20},
                    {"HI_CAP", 32},
                    {"LO_COP", 2.5},
                    {"HI_COP", 3.5}});
             // Both types find their manual units in the same arihp table, so one added row serves
             // both passes.
             for (const QString& type : {Hp, Closed}) {
                 f.show(type, 12, "x", "x", "x");
                 call(f, Type);
                 QCOMPARE(f.text(11), QString());
                 QCOMPARE(f.items(11), QStringList{""});
                 QCOMPARE(f.box(43), perKw(20, 2.5));
                 // The closed loop also gets its rating in row 11, that of 17 F. A manual unit is
                 // built by the air-source rule, whereas an ARI closed loop has its rating in row
                 // 14.
                 QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[11], QStringLiteral("20"));
             }
             QVERIFY(f.calls.copToggles.isEmpty());
         }},
        {"water loop of a stored system: its rows run, the second stage dropped",
         [](SelectionFixture& f) {
             f.show(Water, 8);
             QCOMPARE(f.text(8), Water);
             call(f, Type);
             QCOMPARE(f.text(10), QStringLiteral("Sample Earth Energy"));
             QCOMPARE(f.text(11), QStringLiteral("EEA-036"));
             QCOMPARE(f.box(40), QStringLiteral("42"));
             QCOMPARE(f.box(46), QStringLiteral("5"));
             // Only the first stage arrives: the Low box is empty, its toggle stays pressed and
             // its power table is unavailable.
             QCOMPARE(f.box(31), QString());
             QVERIFY(f.pressed(0) && !f.pressed(1));
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowPower), notAvailable());
         }},
    };
}

std::vector<Scenario> makerAndModelChoice() {
    return {
        {"type None: only the clearing",
         [](SelectionFixture& f) {
             f.show(QStringLiteral("None"), 8, "Sample Air Co.");
             setList(f, 9, {"M1", "M2"}, "M2");
             setList(f, 11, {"C1"}, "C1");
             // Box 40 starts with a figure, so finding it empty shows that the clearing ran
             // although type None has nothing to load.
             f.c().fpdseer(SeerBox::HighCapacity17)->setText(QStringLiteral("3"));
             for (Member member : {Maker, Model}) {
                 call(f, member);
                 QCOMPARE(f.items(9), (QStringList{"M1", "M2"}));
                 QCOMPARE(f.text(9), QStringLiteral("M2"));
                 QCOMPARE(f.items(11), QStringList{"C1"});
                 QCOMPARE(f.box(40), QString());
                 QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity), notAvailable());
                 QVERIFY(f.pressed(0));
             }
         }},
        {"a maker without models keeps the model list; nothing found with the old model",
         [](SelectionFixture& f) {
             f.show(Ac, 8, "Sample Nobody");
             // The shown model belongs to a different maker. The maker choice keeps it but looks
             // it up under "Sample Nobody", finds no record and leaves box 25 as marked.
             setList(f, 9, {"SAC15-36", "M2"}, "SAC15-36");
             setList(f, 11, {"C1"}, "C1");
             mark(f, {25});
             call(f, Maker);
             QCOMPARE(f.items(9), (QStringList{"SAC15-36", "M2"}));
             QCOMPARE(f.text(9), QStringLiteral("SAC15-36"));
             QCOMPARE(f.items(11), QStringList{"C1"});
             QCOMPARE(f.box(25), Marker);
         }},
        {"coils stored B, A, C: A, B, C listed and A loaded, also with C shown",
         [](SelectionFixture& f) {
             // Each coil has its own SEER: B 15, A 14, C 16. Box 25 then tells whether the coil
             // was taken by stored order, by what was shown or by sorting.
             f.add("data1.mdb", "ari", airConditioner("Sample Air Co.", "SAC-BAC", "B", 15));
             f.add("data1.mdb", "ari", airConditioner("Sample Air Co.", "SAC-BAC", "A", 14));
             f.add("data1.mdb", "ari", airConditioner("Sample Air Co.", "SAC-BAC", "C", 16));
             f.show(Ac, 8, "Sample Air Co.", "SAC-BAC", "C");
             call(f, Model);
             QCOMPARE(f.items(11), (QStringList{"A", "B", "C"}));
             // The coil shown before the call, C, is not kept: the model choice takes the first of
             // the refilled list.
             QCOMPARE(f.text(11), QStringLiteral("A"));
             QCOMPARE(f.box(25), QStringLiteral("14"));
             // The sample model of three coils, through its maker.
             call(f, Maker);
             QCOMPARE(f.text(9), QStringLiteral("SAC-BAC"));
             // SAC-BAC sorts ahead of the maker's other models, so it has to go before the maker
             // choice can reach SAC14-24.
             f.run("data1.mdb", QStringLiteral("DELETE FROM ari WHERE ODModel = 'SAC-BAC'"));
             call(f, Maker);
             QCOMPARE(f.text(9), QStringLiteral("SAC14-24"));
             QCOMPARE(f.items(11), (QStringList{"KC-24A", "KC-24B", "SCA-24"}));
         }},
        {"manual heat pump: no coil list, EER empty, the first stage built, no vbthp click",
         [](SelectionFixture& f) {
             f.show(Hp, 12, "Sample Manual Co.", "MAN-HP30", "x");
             setList(f, 11, {"a", "b"}, "b");
             call(f, Model);
             // The list is empty here, without even the one empty entry the type choice gives for
             // a manual unit.
             QCOMPARE(f.items(11), QStringList());
             QCOMPARE(f.text(11), QString());
             QCOMPARE(f.box(2), QString());
             // Row 11 is 17 F and holds the unit's low-temperature capacity. The Low table stays
             // unavailable, as the manual record describes one stage.
             QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[11], QStringLiteral("18.2"));
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowCapacity), notAvailable());
             QVERIFY(f.calls.copToggles.isEmpty());
         }},
        {"MFG heat pump without heatpumpl row: single stage, the record's points",
         [](SelectionFixture& f) {
             f.show(Hp, 9, "Sample Climate Works", "CWH-M24");
             call(f, Model);
             for (int box : {31, 35, 37, 39})
                 QCOMPARE(f.box(box), QString());
             // Without a heatpumpl row there is no second stage, and both toggles remain pressed.
             QVERIFY(f.pressed(0) && f.pressed(1));
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowCapacity), notAvailable());
             // The table has to equal the rating points of the heatpumph record itself, not a line
             // drawn through two of them. The coil named here is the one the model choice must
             // have found by itself.
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity),
                      ratingPointsOf(f, "equipdata.mdb", "heatpumph", "CWH-M24", "CWA-M24", 'c'));
             QVERIFY(f.calls.copToggles.isEmpty());
         }},
        {"ARI heat pump with the High toggle pressed: kW from the record's COP",
         [](SelectionFixture& f) {
             f.c().vbthp(1)->setPressed(true);
             f.show(Hp, 8, "Sample Air Co.");
             call(f, Maker);
             QCOMPARE(f.text(9), QStringLiteral("SHP14-24"));
             QVERIFY(!f.pressed(0) && !f.pressed(1));
             // Capacities and COPs are the record's own figures, and the two kW boxes are derived
             // from them. The same map is then used to work out the expected tables.
             const QMap<int, QString> boxes{
                 {40, "14.2"}, {42, "23.4"},           {46, "2.4"},
                 {47, "3.7"},  {43, perKw(14.2, 2.4)}, {44, perKw(23.4, 3.7)}};
             for (auto it = boxes.begin(); it != boxes.end(); ++it)
                 QCOMPARE(f.box(it.key()), it.value());
             // The High stage is built by Averagehp from these boxes, and the Low stage is
             // unavailable because the record has no second one.
             compareTables(f, SystemSlot::Existing, E::built(engine::Averagehp, E::NotAvailable),
                           boxes, false, false);
             QCOMPARE(f.calls.copToggles, QList<int>{1});
         }},
        {"closed loop with COPGLHP2 0 or empty: no second stage",
         [](SelectionFixture& f) {
             // The second capacity is 20 in both passes, so it is the missing or zero COP that
             // rules out the second stage.
             for (const char* cop2 : {"0", ""}) {
                 const QString model = QStringLiteral("SGC-") + QLatin1String(cop2);
                 f.add("data1.mdb", "geodata",
                       records::geothermal("Sample Geo Systems", model, "",
                                           {{"COPGLHP2", cop2}, {"HcapGLHP2", "20"}}));
                 f.show(Closed, 8, "Sample Geo Systems", model);
                 // Boxes 51 and 52 are the Low tab's geothermal boxes. The marker shows that they
                 // are emptied and not just left empty from the start.
                 mark(f, {51, 52});
                 call(f, Model);
                 for (int box : {31, 35, 37, 39, 26, 45, 51, 52})
                     QVERIFY2(f.box(box).isEmpty(), qPrintable(QString::number(box)));
                 QCOMPARE(f.box(40), QStringLiteral("30"));
             }
         }},
        {"water loop through the model: the water-loop figures, then the loader's",
         [](SelectionFixture& f) {
             // Ground loop and water loop get different figures in each column, so box 40 tells
             // which pair was read: 36 comes from HcapWLHP and 30 would come from HcapGLHP.
             f.add("data1.mdb", "geodata",
                   records::geothermal("Sample Geo Systems", "SWL-030", "SWL-C",
                                       {{"COPGLHP", "4"},
                                        {"HcapGLHP", "30"},
                                        {"COPGLHP2", "5"},
                                        {"HcapGLHP2", "20"},
                                        {"COPWLHP", "5.2"},
                                        {"HcapWLHP", "36"},
                                        {"COPWLHP2", "5.5"},
                                        {"HcapWLHP2", "24"}}));
             f.show(Water, 8, "Sample Geo Systems", "SWL-030");
             call(f, Model);
             QCOMPARE(f.box(40), QStringLiteral("36"));
             QCOMPARE(f.box(46), QStringLiteral("5.2"));
             call(f, Loader);
             // The loader's 21.9 and 3.4 are none of the figures set above: for the same record
             // and type it reads other columns than the model choice.
             QCOMPARE(f.box(40), QStringLiteral("21.9"));
             QCOMPARE(f.box(46), QStringLiteral("3.4"));
         }},
        {"model click: the first coil listed and taken, the loader loads the same coil",
         [](SelectionFixture& f) {
             // The second coil is shown on purpose. The model choice replaces it with the first,
             // and the loader then follows what is shown, so both end with the same unit.
             f.show(Hp, 8, "Sample Air Co.", "SHP15-36", "SHA-36");
             call(f, Model);
             QCOMPARE(f.items(11), (QStringList{"KH-36A", "SHA-36"}));
             QCOMPARE(f.text(11), QStringLiteral("KH-36A"));
             call(f, Loader);
             QCOMPARE(f.text(11), QStringLiteral("KH-36A"));
             QCOMPARE(f.box(25), QStringLiteral("15.5"));
             QCOMPARE(f.box(40), QStringLiteral("21.2"));
             QCOMPARE(f.items(11), (QStringList{"KH-36A", "SHA-36"}));
         }},
    };
}

// Each line of the two tables of differences: the maker and model choices against the loader
// (first part), the type choice against the maker choice (last two).
std::vector<Scenario> differences() {
    return {
        {"coil list: refilled by the model choice, untouched by the loader",
         [](SelectionFixture& f) {
             f.show(Ac, 8, "Sample Air Co.", "SAC14-24", "KC-24B");
             // The shown coil is not in the list, which makes the two behaviours visible: the
             // loader takes KC-24B from the text, with SEER 14.6, while the model choice refills
             // the list and moves to KC-24A, with 14.5.
             setList(f, 11, {"kept"}, "KC-24B");
             call(f, Loader);
             QCOMPARE(f.items(11), QStringList{"kept"});
             QCOMPARE(f.box(25), QStringLiteral("14.6"));
             call(f, Model);
             QCOMPARE(f.items(11), (QStringList{"KC-24A", "KC-24B", "SCA-24"}));
             QCOMPARE(f.box(25), QStringLiteral("14.5"));
         }},
        {"model list: refilled by the maker choice, left by the model choice",
         [](SelectionFixture& f) {
             f.show(Ac, 8, "Sample Climate Works", "CWX16-30");
             // A one-item list that does not match the maker's models shows whether a handler
             // refilled it.
             setList(f, 9, {"kept"}, "CWX16-30");
             call(f, Model);
             QCOMPARE(f.items(9), QStringList{"kept"});
             call(f, Maker);
             QCOMPARE(f.items(9), (QStringList{"CWX13-18", "CWX14-60P", "CWX16-30"}));
         }},
        {"current system: left by the choices, set from the options by the loader",
         [](SelectionFixture& f) {
             f.c().optsys(SystemOption::SystemII)->setValue(true);
             f.show(Closed, 8, "Sample Geo Systems", "SGV-048", "SGA-048");
             for (Member member : {Model, Maker}) {
                 // Set again in each pass, against the selected System II. The choices must work
                 // in the existing system's tables and leave the value alone, code 4 and column 0.
                 f.s().currentSystem = SystemSlot::Existing;
                 call(f, member);
                 QCOMPARE(f.s().currentSystem.code(), 4);
                 QCOMPARE(f.s().currentSystem.column(), 0);
                 QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[14], QStringLiteral("35.33"));
             }
             call(f, Loader);
             // The loader asks the options instead, and so switches to System II with code 2.
             QCOMPARE(f.s().currentSystem.code(), 2);
         }},
        {"JobLoadInProgress: read by the loader only",
         [](SelectionFixture& f) {
             // The guard lives until the end of the scenario, so both handlers run while a job
             // counts as loading. The model choice ignores that, while the loader clears the box
             // and loads nothing into it.
             const ProgramWrite untilCascade(f.s(), ProgramWrite::Reason::JobLoadUntilCascade);
             f.show(Hp, 12, "Sample Manual Co.", "MAN-HP30", "");
             call(f, Model);
             QCOMPARE(f.box(40), QStringLiteral("18.2"));
             call(f, Loader);
             QCOMPARE(f.box(40), QString());
         }},
        {"vbthp click 1: after the ARI/MFG heat-pump rows of the choices, never by the loader",
         [](SelectionFixture& f) {
             for (const QString& type : {Hp, Closed, Open, Water}) {
                 f.show(type, 8);
                 call(f, Type);
                 call(f, Loader);
                 call(f, Maker);
                 call(f, Model);
             }
             // Four types with three choices each make twelve clicks of index 1. The loader runs
             // among them, so a click from it would make the list longer.
             QCOMPARE(f.calls.copToggles, QList<int>(12, 1));
         }},
        {"ARI heat pump with rating points: Averagehp in the choices, the points in the loader",
         [](SelectionFixture& f) {
             f.show(Hp, 8, "Sample Air Co.", "SHP14-24", "SHA-24");
             // The record's own points are not quite the straight line through 17 and 47 F.
             call(f, Model);
             QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[11], QStringLiteral("14.2"));
             // From 14.2 at 17 F to 23.4 at 47 F the line rises 9.2 in six steps of 5 F. At 2 F it
             // is 14.2 - 3 x 9.2 / 6 = 9.6, and row 21, 67 F, lies 13 steps higher: 29.5333. The
             // loader's 29.53 is the record's own point.
             QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[21],
                      numbers::plainText(9.6 + 13 * 9.2 / 6));
             call(f, Loader);
             QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[21], QStringLiteral("29.53"));
         }},
        {"manual rows: the choices empty the EER and keep the HSPF, the loader the reverse",
         [](SelectionFixture& f) {
             f.show(Closed, 12, "Sample Manual Co.", "MAN-GEO36", "");
             // Box 28 holds the HSPF and box 2 the EER. The marker shows that the choice passes
             // over the HSPF, while the loader empties it and fills the EER with 17.5.
             mark(f, {28});
             call(f, Model);
             QCOMPARE(f.box(2), QString());
             QCOMPARE(f.box(28), Marker);
             call(f, Loader);
             QCOMPARE(f.box(2), QStringLiteral("17.5"));
             QCOMPARE(f.box(28), QString());
         }},
        {"Air Conditioner from Manual: EER left by the choices (SEER x 0.875), emptied by the "
         "loader",
         [](SelectionFixture& f) {
             f.show(Ac, 12, "Sample Manual Co.", "MAN-AC24", "MAN-C24");
             call(f, Model);
             // A SEER of 13 gives 13 x 0.875 = 11.375.
             QCOMPARE(f.box(2), QStringLiteral("11.375"));
             call(f, Loader);
             QCOMPARE(f.box(2), QString());
         }},
        {"Air Conditioner from MFG Data: no fan letter in box 1 from either",
         [](SelectionFixture& f) {
             f.show(Ac, 9, "Sample Air Co.", "SAC-M24", "SCA-M24");
             for (Member member : {Model, Loader}) {
                 // Marked before each call, since the first handler has already emptied the box.
                 mark(f, {1});
                 call(f, member);
                 QCOMPARE(f.box(1), QString());
             }
         }},
        {"ARI heat pump without record: the choices still build and click, the loader stops",
         [](SelectionFixture& f) {
             f.show(Hp, 8, "Sample Air Co.", "NO-MODEL", "NO-COIL");
             call(f, Model);
             // Without a record the boxes are empty, and the choice still builds from them, which
             // gives 0 in each of the 14 rows. The loader leaves the table unavailable instead.
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity),
                      QStringList(14, QStringLiteral("0")));
             QCOMPARE(f.calls.copToggles, QList<int>{1});
             call(f, Loader);
             QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity), notAvailable());
             // Still the one click from the model choice: the loader added none.
             QCOMPARE(f.calls.copToggles, QList<int>{1});
         }},
        {"MFG heat pump: the HSPF left by the model choice, filled by the maker choice",
         [](SelectionFixture& f) {
             f.show(Hp, 9, "Sample Climate Works", "CWH-M36V");
             mark(f, {28});
             call(f, Model);
             // The same unit is loaded by both handlers, but only the maker choice brings in its
             // HSPF, 8.6. After a model choice the box can therefore still show the previous
             // unit's figure.
             QCOMPARE(f.box(28), Marker);
             call(f, Maker);
             QCOMPARE(f.box(28), QStringLiteral("8.6"));
         }},
        {"type choice drops the ARI second stage the maker choice keeps (heat pump, water loop)",
         [](SelectionFixture& f) {
             // Both added makers begin with "Sample AAA" so that they sort first and the type
             // choice takes them without help. Each unit has a second stage, with a capacity of 15
             // for the heat pump and 20 for the water loop.
             f.add("data1.mdb", "geodata",
                   records::geothermal("Sample AAA Geo", "SWL-2S", "C",
                                       {{"COPWLHP2", "5"}, {"HcapWLHP2", "20"}}));
             FieldValues unit = records::ariHeatPump("SAAA-36", "SAAA-C", "", true);
             unit[0].second = QStringLiteral("Sample AAA");
             f.add("data1.mdb", "arihp", unit);
             for (const QString& type : {Hp, Water}) {
                 f.show(type, 8);
                 call(f, Type);
                 QCOMPARE(f.box(31), QString());
                 QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowCapacity), notAvailable());
                 QVERIFY(f.pressed(0) && !f.pressed(1));
                 call(f, Maker);
                 QCOMPARE(f.box(31), type == Hp ? QStringLiteral("15") : QStringLiteral("20"));
                 QVERIFY(!f.pressed(0) && !f.pressed(1));
                 // Row 11 repeats the Low capacity box for both types, so the stage is built into
                 // the table and not just shown.
                 QCOMPARE(f.tables(SystemSlot::Existing).lowCapacity[11], f.box(31));
             }
         }},
        {"manual rows: the type choice lists the coil, the maker choice lists none",
         [](SelectionFixture& f) {
             f.show(Hp, 12, "Sample Manual Co.");
             call(f, Type);
             // One empty entry and an empty list look alike in the form, but the type choice gives
             // the first and the maker choice the second for the same manual unit.
             QCOMPARE(f.items(11), QStringList{""});
             call(f, Maker);
             QCOMPARE(f.items(11), QStringList());
         }},
    };
}

// The rows carry an index and not the scenario itself, so an int column is enough and
// std::function need not be known to Qt's meta-type system.
void addRows(const std::vector<Scenario>& scenarios) {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(scenarios.size()); ++i)
        QTest::newRow(scenarios[i].name) << i;
}

// Builds the fixture anew for each row. If it did not load, QVERIFY returns before the scenario
// can use it.
void runScenario(const std::vector<Scenario>& scenarios, int index) {
    SelectionFixture f;
    QVERIFY(f.loaded);
    scenarios[index].run(f);
}

} // namespace

class TestPickers : public QObject {
    Q_OBJECT
private slots:
    // The leading :: is needed: inside the class the plain name means the slot, which hides the
    // function of the same name that returns the scenarios.
    void typeChoice_data() { addRows(::typeChoice()); }
    void typeChoice() {
        QFETCH(int, index);
        // The list is built again here, apart from the one that gave the row names. The index
        // stays valid because the function returns its scenarios in a fixed order.
        runScenario(::typeChoice(), index);
    }
    void makerAndModelChoice_data() { addRows(::makerAndModelChoice()); }
    void makerAndModelChoice() {
        QFETCH(int, index);
        runScenario(::makerAndModelChoice(), index);
    }
    void differences_data() { addRows(::differences()); }
    void differences() {
        QFETCH(int, index);
        runScenario(::differences(), index);
    }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"

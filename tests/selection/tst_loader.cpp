// The outdoor record loader (ExistingCase11): one case per row of type and source.
#include "OutdoorRecords.h"
#include "SelectionFixture.h"
#include "StageExpectation.h"
#include "form/FuelCombo.h"
#include "form/ProgramWrite.h"
#include "form/SystemOption.h"

#include <QtTest>
#include <optional>

using namespace corvalith;

namespace {

const QString Ac = QStringLiteral("Air Conditioner");
const QString Hp = QStringLiteral("Air to Air Heat Pump");
const QString Closed = QStringLiteral("Ground Loop Geothermal/Closed Loop");
const QString Open = QStringLiteral("Ground Water Geothermal/Open Loop");
const QString Water = QStringLiteral("Water Loop Geothermal");
// A value no row expects, so a box from OtherBoxes that still holds it after the call was left
// alone, while an empty one was cleared.
const QString Untouched = QStringLiteral("7777");

// The boxes every case looks at; the heat-pump rating boxes are emptied by every call, the
// others keep what they held unless the row writes them.
const int HeatPumpRatingBoxes[] = {31, 35, 37, 39, 26, 45, 40, 42, 43, 44, 46, 47};
const int OtherBoxes[] = {25, 2, 1, 4, 28, 49, 50, 51, 52};

// A database row that a case puts into the fixture before the loader runs. The file and table
// names are bare pointers, so they have to be string literals or otherwise outlive the case.
struct AddedRecord {
    const char* file;
    const char* table;
    FieldValues fields;
};

// One row of the data table. The rows below fill it by position, so a new field belongs at the end
// with a default value; put in between, it would shift the values of each row that follows.
struct LoaderCase {
    const char* name;
    QString type;
    // The row names give the meaning of the codes used here: 8 is ARI/MFG Data, 9 is MFG Data and
    // 12 is Manual.
    int source;
    QString maker, model, coil;
    // A missing key means two different things: a heat-pump rating box must end up empty, while
    // any other box must still hold Untouched. A box outside the rating group that the loader
    // clears therefore has to be listed with "".
    QMap<int, QString> boxes; // what the row leaves, the rest as above
    StageExpectation tables;
    // The coil text expected after the call. It differs from coil where the loader writes back the
    // record's own value, as the manual heat-pump row shows by going from "ANY COIL" to "".
    QString coilText;
    // Expected state of vbthp(1); lowPressed is that of vbthp(0). Both buttons start unpressed, so
    // a true here can only come from the call.
    bool highPressed;
    bool lowPressed;
    std::vector<AddedRecord> added = {};
    // Nonzero runs the call under a JobLoadUntilCascade write, as while a job is being opened.
    int jobLoad = 0;
};

// The builder expected for the air-to-air and water loop rows and for the manual closed loop rows.
// Closed and open loop rows from source 8 name a builder of their own.
const Builder Straight = engine::Averagehp;

// Builds the whole table afresh on each call. rows_data() and rows() call it separately and share
// nothing but an index, so the order of the rows must come out the same every time.
std::vector<LoaderCase> cases() {
    using E = StageExpectation;
    std::vector<LoaderCase> c;
    c.push_back({"Air Conditioner from MFG Data: the fan letter stays out of box 1",
                 Ac,
                 9,
                 "Sample Air Co.",
                 "SAC-M24",
                 "SCA-M24",
                 {{25, "14"}, {2, "11.8"}, {1, ""}},
                 {},
                 "SCA-M24",
                 true,
                 true});
    c.push_back({"Air Conditioner from ARI/MFG Data",
                 Ac,
                 8,
                 "Sample Air Co.",
                 "SAC14-24",
                 "KC-24A",
                 {{25, "14.5"}, {2, "12"}, {1, "23600"}, {4, "200108"}},
                 {},
                 "KC-24A",
                 true,
                 true});
    c.push_back({"Air Conditioner from Manual",
                 Ac,
                 12,
                 "Sample Manual Co.",
                 "MAN-AC24",
                 "MAN-C24",
                 {{25, "13"}, {2, ""}, {1, "24000"}},
                 {},
                 "MAN-C24",
                 true,
                 true});
    // The coil matches no record. The boxes outside the rating group keep their text and the coil
    // stays as typed, but the rating boxes must still be emptied, since that does not depend on
    // finding a record.
    c.push_back({"Air Conditioner without record",
                 Ac,
                 8,
                 "Sample Air Co.",
                 "SAC14-24",
                 "NO-COIL",
                 {},
                 {},
                 "NO-COIL",
                 true,
                 true});

    // High-stage figures from the manufacturer's record. Capacities (40, 42) and power (43, 44)
    // are taken as stored, and the ratios in 46 and 47 are derived from them. The manual rows work
    // the other way round: there 46 and 47 are stored and the power is derived.
    const QMap<int, QString> mfgHigh{{40, "23.2"},
                                     {42, "36.4"},
                                     {43, "2.52"},
                                     {44, "2.67"},
                                     {46, perKw(23.2, 2.52)},
                                     {47, perKw(36.4, 2.67)},
                                     {25, "18"},
                                     {2, "13.2"},
                                     {1, ""},
                                     {28, "9.6"}};
    QMap<int, QString> twoStage = mfgHigh;
    // The low stage uses boxes of its own, none of which is in mfgHigh, so the insert adds to the
    // high-stage figures without replacing any. The pairs match the high stage: 31 and 35 for
    // capacity, 37 and 39 for power, 26 and 45 for the ratios.
    twoStage.insert({{31, "15.8"},
                     {35, "25.2"},
                     {37, "1.6"},
                     {39, "1.72"},
                     {26, perKw(15.8, 1.6)},
                     {45, perKw(25.2, 1.72)}});
    c.push_back(
        {"Air to Air Heat Pump from MFG Data with a low stage", Hp, 9, "Sample Climate Works",
         "CWH-M36V", "CWA-M36V", twoStage,
         E::ratingPoints("equipdata.mdb", "heatpumph", "CWH-M36V", "CWA-M36V", E::RatingPoints),
         "CWA-M36V", true, true});
    // With no low-stage row, boxes 31, 35, 37, 39, 26 and 45 are left out of the map and so must
    // be empty, and the low-stage tables are expected as not available.
    c.push_back(
        {"Air to Air Heat Pump from MFG Data without heatpumpl row",
         Hp,
         9,
         "Sample Climate Works",
         "CWH-M24",
         "CWA-M24",
         {{40, "14.6"},
          {42, "23.8"},
          {43, "1.71"},
          {44, "1.84"},
          {46, perKw(14.6, 1.71)},
          {47, perKw(23.8, 1.84)},
          {25, "15"},
          {2, "12"},
          {1, ""},
          {28, "8.6"}},
         E::ratingPoints("equipdata.mdb", "heatpumph", "CWH-M24", "CWA-M24", E::NotAvailable),
         "CWA-M24",
         true,
         true});
    {
        FieldValues cop30{{"mfg", "Sample Climate Works"},
                          {"ODModel", "CWH-C30"},
                          {"IDModel", "CWA-C30"},
                          {"SEER", 16},
                          {"EER", "12"},
                          {"fan", "m"},
                          {"indoorfanwatts", "350"},
                          {"hspf", "9"}};
        // The boxes expected below fit points that rise in steps of 2 and 0.05 from 24 and 2.35:
        // three steps up gives 30 and 2.5, nine steps up gives 42 and 2.8.
        records::ratingPoints(cop30, 24, 2, 2.35, 0.05);
        // Box 46 is spelled out here instead of going through perKw, so the conversion itself is
        // pinned down: 30 / 2.5 = 12, and 12 / 3.413 = 3.51596835628479, where 3.413 is thousands
        // of Btu/h per kW. The text carries 15 significant digits, so a change in number
        // formatting fails this row too.
        c.push_back({"COP 46 from 30 and 2.5",
                     Hp,
                     9,
                     "Sample Climate Works",
                     "CWH-C30",
                     "CWA-C30",
                     {{40, "30"},
                      {42, "42"},
                      {43, "2.5"},
                      {44, "2.8"},
                      {46, "3.51596835628479"},
                      {47, perKw(42, 2.8)},
                      {25, "16"},
                      {2, "12"},
                      {1, ""},
                      {28, "9"}},
                     E::ratingPoints("equipdata.mdb", "heatpumph", "CWH-C30", "CWA-C30"),
                     "CWA-C30",
                     true,
                     true,
                     {{"equipdata.mdb", "heatpumph", cop30}}});
    }

    // With a value in 2c70 the power in 43 and 44 comes from the record and the ratios are worked
    // out, and the high-stage tables take the record's points. The two rows after this one show
    // the opposite: ratios as stored, power worked out, tables from Averagehp.
    c.push_back(
        {"Air to Air Heat Pump from ARI/MFG Data, 2c70 22.5: the record's points",
         Hp,
         8,
         "Sample Air Co.",
         "SHP-PB",
         "SHA-PB",
         {{25, "16"},
          {2, "12.8"},
          {28, "9.1"},
          {1, "30000"},
          {4, "300100"},
          {40, "28.5"},
          {42, "40.5"},
          {43, "2.15"},
          {44, "2.45"},
          {46, perKw(28.5, 2.15)},
          {47, perKw(40.5, 2.45)}},
         E::ratingPoints("data1.mdb", "arihp", "SHP-PB", "SHA-PB", E::NotAvailable),
         "SHA-PB",
         false,
         false,
         {{"data1.mdb", "arihp", records::ariHeatPump("SHP-PB", "SHA-PB", "22.5", false)}}});
    const QMap<int, QString> ariTwoStage{
        {25, "16"},           {2, "12.8"},         {28, "9.1"}, {1, "30000"}, {4, "300100"},
        {46, "2.5"},          {47, "3.8"},         {40, "22"},  {42, "35"},   {43, perKw(22, 2.5)},
        {44, perKw(35, 3.8)}, {31, "15"},          {35, "24"},  {26, "2.8"},  {45, "4.1"},
        {37, perKw(15, 2.8)}, {39, perKw(24, 4.1)}};
    // Zero and empty must both lead to the Averagehp branch. The text also becomes part of the
    // model name, giving "SHP-2S0" and "SHP-2S".
    for (const char* cap2 : {"0", ""}) {
        const QString model = QStringLiteral("SHP-2S") + QLatin1String(cap2);
        // The test looks at the first character, not at the number: "0" starts with the character
        // '0', which is true, while "" starts with the terminating NUL, which is false.
        c.push_back({*cap2 ? "Air to Air Heat Pump from ARI/MFG Data, 2c70 0: Averagehp"
                           : "Air to Air Heat Pump from ARI/MFG Data, 2c70 empty: Averagehp",
                     Hp,
                     8,
                     "Sample Air Co.",
                     model,
                     "SHA-2S",
                     ariTwoStage,
                     E::built(Straight),
                     "SHA-2S",
                     false,
                     false,
                     {{"data1.mdb", "arihp",
                       records::ariHeatPump(model, "SHA-2S", QString::fromLatin1(cap2), true)}}});
    }
    c.push_back({"Air to Air Heat Pump from ARI/MFG Data without record",
                 Hp,
                 8,
                 "Sample Air Co.",
                 "NO-MODEL",
                 "NO-COIL",
                 {},
                 {},
                 "NO-COIL",
                 true,
                 true});

    // Box 2 is not touched: the SEER's own event gives it SEER x 0.875.
    c.push_back({"Air to Air Heat Pump from Manual: matched without the coil",
                 Hp,
                 12,
                 "Sample Manual Co.",
                 "MAN-HP30",
                 "ANY COIL",
                 {{25, "14"},
                  {28, ""},
                  {1, "30000"},
                  {2, "12.25"},
                  {46, "2.4"},
                  {47, "3.6"},
                  {40, "18.2"},
                  {42, "29.4"},
                  {43, perKw(18.2, 2.4)},
                  {44, perKw(29.4, 3.6)}},
                 E::built(Straight, E::NotAvailable),
                 "",
                 false,
                 true});
    // Shared by the three manual geothermal rows, because closed loop from source 12, closed loop
    // from source 9 and water loop from source 12 must all load the same record with the same
    // result. Box 25 is "0" here, whereas the geothermal rows from source 8 expect it empty.
    const QMap<int, QString> manualGeo{
        {25, "0"},   {28, ""},     {2, "17.5"},  {1, "36000"},           {46, "3.8"},
        {47, "4.4"}, {40, "26.5"}, {42, "32.5"}, {43, perKw(26.5, 3.8)}, {44, perKw(32.5, 4.4)}};
    c.push_back({"Closed loop from Manual", Closed, 12, "Sample Manual Co.", "MAN-GEO36", "",
                 manualGeo, E::built(Straight, E::NotAvailable), "", false, true});
    c.push_back({"Closed loop with MFG Data takes its manual row", Closed, 9, "Sample Manual Co.",
                 "MAN-GEO36", "", manualGeo, E::built(Straight, E::NotAvailable), "", false, true});
    c.push_back({"Water loop from Manual", Water, 12, "Sample Manual Co.", "MAN-GEO36", "",
                 manualGeo, E::built(Straight, E::NotAvailable), "", false, true});

    // A ground-loop record has one capacity and one ratio per stage, so each is written to both
    // boxes of its pair: 35.33 goes to 40 and 42, and 27.33 to 31 and 35. Boxes 49 to 52 repeat
    // the same four figures: high capacity and ratio, then low capacity and ratio.
    c.push_back({"Closed loop from ARI/MFG Data, two stages",
                 Closed,
                 8,
                 "Sample Geo Systems",
                 "SGV-048",
                 "SGA-048",
                 {{25, ""},
                  {28, ""},
                  {2, "17.8"},
                  {1, "45330"},
                  {46, "3.8"},
                  {47, "3.8"},
                  {40, "35.33"},
                  {42, "35.33"},
                  {49, "35.33"},
                  {50, "3.8"},
                  {26, "4.2"},
                  {45, "4.2"},
                  {31, "27.33"},
                  {35, "27.33"},
                  {51, "27.33"},
                  {52, "4.2"},
                  {4, "200121"},
                  {37, perKw(27.33, 4.2)},
                  {39, perKw(27.33, 4.2)},
                  {43, perKw(35.33, 3.8)},
                  {44, perKw(35.33, 3.8)}},
                 E::built(engine::AveragehpGeoClosed),
                 "SGA-048",
                 false,
                 false});
    // A COPGLHP2 of 0.005 counts as no second stage, even though the record holds 20 in HcapGLHP2.
    // Boxes 51 and 52 have to be listed as "" because they are outside the rating group and would
    // otherwise be expected to keep Untouched; the low-stage rating boxes are empty by default.
    c.push_back({"Closed loop from ARI/MFG Data with COPGLHP2 0.005: single stage",
                 Closed,
                 8,
                 "Sample Geo Systems",
                 "SGC-005",
                 "",
                 {{25, ""},
                  {28, ""},
                  {2, "15"},
                  {1, "28000"},
                  {46, "3.9"},
                  {47, "3.9"},
                  {40, "31"},
                  {42, "31"},
                  {49, "31"},
                  {50, "3.9"},
                  {51, ""},
                  {52, ""},
                  {4, "300001"},
                  {43, perKw(31, 3.9)},
                  {44, perKw(31, 3.9)}},
                 E::built(engine::AveragehpGeoClosed, E::NotAvailable),
                 "",
                 false,
                 false,
                 {{"data1.mdb", "geodata",
                   records::geothermal("Sample Geo Systems", "SGC-005", "",
                                       {{"COPGLHP", "3.9"},
                                        {"HcapGLHP", "31"},
                                        {"COPGLHP2", "0.005"},
                                        {"HcapGLHP2", "20"}})}}});
    c.push_back({"Open loop from ARI/MFG Data, two stages, written as stored",
                 Open,
                 8,
                 "Sample Earth Energy",
                 "EEV-036",
                 "EEA-036",
                 {{25, ""},
                  {28, ""},
                  {2, "26.5"},
                  {1, "37800"},
                  {46, "4.6"},
                  {47, "4.6"},
                  {40, "31.6"},
                  {42, "31.6"},
                  {49, "31.6"},
                  {50, "4.6"},
                  {26, "5.1"},
                  {45, "5.1"},
                  {31, "24.1"},
                  {35, "24.1"},
                  {51, "24.1"},
                  {52, "5.1"},
                  {4, "200123"},
                  {37, perKw(24.1, 5.1)},
                  {39, perKw(24.1, 5.1)},
                  {43, perKw(31.6, 4.6)},
                  {44, perKw(31.6, 4.6)}},
                 E::built(engine::AveragehpGeoOpen),
                 "EEA-036",
                 false,
                 false});
    // The first box of each pair holds a reduced ground-loop figure: 4 x 0.85 = 3.4 in 46, 30 x
    // 0.73 = 21.9 in 40, 5 x 0.88 = 4.4 in 26 and 20 x 0.78 = 15.6 in 31. The second box is
    // unreduced: 47 and 42 take the COPWLHP and HcapWLHP values, while 45 and 35 take the
    // second-stage ground-loop values. Boxes 49 to 52 are not listed, so a water loop must leave
    // them alone.
    c.push_back({"Water loop from ARI/MFG Data: ground-loop figures derated",
                 Water,
                 8,
                 "Sample Geo Systems",
                 "SWL-030",
                 "SWL-C",
                 {{25, ""},
                  {28, ""},
                  {2, "15"},
                  {1, "28000"},
                  {46, "3.4"},
                  {47, "5.2"},
                  {40, "21.9"},
                  {42, "36"},
                  {26, "4.4"},
                  {45, "5"},
                  {31, "15.6"},
                  {35, "20"},
                  {4, "300001"},
                  {37, perKw(15.6, 4.4)},
                  {39, perKw(20, 5)},
                  {43, perKw(21.9, 3.4)},
                  {44, perKw(36, 5.2)}},
                 E::built(Straight),
                 "SWL-C",
                 false,
                 false,
                 {{"data1.mdb", "geodata",
                   records::geothermal("Sample Geo Systems", "SWL-030", "SWL-C",
                                       {{"COPGLHP", "4"},
                                        {"HcapGLHP", "30"},
                                        {"COPGLHP2", "5"},
                                        {"HcapGLHP2", "20"},
                                        {"COPWLHP", "5.2"},
                                        {"HcapWLHP", "36"}})}}});

    c.push_back({"Job being opened, Air Conditioner from Manual: nothing is read",
                 Ac,
                 12,
                 "Sample Manual Co.",
                 "MAN-AC24",
                 "KEEP",
                 {},
                 {},
                 "KEEP",
                 true,
                 true,
                 {},
                 1});
    // The record is not read, so the coil and the boxes outside the rating group stay as they
    // were. The rating boxes are emptied all the same and the tables are still built, which is
    // what sets this row apart from the air conditioner above.
    c.push_back({"Job being opened, manual heat pump: Averagehp on the emptied boxes",
                 Hp,
                 12,
                 "Sample Manual Co.",
                 "MAN-HP30",
                 "KEEP",
                 {},
                 E::built(Straight, E::NotAvailable),
                 "KEEP",
                 false,
                 true,
                 {},
                 1});
    // A type that loads nothing, even with a source, maker and model filled in. Only the emptying
    // of the rating boxes remains.
    c.push_back({"Type None",
                 QStringLiteral("None"),
                 8,
                 "Sample Air Co.",
                 "SAC14-24",
                 "KEEP",
                 {},
                 {},
                 "KEEP",
                 true,
                 true});
    return c;
}

} // namespace

// Qt Test runs each private slot as a test and pairs rows_data() with rows() by name. Because the
// class is declared in a .cpp file, the moc output has to be included at the end of that file.
class TestLoader : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void shownSystemTakesTheTables();
    void blowerWattsOfTheRecord();
    void coilWithoutValue();
};

void TestLoader::rows_data() {
    QTest::addColumn<int>("index");
    const auto all = cases();
    // Only the index goes into the Qt data table, which spares LoaderCase from being registered as
    // a metatype; the name is what a failure report shows.
    for (int i = 0; i < int(all.size()); ++i)
        QTest::newRow(all[i].name) << i;
}

// Runs one case: add its records, show the selection, put known values into the boxes, buttons and
// tables, call the loader once, then compare everything it may have changed.
void TestLoader::rows() {
    QFETCH(int, index);
    // This has to be a copy. The vector returned by cases() is destroyed at the end of the
    // statement, so a reference to its element would dangle.
    const LoaderCase k = cases()[index];
    SelectionFixture f;
    QVERIFY(f.loaded);
    for (const AddedRecord& r : k.added)
        f.add(r.file, r.table, r.fields);
    auto& c = f.c();
    f.show(k.type, k.source, k.maker, k.model, k.coil);
    // The starting values are set after show(), so nothing that showing the selection writes into
    // these boxes can reach the comparison.
    for (int box : OtherBoxes)
        c.fpdseer(box)->setText(Untouched);
    // Any text that is not empty will do: a rating box the case does not list must come out empty,
    // which proves something only if it was filled before.
    for (int box : HeatPumpRatingBoxes)
        c.fpdseer(box)->setText(QStringLiteral("5"));
    c.vbthp(0)->setPressed(false);
    c.vbthp(1)->setPressed(false);
    // A recognisable old content, so that a table rewritten by the call can be told from one that
    // was left alone.
    f.tables(SystemSlot::Existing).highCapacity.cells.fill(QStringLiteral("old"));
    // Declared outside the if so that the write scope, once opened, lasts through the call and the
    // comparisons. It is destroyed before the fixture whose state it was given, because locals are
    // destroyed in reverse order.
    std::optional<ProgramWrite> untilCascade;
    if (k.jobLoad)
        untilCascade.emplace(f.s(), ProgramWrite::Reason::JobLoadUntilCascade);

    f.selection().ExistingCase11();

    for (int box : HeatPumpRatingBoxes)
        QVERIFY2(f.box(box) == k.boxes.value(box),
                 qPrintable(QStringLiteral("box %1: %2").arg(box).arg(f.box(box))));
    // Here the fallback is Untouched rather than empty, so a stray write to a box the case does
    // not list fails the row and the message names the box.
    for (int box : OtherBoxes)
        QVERIFY2(f.box(box) == k.boxes.value(box, Untouched),
                 qPrintable(QStringLiteral("box %1: %2").arg(box).arg(f.box(box))));
    QCOMPARE(f.text(11), k.coilText);
    QCOMPARE(f.pressed(1), k.highPressed);
    QCOMPARE(f.pressed(0), k.lowPressed);
    compareTables(f, SystemSlot::Existing, k.tables, k.boxes, k.highPressed, k.lowPressed);
    // The fixture's default selection is the existing system, which has code 4 but column 0, so
    // code and column are checked separately.
    QCOMPARE(f.s().currentSystem.code(), 4);
    QCOMPARE(f.s().currentSystem.column(), 0);
    QVERIFY_ANSWERED(f.world.dialogs());
}

// The code current at the call gets ClearHPvar's "NA"; the unit goes into the shown system's
// column, which becomes current.
void TestLoader::shownSystemTakesTheTables() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.c().optsys(SystemOption::SystemII)->setValue(true);
    // Set after the option, so that the current system and the shown one differ at the call
    // whatever choosing the option does to it.
    f.s().currentSystem = SystemSlot::Existing;
    f.tables(SystemSlot::Existing).highCapacity.cells.fill(QStringLiteral("old"));
    f.show(Closed, 8, "Sample Geo Systems", "SGV-048", "SGA-048");
    f.selection().ExistingCase11();
    QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity), notAvailable());
    QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowPower), notAvailable());
    QCOMPARE(f.s().currentSystem.code(), 2);
    QCOMPARE(f.s().currentSystem.column(), 2);
    // The same record as in the two-stage closed loop row, so the expected cells are its flat
    // capacities: 35.33 for the high stage and 27.33 for the low one.
    QCOMPARE(f.tables(SystemSlot::SystemII).highCapacity[14], QStringLiteral("35.33"));
    QCOMPARE(f.tables(SystemSlot::SystemII).lowCapacity[14], QStringLiteral("27.33"));
}

// "Use ARI/MFG Cont. Fan Watts" takes the manufacturer record's indoor fan watts.
void TestLoader::blowerWattsOfTheRecord() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.c().chkari(0)->setValue(1);
    f.show(Ac, 9, "Sample Air Co.", "SAC-M24", "SCA-M24");
    // A leftover entry that must not survive the load: afterwards one of the two texts checked
    // holds the record's watts and the other is empty.
    f.c().cmbfuel(FuelCombo::CoolingEcmWatts)->setText(QStringLiteral("999"));
    f.selection().ExistingCase11();
    QCOMPARE(f.text(24), QStringLiteral("410"));
    QCOMPARE(f.text(21), QString());

    // The same fixture is used again on purpose. The 410 that the air conditioner left in text 24
    // must be gone once the heat pump has put its own watts into text 21.
    f.show(Hp, 9, "Sample Climate Works", "CWH-M36V", "CWA-M36V");
    f.selection().ExistingCase11();
    QCOMPARE(f.text(21), QStringLiteral("300"));
    QCOMPARE(f.text(24), QString());
}

// A record without IDModel is found again by the empty coil text its load leaves, also after
// a model pick.
void TestLoader::coilWithoutValue() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The invalid QVariant stands for a database NULL, which is not the same as an empty string
    // when a coil is matched.
    f.add("manualdata.mdb", "arihp",
          {{"mfg", "Sample Manual Co."},
           {"ODModel", "MAN-GEO-NULL"},
           {"IDModel", QVariant()},
           {"SEER", 0},
           {"EER", 15},
           {"LO_CAP", 20},
           {"HI_CAP", 30},
           {"LO_COP", 3.5},
           {"HI_COP", 4.2}});
    f.show(Closed, 12, "Sample Manual Co.", "MAN-GEO-NULL", "stale");
    // The first load goes through the model pick, with a coil text that does not belong to the
    // record. It must still find the record and replace "stale" with an empty text, which the
    // second load then searches by.
    f.selection().ExistingCase9();
    QCOMPARE(f.text(11), QString());
    QCOMPARE(f.box(40), QStringLiteral("20"));
    f.selection().ExistingCase11();
    // Box 40 already held 20 before this call, but the call empties the rating boxes first, so
    // finding 20 again shows that the record was matched a second time.
    QCOMPARE(f.box(40), QStringLiteral("20"));
    QCOMPARE(f.box(47), QStringLiteral("4.2"));
    QCOMPARE(f.box(2), QStringLiteral("15"));
}

QTEST_MAIN(TestLoader)
#include "tst_loader.moc"

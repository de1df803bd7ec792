/*
 * Presses the buttons that store defaults (correction factors, the default job, fan flags and
 * motor data) and checks both sides of the result: the rows in the database files, read afresh,
 * and the boxes and grid of the window. Tests of a missing row delete it behind the window's back
 * and expect an error message instead of a new row. A file is changed before load() when the
 * window must be built from the change, and after it when only the store command should meet it.
 * Expected dialogs are scripted before the click.
 */
#include "BodyFixture.h"
#include "form/CostBox.h"
#include "form/FanCheck.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/SeerBox.h"

#include "data/DataFolderDatabases.h"
#include "mainwindow/CommandActions.h"

#include <QtTest>

using namespace corvalith;

namespace {
// The tests fill in 3021, the number shown when a command finds no row to change, either because
// the table is empty or because no grid row is chosen.
const QString ErrorText =
    QStringLiteral("Error # %1 - Please report Error number if problem continues.");

// Opens the file anew on each call, so the result is what was stored and not something that the
// window still holds. There is no sort order, so it suits the tables that keep a single row.
Row firstRowOf(BodyFixture& f, const QString& file, const QString& table) {
    return DataFolderDatabases(f.world.dataFolder())
        .open(file, Database::Mode::ReadOnly)
        .firstRow(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
}

// The ECM table as "cfm/50static/25static" in the table's order.
QStringList ecmTable(BodyFixture& f) {
    QStringList rows;
    // SQLite normally gives a new row the highest rowid plus one, so in this order an added motor
    // comes last whatever its CFM.
    for (const Row& row : DataFolderDatabases(f.world.dataFolder())
                              .open(QStringLiteral("motor.mdb"), Database::Mode::ReadOnly)
                              .rows(QStringLiteral("SELECT * FROM \"ecm\" ORDER BY rowid")))
        rows << row.text(QStringLiteral("cfm")) + QLatin1Char('/') +
                    row.text(QStringLiteral("50static")) + QLatin1Char('/') +
                    row.text(QStringLiteral("25static"));
    return rows;
}

// The ECM grid's data rows in the same form; the hidden record number must name the row.
QStringList ecmGrid(BodyFixture& f) {
    // Data starts at row 1 because row 0 holds the headings. Column 3, the record number, is not
    // part of the text; tests that depend on it read it themselves.
    Grid* grid = f.c().vsfdata(1);
    QStringList rows;
    for (int row = 1; row < grid->rows(); ++row)
        rows << grid->text(row, 0) + QLatin1Char('/') + grid->text(row, 1) + QLatin1Char('/') +
                    grid->text(row, 2);
    return rows;
}

// Returns the grid row, which is one more than the position in SampleEcm: "800" is item 4 and row
// 5. An unknown CFM gives -1, which as a chosen row means none.
int gridRowOf(BodyFixture& f, const QString& cfm) {
    Grid* grid = f.c().vsfdata(1);
    for (int row = 1; row < grid->rows(); ++row)
        if (grid->text(row, 0) == cfm)
            return row;
    return -1;
}

// The nine flags of table fan in the order arihp ... manac.
QString fanFlags(BodyFixture& f) {
    // Joining the flags lets one comparison cover all nine and shows by position which one is
    // wrong.
    const Row fan = firstRowOf(f, QStringLiteral("motor.mdb"), QStringLiteral("fan"));
    QStringList flags;
    for (const char* field :
         {"arihp", "ariac", "gamafurn", "mfgfurn", "mfghp", "mfgac", "manfurn", "manhp", "manac"})
        flags << fan.text(QString::fromLatin1(field));
    return flags.join(QLatin1Char(','));
}

// Same order as the row texts: CFM, watts at half an inch, watts at a quarter inch. Texts are
// returned instead of values so that an empty box differs from 0.
QStringList ecmBoxes(BodyFixture& f) {
    return {f.c().fpdseer(SeerBox::EcmCfm)->text(),
            f.c().fpdseer(SeerBox::EcmWattsHalfInch)->text(),
            f.c().fpdseer(SeerBox::EcmWattsQuarterInch)->text()};
}

// Fills the boxes as typing would; nothing is stored until one of the ECM buttons is clicked.
void setEcmBoxes(BodyFixture& f, double cfm, double at50, double at25) {
    f.c().fpdseer(SeerBox::EcmCfm)->setValue(cfm);
    f.c().fpdseer(SeerBox::EcmWattsHalfInch)->setValue(at50);
    f.c().fpdseer(SeerBox::EcmWattsQuarterInch)->setValue(at25);
}

// The contents of the ecm table in the sample data, with the CFM rising. Tests work out positions
// from this list, so it has to follow the sample data when that changes.
const QStringList SampleEcm = {"400/90/45",    "500/115/55",   "600/140/65",   "700/170/80",
                               "800/200/95",   "1000/270/125", "1200/350/160", "1400/440/200",
                               "1600/540/245", "2000/780/350"};
} // namespace

// The tests change stored data and yet expect the sample contents at their start, so each one
// depends on its fixture providing a fresh data folder.
class ActionsDefaultsTest : public QObject {
    Q_OBJECT
private slots:
    void correctionFactorsStoredAndTakenByTheJob_data();
    void correctionFactorsStoredAndTakenByTheJob();
    void correctionFactorsWithoutRowStoreNothing();
    void defaultJobStored();
    void defaultJobInCelsiusAndOtherUnits();
    void defaultJobWithoutRowShowsError();
    void fanFlagsAndConventionalMotorStored();
    void missingMotorRowShowsErrorAndStoresNothing();
    void ecmAddKeepsTableOrder();
    void ecmDuplicateCfmRefused_data();
    void ecmDuplicateCfmRefused();
    void ecmUpdateRewritesTheChosenRow();
    void ecmDeleteShowsFirstRowAfterwards();
    void ecmDeleteLastRowEmptiesBoxes();
    void ecmCommandsWithoutChosenRow_data();
    void ecmCommandsWithoutChosenRow();
    void ecmPickCopiesRowIntoBoxes();
};

void ActionsDefaultsTest::correctionFactorsStoredAndTakenByTheJob_data() {
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<double>("storedLoss");
    QTest::addColumn<double>("storedGain");
    QTest::newRow("0.77 and 1.05") << "0.77"
                                   << "1.05" << 0.77 << 1.05;
    // An empty box reads as no number: 0 is stored.
    QTest::newRow("empty loss") << ""
                                << "0.9" << 0.0 << 0.9;
}

void ActionsDefaultsTest::correctionFactorsStoredAndTakenByTheJob() {
    QFETCH(QString, loss);
    QFETCH(QString, gain);
    QFETCH(double, storedLoss);
    QFETCH(double, storedGain);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // Set to 0 first, so that the 1.0 checked after the save must have come from the command.
    f.s().BinCostFactor = 0;
    c.ActiveBar1->clickTool(QStringLiteral("mnucfactor"));
    // isVisibleTo asks whether the panel would show if the body did, so the body itself need not
    // be on screen.
    QVERIFY(c.Frame16->isVisibleTo(&f.body()));
    // Entered as text, since a number could not express the empty box of the second row.
    c.fpdopt(OptBox::DefaultHeatLossCfactor)->setText(loss);
    c.fpdopt(OptBox::DefaultHeatGainCfactor)->setText(gain);
    c.vbtopt(OptButton::SaveCfactorDefault)->click();

    const Row row = firstRowOf(f, QStringLiteral("default.mdb"), QStringLiteral("settings"));
    QCOMPARE(row.value(QStringLiteral("cfactor")).toDouble(), storedLoss);
    QCOMPARE(row.value(QStringLiteral("cgfactor")).toDouble(), storedGain);
    // One click serves two places: the stored defaults and the factors of the job now open. An
    // emptied box reaches the job as 0 as well.
    QCOMPARE(c.fpdopt(OptBox::HeatLossCfactor)->value(), storedLoss);
    QCOMPARE(c.fpdopt(OptBox::HeatGainCfactor)->value(), storedGain);
    QCOMPARE(f.s().BinCostFactor, 1.0);
    QVERIFY(c.Frame16->isVisibleTo(&f.body())); // the panel stays open
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    c.vbtopt(OptButton::CloseCfactorDefault)->click();
    QVERIFY(!c.Frame16->isVisibleTo(&f.body()));
}

void ActionsDefaultsTest::correctionFactorsWithoutRowStoreNothing() {
    BodyFixture f;
    QVERIFY(f.load());
    // Deleted after the load, so the window has started normally and only the save meets the empty
    // table.
    f.execute(QStringLiteral("default.mdb"), QStringLiteral("DELETE FROM settings"));
    // Differs from the job's factor of 1.0, so a copy made in spite of the error would be noticed
    // below.
    f.c().fpdopt(OptBox::DefaultHeatLossCfactor)->setValue(0.77);
    f.world.dialogs().expectMessage(ErrorText.arg(3021));
    f.c().vbtopt(OptButton::SaveCfactorDefault)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    // The job's own factor is not touched when the defaults could not be stored.
    QCOMPARE(f.c().fpdopt(OptBox::HeatLossCfactor)->value(), 1.0);
}

void ActionsDefaultsTest::defaultJobStored() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // The state has to come first, because the list of cities follows from it.
    c.cmbbindata(1)->setListIndex(c.cmbbindata(1)->items().indexOf(QStringLiteral("TX")));
    c.cmbbindata(0)->setListIndex(0);
    // Read back from the box, so the test does not depend on which city the data lists first.
    const QString city = c.cmbbindata(0)->text();
    // From here on nearly every box gets a different value, so two columns stored the wrong way
    // round would not match the table below.
    c.fpdopt(OptBox::CoolingDesign)->setValue(99);
    c.fpdopt(OptBox::HeatingDesign)->setValue(28);
    c.fpccost(CostBox::SummerElectric)->setValue(0.15);
    c.fpccost(CostBox::WinterElectric)->setValue(0.11);
    c.fpccost(CostBox::HeatPumpElectric)->setValue(0.09);
    c.fpccost(CostBox::NaturalGas)->setValue(1.25);
    c.fpccost(CostBox::Propane)->setValue(2.5);
    c.fpccost(CostBox::FuelOil)->setValue(3.75);
    c.fpdopt(OptBox::ElectricBtu)->setValue(3412);
    c.fpdopt(OptBox::GasBtu)->setValue(100001);
    c.fpdopt(OptBox::PropaneBtu)->setValue(91600);
    c.fpdopt(OptBox::OilBtu)->setValue(138500);
    c.chkari(0)->setValue(1);
    c.fpdopt(OptBox::StartCooling)->setValue(72);
    c.fpdopt(OptBox::StartHeating)->setValue(62);
    // The design loads are not part of the default job.
    c.fpdopt(OptBox::HeatLoss)->setValue(48000);
    c.fpdopt(OptBox::HeatGain)->setValue(30000);
    c.vbtopt(OptButton::SetAsDefault)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    const Row row = firstRowOf(f, QStringLiteral("default.mdb"), QStringLiteral("location"));
    // Column names with the texts expected in them. Loss and gain stay empty although both boxes
    // were filled above, and the factor is the 1 that the load left.
    const std::pair<const char*, QString> expected[] = {
        {"state", "TX"},      {"city", city},       {"outclg", "99"},  {"outhtg", "28"},
        {"summerkw", "0.15"}, {"winterkw", "0.11"}, {"hpkw", "0.09"},  {"natgas", "1.25"},
        {"lpgas", "2.5"},     {"oil", "3.75"},      {"watts", "3412"}, {"therm", "100001"},
        {"lpgal", "91600"},   {"oilgal", "138500"}, {"arimfg", "1"},   {"startAC", "72"},
        {"stophtg", "62"},    {"tempunit", "0"},    {"gasunit", "0"},  {"liquidunit", "0"},
        {"loss", ""},         {"gain", ""},         {"cfactor", "1"},  {"jobnumber", ""}};
    // The loop names the column in its failure message; a plain comparison would give only the two
    // texts.
    for (const auto& [field, value] : expected)
        QVERIFY2(row.text(QString::fromLatin1(field)) == value,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(field),
                                                         row.text(QString::fromLatin1(field)))));
    // Still a single row: the command rewrites the default job and does not add another.
    QCOMPARE(DataFolderDatabases(f.world.dataFolder())
                 .open(QStringLiteral("default.mdb"), Database::Mode::ReadOnly)
                 .rows(QStringLiteral("SELECT * FROM location"))
                 .size(),
             std::size_t(1));
}

void ActionsDefaultsTest::defaultJobInCelsiusAndOtherUnits() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // Switched before the temperatures are entered, so that -20 and 30.6 are taken as Celsius.
    c.optTemp(1)->setValue(true);
    c.fpdopt(OptBox::HeatingDesign)->setValue(-20);
    c.fpdopt(OptBox::CoolingDesign)->setValue(30.6);
    c.optGas(1)->setValue(true);
    c.optLiquid(1)->setValue(true);
    c.vbtopt(OptButton::SetAsDefault)->click();
    Row row = firstRowOf(f, QStringLiteral("default.mdb"), QStringLiteral("location"));
    // Stored in Fahrenheit whatever the display: -20 × 1.8 + 32 = -4.
    QCOMPARE(row.text(QStringLiteral("outhtg")), QStringLiteral("-4"));
    // 30.6 × 1.8 + 32 = 87.08, which is stored as the whole number 87.
    QCOMPARE(row.text(QStringLiteral("outclg")), QStringLiteral("87"));
    QCOMPARE(row.text(QStringLiteral("tempunit")), QStringLiteral("1"));
    QCOMPARE(row.text(QStringLiteral("gasunit")), QStringLiteral("1"));
    QCOMPARE(row.text(QStringLiteral("liquidunit")), QStringLiteral("1"));

    c.optGas(2)->setValue(true);
    c.vbtopt(OptButton::SetAsDefault)->click();
    // The row read earlier is a copy of the file's state at that time, so it has to be fetched
    // again after the second save.
    row = firstRowOf(f, QStringLiteral("default.mdb"), QStringLiteral("location"));
    QCOMPARE(row.text(QStringLiteral("gasunit")), QStringLiteral("2"));
}

void ActionsDefaultsTest::defaultJobWithoutRowShowsError() {
    BodyFixture f;
    QVERIFY(f.load());
    // The load still finds its default job; the row disappears only before the save, which then
    // has nothing to rewrite.
    f.execute(QStringLiteral("default.mdb"), QStringLiteral("DELETE FROM location"));
    f.world.dialogs().expectMessage(ErrorText.arg(3021));
    f.c().vbtopt(OptButton::SetAsDefault)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
}

void ActionsDefaultsTest::fanFlagsAndConventionalMotorStored() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // Unchanged, the flags are rewritten with the states the load gave the boxes.
    f.execute(QStringLiteral("motor.mdb"),
              QStringLiteral("UPDATE fan SET arihp = 7, ariac = 7, gamafurn = 7, mfgfurn = 7, "
                             "mfghp = 7, mfgac = 7, manfurn = 7, manhp = 7, manac = 7"));
    // The file now holds 7 in every flag, so a column that the save skipped would still show it.
    c.vbtopt(OptButton::SaveMotorDefaults)->click();
    QCOMPARE(fanFlags(f), QStringLiteral("1,0,1,1,1,0,1,1,0"));

    // These three are the first, fourth and ninth flags in the order of fanFlags, so exactly those
    // positions change in the text below.
    c.chkfan(FanCheck::AriHeatPump)->setValue(0);
    c.chkfan(FanCheck::MfgFurnace)->setValue(0);
    c.chkfan(FanCheck::ManualAirConditioner)->setValue(1);
    c.vbtopt(OptButton::SaveMotorDefaults)->click();
    QCOMPARE(fanFlags(f), QStringLiteral("0,0,1,0,1,0,1,1,1"));

    c.fpdseer(SeerBox::MotorVolts)->setValue(230);
    c.fpdseer(SeerBox::MotorEfficiency)->setValue(0.65);
    c.fpdseer(SeerBox::MotorPowerFactor)->setValue(0.9);
    // The conventional motor has its own button and table, apart from the fan flags.
    c.vbtopt(OptButton::SaveConventionalMotor)->click();
    const Row conv = firstRowOf(f, QStringLiteral("motor.mdb"), QStringLiteral("conv"));
    QCOMPARE(conv.text(QStringLiteral("volts")), QStringLiteral("230"));
    QCOMPARE(conv.text(QStringLiteral("eff")), QStringLiteral("0.65"));
    QCOMPARE(conv.text(QStringLiteral("Pf")), QStringLiteral("0.9"));
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    c.ActiveBar1->clickTool(QStringLiteral("mnumotor"));
    QVERIFY(c.Frame6->isVisibleTo(&f.body()));
    // The close button only hides the panel; storing was done by the two save buttons before it
    // was opened.
    c.vbtopt(OptButton::CloseMotorDefaults)->click();
    QVERIFY(!c.Frame6->isVisibleTo(&f.body()));
}

void ActionsDefaultsTest::missingMotorRowShowsErrorAndStoresNothing() {
    BodyFixture f;
    QVERIFY(f.load());
    f.execute(QStringLiteral("motor.mdb"), QStringLiteral("DELETE FROM conv"));
    f.execute(QStringLiteral("motor.mdb"), QStringLiteral("DELETE FROM fan"));
    // Two messages for two clicks: each button reports its own missing row, and the first error
    // does not stop the second command.
    f.world.dialogs().expectMessage(ErrorText.arg(3021)).expectMessage(ErrorText.arg(3021));
    f.c().vbtopt(OptButton::SaveConventionalMotor)->click();
    f.c().vbtopt(OptButton::SaveMotorDefaults)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    auto db = DataFolderDatabases(f.world.dataFolder())
                  .open(QStringLiteral("motor.mdb"), Database::Mode::ReadOnly);
    // Neither command makes up for the missing row by inserting one.
    QVERIFY(db.rows(QStringLiteral("SELECT * FROM conv")).empty());
    QVERIFY(db.rows(QStringLiteral("SELECT * FROM fan")).empty());
}

void ActionsDefaultsTest::ecmAddKeepsTableOrder() {
    BodyFixture f;
    QVERIFY(f.load());
    // Confirms the starting point, so that a difference found later belongs to the command and not
    // to the sample data.
    QCOMPARE(ecmGrid(f), SampleEcm);
    // 900 falls between 800 and 1000, so a sorted table or grid would put it in the middle and not
    // at the end.
    setEcmBoxes(f, 900, 420, 180);
    f.c().vbtopt(OptButton::AddEcmMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    const QStringList expected = SampleEcm + QStringList{"900/420/180"};
    QCOMPARE(ecmTable(f), expected);
    // No sort: the new row is where the table returns it, after 2000.
    QCOMPARE(ecmGrid(f), expected);
    // The hidden column carries each row's record number.
    const Row added = DataFolderDatabases(f.world.dataFolder())
                          .open(QStringLiteral("motor.mdb"), Database::Mode::ReadOnly)
                          .firstRow(QStringLiteral("SELECT rec FROM ecm WHERE cfm = 900"));
    // Row 0 is the heading and the ten sample motors fill rows 1 to 10, so the new one is row 11.
    // Its record number is what a later update or delete needs to find it.
    QCOMPARE(f.c().vsfdata(1)->text(11, 3), added.text(0));
}

void ActionsDefaultsTest::ecmDuplicateCfmRefused_data() {
    QTest::addColumn<int>("command");
    // The numbers are the indexes of the command buttons that the test clicks.
    QTest::newRow("add") << 21;
    QTest::newRow("update") << 23;
}

void ActionsDefaultsTest::ecmDuplicateCfmRefused() {
    QFETCH(int, command);
    BodyFixture f;
    QVERIFY(f.load());
    // The chosen row is 800 while the CFM typed is 1000, so for an update the clash is with
    // another row and not with the chosen one.
    f.c().vsfdata(1)->setRow(gridRowOf(f, QStringLiteral("800")));
    // Watts that no sample row has, so a write in spite of the refusal would show in the table.
    setEcmBoxes(f, 1000, 1, 2);
    f.world.dialogs().expectMessage(QStringLiteral("Duplicate CFM entered!"));
    f.c().vbtopt(command)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(ecmTable(f), SampleEcm);
    QCOMPARE(ecmGrid(f), SampleEcm);
}

void ActionsDefaultsTest::ecmUpdateRewritesTheChosenRow() {
    BodyFixture f;
    QVERIFY(f.load());
    const int row = gridRowOf(f, QStringLiteral("800"));
    // Remembered before the update, because the record number is the only thing that identifies
    // the row once its CFM has changed.
    const QString rec = f.c().vsfdata(1)->text(row, 3);
    f.c().vsfdata(1)->setRow(row);
    setEcmBoxes(f, 850, 210, 100);
    f.c().vbtopt(OptButton::UpdateEcmMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QStringList expected = SampleEcm;
    // Grid rows count from 1 below the heading and list items from 0: row 5 is item 4.
    expected[row - 1] = QStringLiteral("850/210/100");
    QCOMPARE(ecmTable(f), expected);
    QCOMPARE(ecmGrid(f), expected);
    // The same record number in the same place: the row was rewritten where it stood, not deleted
    // and added again.
    QCOMPARE(f.c().vsfdata(1)->text(row, 3), rec);
    const Row updated = DataFolderDatabases(f.world.dataFolder())
                            .open(QStringLiteral("motor.mdb"), Database::Mode::ReadOnly)
                            .firstRow(QStringLiteral("SELECT rec FROM ecm WHERE cfm = 850"));
    QCOMPARE(updated.text(0), rec);
}

void ActionsDefaultsTest::ecmDeleteShowsFirstRowAfterwards() {
    BodyFixture f;
    QVERIFY(f.load());
    f.c().vsfdata(1)->setRow(gridRowOf(f, QStringLiteral("600")));
    // Gives the boxes what a click on the row would have left, so that their change after the
    // delete can be seen.
    setEcmBoxes(f, 600, 140, 65);
    f.c().vbtopt(OptButton::DeleteEcmMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QStringList expected = SampleEcm;
    // Item 2 is the motor with 600 CFM.
    expected.removeAt(2);
    QCOMPARE(ecmTable(f), expected);
    QCOMPARE(ecmGrid(f), expected);
    // The boxes show the first data row, not the deleted one's neighbour.
    QCOMPARE(ecmBoxes(f), (QStringList{"400", "90", "45"}));
}

void ActionsDefaultsTest::ecmDeleteLastRowEmptiesBoxes() {
    BodyFixture f;
    // Runs before the load, so the grid is built from a table with a single motor.
    f.execute(QStringLiteral("motor.mdb"), QStringLiteral("DELETE FROM ecm WHERE cfm <> 1200"));
    QVERIFY(f.load());
    QCOMPARE(ecmGrid(f), QStringList{"1200/350/160"});
    f.c().vsfdata(1)->setRow(1);
    f.c().vbtopt(OptButton::DeleteEcmMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QVERIFY(ecmTable(f).isEmpty());
    // Only the heading row is left, and the next check makes sure that it is the heading.
    QCOMPARE(f.c().vsfdata(1)->rows(), 1);
    QCOMPARE(f.c().vsfdata(1)->text(0, 0), QStringLiteral("CFM"));
    // Empty and not 0, so the boxes do not look as if they held a motor.
    QCOMPARE(ecmBoxes(f), (QStringList{"", "", ""}));
}

void ActionsDefaultsTest::ecmCommandsWithoutChosenRow_data() {
    // Add is not among the rows, since it takes everything from the boxes; delete and update must
    // know which row they act on.
    QTest::addColumn<int>("command");
    QTest::newRow("delete") << 22;
    QTest::newRow("update") << 23;
}

void ActionsDefaultsTest::ecmCommandsWithoutChosenRow() {
    QFETCH(int, command);
    BodyFixture f;
    QVERIFY(f.load());
    // No row chosen: there is no record number to look up, so the command ends with the same error
    // as for a missing row.
    f.c().vsfdata(1)->setRow(-1);
    f.world.dialogs().expectMessage(ErrorText.arg(3021));
    f.c().vbtopt(command)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    // Neither the first nor the last motor may be touched in place of the missing choice.
    QCOMPARE(ecmTable(f), SampleEcm);
    QCOMPARE(ecmGrid(f), SampleEcm);
}

void ActionsDefaultsTest::ecmPickCopiesRowIntoBoxes() {
    BodyFixture f;
    QVERIFY(f.load());
    Grid* grid = f.c().vsfdata(1);
    const int row = gridRowOf(f, QStringLiteral("1400"));
    grid->setRow(row);
    // Sends the signal that a user's click would send, after choosing the row. The click is in
    // column 1, yet the boxes take the CFM and both wattages of the row.
    emit grid->clicked(row, 1);
    QCOMPARE(ecmBoxes(f), (QStringList{"1400", "440", "200"}));
}

// Builds main() around this one test class, so these tests are a program of their own, separate
// from the command bar's.
QTEST_MAIN(ActionsDefaultsTest)
#include "tst_actions_defaults.moc"

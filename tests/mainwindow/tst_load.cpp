#include "BodyFixture.h"
#include "form/CostBox.h"
#include "form/FanCheck.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"

#include "mainwindow/GeneralInformation.h"

#include <QFile>
#include <QtTest>

using namespace corvalith;

namespace {
const QString ErrorText =
    QStringLiteral("Error # %1 - Please report Error number if problem continues.");

QString cell(Grid* grid, int row, int col) {
    return grid->text(row, col);
}
} // namespace

class LoadTest : public QObject {
    Q_OBJECT
private slots:
    void wholeLoadOnSampleData();
    void celsiusDefaultJob();
    void defaultCityMissingGivesMessageAndLoadGoesOn();
    void missingMotorDatabaseIsNamedAndTheLoadGoesOn();
    void gridFontStoredAndValidated_data();
    void gridFontStoredAndValidated();
    void firstStartOpensConversionWindow();
};

void LoadTest::wholeLoadOnSampleData() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();

    // Station and its design temperatures, echoes and start temperatures.
    QCOMPARE(c.cmbbindata(1)->text(), QStringLiteral("OH"));
    QCOMPARE(c.cmbbindata(0)->text(), QStringLiteral("Columbus"));
    QVERIFY(c.cmbbindata(1)->count() > 40);
    QCOMPARE(c.fpdopt(OptBox::CoolingDesign)->value(), 87.0);
    QCOMPARE(c.fpdopt(OptBox::HeatingDesign)->value(), 10.0);
    QCOMPARE(c.fpdopt(OptBox::CoolingDesignOtherUnit)->text(), QStringLiteral("30.6"));
    QCOMPARE(c.fpdopt(OptBox::HeatingDesignOtherUnit)->text(), QStringLiteral("-12.2"));
    QCOMPARE(c.fpdopt(OptBox::StartCooling)->text(), QStringLiteral("70"));
    QCOMPARE(c.fpdopt(OptBox::StartHeatingOtherUnit)->text(), QStringLiteral("18.3"));
    QCOMPARE(s.startCoolingTemperature, qint16(70));
    QCOMPARE(s.startHeatingTemperature, qint16(65));
    QCOMPARE(s.designHeatingBin, 10.0);
    QCOMPARE(s.designCoolingBin, 25.0);
    // Columbus, OH: 39 hours at 0 to 5 °F, 61 at 5 to 10, 97 at 10 to 15.
    QCOMPARE(s.binHours[8], 39);
    QCOMPARE(s.binHours[9], 61);
    QCOMPARE(s.binHours[10], 97);

    // Rates, BTU values and their captions.
    QCOMPARE(c.fpccost(CostBox::SummerElectric)->text(), QStringLiteral("0.13"));
    QCOMPARE(c.fpccost(CostBox::WinterElectric)->text(), QStringLiteral("0.12"));
    QCOMPARE(c.fpccost(CostBox::HeatPumpElectric)->text(), QStringLiteral("0.1"));
    QCOMPARE(c.fpccost(CostBox::FuelOil)->text(), QStringLiteral("3.8"));
    QCOMPARE(c.fpdopt(OptBox::ElectricBtu)->text(), QStringLiteral("3413"));
    QCOMPARE(c.fpdopt(OptBox::GasBtu)->text(), QStringLiteral("100000"));
    QCOMPARE(c.fpdopt(OptBox::OilBtu)->text(), QStringLiteral("140000"));
    QCOMPARE(c.Label6->text(), QStringLiteral("Nat. Gas/Therm"));
    QCOMPARE(c.Label8->text(), QStringLiteral("Fuel Oil/Gallon"));
    QCOMPARE(c.fpdopt(OptBox::HeatLossCfactor)->text(), QStringLiteral("1"));
    QCOMPARE(c.fpddate->text(), QStringLiteral("03/05/2024"));

    // Grids laid out: headers only, the comparison grid with its 65 temperatures.
    QCOMPARE(c.vsfdata(2)->rows(), 1);
    QCOMPARE(c.vsfdata(2)->cols(), 10);
    QCOMPARE(cell(c.vsfdata(2), 0, 9), QStringLiteral("Total Cost"));
    QCOMPARE(c.vsfdata(9)->cols(), 14);
    QVERIFY(c.vsfdata(9)->isColHidden(2));
    QCOMPARE(c.vsfdata(10)->rows(), 66);
    QCOMPARE(cell(c.vsfdata(10), 1, 0), QStringLiteral("1.0"));
    QCOMPARE(cell(c.vsfdata(10), 65, 0), QStringLiteral("65.0"));
    QCOMPARE(cell(c.vsfdata(10), 0, 4), QString());
    QVERIFY(!c.vsfdata(10)->isRowHidden(1));
    // The ECM grid: one row per row of motor.mdb's ecm table, the first also in the boxes.
    const auto ecm = DataFolderDatabases(f.world.dataFolder())
                         .open(QStringLiteral("motor.mdb"), Database::Mode::ReadOnly)
                         .rows(QStringLiteral("SELECT cfm, \"50static\", \"25static\" FROM ecm"));
    QVERIFY(ecm.size() > 1);
    QCOMPARE(c.vsfdata(1)->rows() - 1, int(ecm.size()));
    for (int row = 1; row < c.vsfdata(1)->rows(); ++row)
        for (int col = 0; col < 3; ++col)
            QCOMPARE(c.vsfdata(1)->text(row, col), ecm[row - 1].text(col));
    QCOMPARE(c.fpdseer(SeerBox::EcmCfm)->text(), ecm.front().text(0));
    QCOMPARE(c.fpdseer(SeerBox::EcmWattsQuarterInch)->text(), ecm.front().text(2));
    QVERIFY(!c.vsfdata(2)->isHidden());
    QVERIFY(c.vsfdata(9)->isHidden());
    QCOMPARE(c.Label33->text(), QStringLiteral("Existing System - Cooling Bin Data"));

    // Existing chosen, all four records a copy of the screen, panels hidden, first tab shown.
    QVERIFY(c.optsys(SystemOption::Existing)->value());
    QCOMPARE(c.Frame1->caption(), QStringLiteral("Existing System"));
    QCOMPARE(s.currentSystem.code(), 4);
    QCOMPARE(s.currentSystem.column(), 0);
    QCOMPARE(s.currentComparison, 1);
    for (int column = 1; column <= 3; ++column)
        for (int field = 0; field < SystemRecordTable::FieldCount; ++field)
            QCOMPARE(s.records.field(field, column), s.records.field(field, 0));
    QCOMPARE(s.records.field(7, 0), QStringLiteral("None"));
    QCOMPARE(s.records.field(46, 0), QStringLiteral("True"));
    QCOMPARE(s.records.field(68, 0), QStringLiteral("-1"));
    QCOMPARE(s.pickLists[3], s.pickLists[0]);
    QVERIFY(c.fropen->isHidden() && c.Frame6->isHidden() && c.Frame16->isHidden());
    QCOMPARE(c.SSTab1->currentTab(), 0);

    // Comparison table, stage tables, fan boxes and the settings written.
    QCOMPARE(s.comparisons.cell(6, 3), QStringLiteral("Existing"));
    QCOMPARE(s.comparisons.cell(7, 1), QStringLiteral("System I"));
    QCOMPARE(s.comparisons.cell(5, 2), QStringLiteral("0"));
    QCOMPARE(s.stageTables(SystemSlot::Existing).highCapacity[8], QStringLiteral("NA"));
    QCOMPARE(s.stageTables(SystemSlot::Existing).lowPower[21], QStringLiteral("NA"));
    QCOMPARE(s.stageTables(SystemSlot::SystemI).highCapacity[8], QString());
    QCOMPARE(c.chkfan(FanCheck::GamaFurnace)->value(), 1);
    QCOMPARE(c.chkfan(FanCheck::AriAirConditioner)->value(), 0);
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorMaker)->text(), QStringLiteral("None"));
    QVERIFY(c.cmbfuel(FuelCombo::OutdoorSearchMaker)->count() >= 1);
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorSearchMaker)->text(),
             c.cmbfuel(FuelCombo::OutdoorSearchMaker)->itemText(0));
    QCOMPARE(f.world.settings().read("Velbrin", "GridFont"), QStringLiteral("12"));
    QVERIFY(!f.world.settings().read("Path", "Corvalith").isEmpty());
    QCOMPARE(f.conversionWindowShown(), 0);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void LoadTest::celsiusDefaultJob() {
    BodyFixture f;
    f.execute("default.mdb", "UPDATE \"location\" SET \"tempunit\" = 1");
    QVERIFY(f.load());
    auto& c = f.c();
    QVERIFY(c.optTemp(1)->value());
    // The station's own temperatures, in Celsius with 1 decimal.
    QCOMPARE(c.fpdopt(OptBox::CoolingDesign)->text(), QStringLiteral("30.6"));
    QCOMPARE(c.fpdopt(OptBox::HeatingDesign)->text(), QStringLiteral("-12.2"));
    QCOMPARE(c.fpdopt(OptBox::HeatingDesign)->decimals(), 1);
    // Echoes in Fahrenheit from the shown Celsius values.
    QCOMPARE(c.fpdopt(OptBox::CoolingDesignOtherUnit)->text(), QStringLiteral("87.1"));
    QCOMPARE(c.fpdopt(OptBox::HeatingDesignOtherUnit)->text(), QStringLiteral("10"));
    QCOMPARE(c.Label42->text(), QStringLiteral("°C"));
    QCOMPARE(c.cmbManual->itemText(0), QStringLiteral("-15.0"));
    QCOMPARE(c.cmbManual->itemText(12), QStringLiteral("18.3"));
    // -12.2 °C is 10 °F, bin 10; 30.6 °C is 87 °F, bin 25.
    QCOMPARE(f.s().designHeatingBin, 10.0);
    QCOMPARE(f.s().designCoolingBin, 25.0);
}

void LoadTest::defaultCityMissingGivesMessageAndLoadGoesOn() {
    BodyFixture f;
    f.execute("default.mdb", "UPDATE \"location\" SET \"city\" = 'Atlantis'");
    f.world.dialogs().expectMessage(
        "Sorry, the city set in your defaults is one we do not have bin data for. Please select "
        "the closest available city.");
    QVERIFY(f.load());
    auto& c = f.c();
    QCOMPARE(c.cmbbindata(1)->text(), QStringLiteral("OH"));
    QCOMPARE(c.cmbbindata(0)->text(), QString());
    QCOMPARE(c.cmbbindata(0)->listIndex(), -1);
    QCOMPARE(c.cmbbindata(0)->itemText(0), QStringLiteral("Cleveland"));
    // The load went on to its end: the records hold the screen.
    QCOMPARE(f.s().records.field(7, 3), QStringLiteral("None"));
    QCOMPARE(f.world.dialogs().messageTexts().size(), 1);
}

void LoadTest::missingMotorDatabaseIsNamedAndTheLoadGoesOn() {
    BodyFixture f;
    QVERIFY(QFile::remove(f.world.dataFile("motor.mdb")));
    f.world.dialogs().expectMessage(QString());
    QVERIFY(!f.load());
    // Told once, though two steps read the file, with the file's name under the number.
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    const auto& prompt = f.world.dialogs().prompts().first();
    QCOMPARE(prompt.icon, MessageIcon::Critical);
    QVERIFY2(prompt.text.startsWith(ErrorText.arg(3024)) && prompt.text.contains("motor.mdb"),
             qPrintable(prompt.text));
    // The steps that do not need the file ran: grids, station, records, grid font.
    auto& c = f.c();
    QVERIFY(c.vsfdata(2)->cols() > 0);
    QVERIFY(c.cmbbindata(1)->count() > 0);
    QCOMPARE(f.s().currentSystem.code(), 4);
    QCOMPARE(f.s().records.field(7, 3), QStringLiteral("None"));
    QVERIFY(!f.world.settings().read("Path", "Corvalith").isEmpty());
    QCOMPARE(f.world.settings().read("Velbrin", "GridFont"), QStringLiteral("12"));
}

void LoadTest::gridFontStoredAndValidated_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << ""
                          << "12";
    QTest::newRow("valid") << "10"
                           << "10";
    QTest::newRow("not a number") << "big"
                                  << "12";
    QTest::newRow("above the box's limit") << "500"
                                           << "12";
}

void LoadTest::gridFontStoredAndValidated() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    BodyFixture f;
    if (!stored.isEmpty())
        QVERIFY(f.world.settings().write("Velbrin", "GridFont", stored));
    QVERIFY(f.load());
    QCOMPARE(f.world.settings().read("Velbrin", "GridFont"), expected);
    for (int index = 2; index <= 13; ++index)
        QCOMPARE(f.c().vsfdata(index)->fontSize(), expected.toDouble());
}

void LoadTest::firstStartOpensConversionWindow() {
    BodyFixture f{InstallOptions{}};
    f.world.dialogs().expectMessage(
        "The initial startup of this program will require you to select an equipment brand. "
        "Please follow the instructions on the next screen to include your desired brand. You may "
        "add or delete brands at a later time if desired.");
    QVERIFY(f.load());
    QCOMPARE(f.conversionWindowShown(), 1);
    QCOMPARE(f.world.dialogs().prompts().first().icon, MessageIcon::Information);
    // No maker converted: the search makers keep "None".
    QCOMPARE(f.c().cmbfuel(FuelCombo::OutdoorSearchMaker)->text(), QStringLiteral("None"));
    QCOMPARE(f.c().cmbfuel(FuelCombo::IndoorRebateMaker)->text(), QStringLiteral("None"));
}

QTEST_MAIN(LoadTest)
#include "tst_load.moc"

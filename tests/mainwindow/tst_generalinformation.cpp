#include "BodyFixture.h"
#include "form/CostBox.h"
#include "form/OptBox.h"

#include "form/CutoffLabels.h"
#include "form/GridLayouts.h"
#include "mainwindow/GeneralInformation.h"
#include "mainwindow/MainTabs.h"

#include <QtTest>

using namespace corvalith;

class GeneralInformationTest : public QObject {
    Q_OBJECT
private slots:
    void unitSwitchRewritesBtuAndCaptions_data();
    void unitSwitchRewritesBtuAndCaptions();
    void statePickFillsCitiesAndDesignTemperatures();
    void temperatureSwitchRepicksTheCity();
    void designBoxes();
    void cutoffTextsOfEachUnit();
    void comparisonGridHidesRowsBelowTheDesignTemperature_data();
    void comparisonGridHidesRowsBelowTheDesignTemperature();
    void cfactorHelpAndMotorPanelOnTabChange();
};

void GeneralInformationTest::unitSwitchRewritesBtuAndCaptions_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("btu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("priceBox");
    QTest::addColumn<double>("price"); // from $1.2345 for the 12345 BTU before the switch
    QTest::newRow("cubic feet") << "gas" << 1 << 5 << "1000"
                                << "Nat. Gas/Cu. Ft." << int(CostBox::NaturalGas) << 0.1;
    QTest::newRow("gigajoule") << "gas" << 2 << 5 << "947813"
                               << "Nat. Gas/Gigajoule" << int(CostBox::NaturalGas) << 94.7813;
    QTest::newRow("liter LP") << "liquid" << 1 << 6 << "24172"
                              << "LP Gas/Liter" << int(CostBox::Propane) << 2.4172;
    QTest::newRow("liter oil") << "liquid" << 1 << 7 << "36984"
                               << "Fuel Oil/Liter" << int(CostBox::FuelOil) << 3.6984;
}

void GeneralInformationTest::unitSwitchRewritesBtuAndCaptions() {
    QFETCH(QString, group);
    QFETCH(int, option);
    QFETCH(int, box);
    QFETCH(QString, btu);
    QFETCH(QString, caption);
    QFETCH(int, priceBox);
    QFETCH(double, price);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.fpdopt(box)->setValue(12345); // a utility's own value is replaced too
    c.fpccost(priceBox)->setValue(1.2345);
    const QString electric = c.fpccost(CostBox::WinterElectric)->text();
    (group == "gas" ? c.optGas : c.optLiquid)(option)->setValue(true);
    QCOMPARE(c.fpdopt(box)->text(), btu);
    const QLabel* label = box == 5 ? c.Label6 : box == 6 ? c.Label7 : c.Label8;
    QCOMPARE(label->text(), caption);
    // The price follows the unit: a BTU costs what it did.
    QCOMPARE(c.fpccost(priceBox)->value(), price);
    QCOMPARE(c.fpccost(CostBox::WinterElectric)->text(), electric);

    // A price with no BTU content to carry it over, or none at all, stays as it is.
    (group == "gas" ? c.optGas : c.optLiquid)(0)->setValue(true);
    c.fpdopt(box)->clear();
    c.fpccost(priceBox)->setValue(1.5);
    (group == "gas" ? c.optGas : c.optLiquid)(option)->setValue(true);
    QCOMPARE(c.fpccost(priceBox)->text(), QStringLiteral("1.5"));
    (group == "gas" ? c.optGas : c.optLiquid)(0)->setValue(true);
    c.fpccost(priceBox)->clear();
    (group == "gas" ? c.optGas : c.optLiquid)(option)->setValue(true);
    QVERIFY(c.fpccost(priceBox)->isEmpty());
}

void GeneralInformationTest::statePickFillsCitiesAndDesignTemperatures() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.optTemp(1)->setValue(true);
    const QStringList states = c.cmbbindata(1)->items();
    c.cmbbindata(1)->setListIndex(int(states.indexOf("GA")));
    const QStringList cities = c.cmbbindata(0)->items();
    QVERIFY(cities.size() > 1);
    QStringList sorted = cities;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(cities, sorted);
    QCOMPARE(c.cmbbindata(0)->listIndex(), 0);
    // Columbus, GA is not first; the first city's own design data is shown, in Celsius to 1
    // decimal.
    DataFolderDatabases db(f.world.dataFolder());
    const Row row =
        db.open("wbin.mdb", Database::Mode::ReadOnly)
            .firstRow("SELECT * FROM bindata WHERE state = 'GA' AND city = ?", {cities.first()});
    const double winter = numbers::roundHalfEven((row.number("winter") - 32) * 5 / 9, 1);
    QCOMPARE(c.fpdopt(OptBox::HeatingDesign)->value(), winter);
    QCOMPARE(f.s().binHours[15], qint32(row.number("35")));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void GeneralInformationTest::temperatureSwitchRepicksTheCity() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.fpdopt(OptBox::HeatingDesign)
        ->setValue(3); // typed by the user, replaced by the station's value
    c.optTemp(1)->setValue(true);
    QCOMPARE(c.fpdopt(OptBox::HeatingDesign)->text(), QStringLiteral("-12.2"));
    QCOMPARE(c.fpdopt(OptBox::CoolingDesign)->text(), QStringLiteral("30.6"));
    QCOMPARE(c.fpdopt(OptBox::HeatingDesignOtherUnit)->decimals(), 0);
    c.optTemp(0)->setValue(true);
    QCOMPARE(c.fpdopt(OptBox::HeatingDesign)->text(), QStringLiteral("10"));
    // Back in Fahrenheit the list reads as it started.
    QCOMPARE(c.cmbManual->items(), CutoffLabels::texts(engine::TemperatureUnit::Fahrenheit));
    QCOMPARE(c.cmbManual->itemText(0), QStringLiteral("1-5"));
    QCOMPARE(c.Label43->text(), QStringLiteral("°C"));
}

void GeneralInformationTest::designBoxes() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    auto& s = f.s();
    c.fpdopt(OptBox::HeatLoss)->setValue(60000);
    c.fpdopt(OptBox::HeatLossCfactor)->setValue(1.05);
    QCOMPARE(c.fpdopt(OptBox::HeatLossCorrected)->value(), 60000 * 1.05);
    QCOMPARE(s.BinCostFactor, 1.0);
    c.fpdopt(OptBox::HeatGain)->setValue(30000);
    c.fpdopt(OptBox::HeatGainCfactor)->setValue(0.8);
    QCOMPARE(c.fpdopt(OptBox::HeatGainCorrected)->value(), 30000 * 0.8);

    // Echoes round to 1 decimal; the start temperatures follow their boxes.
    c.fpdopt(OptBox::HeatingDesign)->setValue(-5);
    QCOMPARE(c.fpdopt(OptBox::HeatingDesignOtherUnit)->text(), QStringLiteral("-20.6"));
    QCOMPARE(s.designHeatingBin, 7.0);
    c.fpdopt(OptBox::StartCooling)->setValue(75);
    c.fpdopt(OptBox::StartHeating)->setValue(55);
    QCOMPARE(s.startCoolingTemperature, qint16(75));
    QCOMPARE(s.startHeatingTemperature, qint16(55));
    QCOMPARE(c.fpdopt(OptBox::StartCoolingOtherUnit)->text(), QStringLiteral("23.9"));
    QCOMPARE(c.fpdopt(OptBox::StartHeatingOtherUnit)->text(), QStringLiteral("12.8"));
    c.fpdopt(OptBox::CoolingDesign)->setValue(95);
    QCOMPARE(s.designCoolingBin, 26.0);
    QCOMPARE(c.fpdopt(OptBox::CoolingDesignOtherUnit)->text(), QStringLiteral("35"));
}

void GeneralInformationTest::cutoffTextsOfEachUnit() {
    const QStringList celsius = CutoffLabels::texts(engine::TemperatureUnit::Celsius);
    QCOMPARE(celsius, (QStringList{"-15.0", "-12.2", "-9.4", "-6.7", "-3.9", "-1.1", "1.7", "4.4",
                                   "7.2", "10.0", "12.8", "15.6", "18.3"}));
    QCOMPARE(CutoffLabels::texts(engine::TemperatureUnit::Fahrenheit),
             (QStringList{"1-5", "6-10", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40",
                          "41-45", "46-50", "51-55", "56-60", "61-65"}));
}

void GeneralInformationTest::comparisonGridHidesRowsBelowTheDesignTemperature_data() {
    QTest::addColumn<double>("design");
    QTest::addColumn<int>("firstShown");
    QTest::newRow("20 F") << 20.0 << 20;
    QTest::newRow("0 F leaves every row") << 0.0 << 1;
    QTest::newRow("70 F leaves every row") << 70.0 << 1;
}

void GeneralInformationTest::comparisonGridHidesRowsBelowTheDesignTemperature() {
    QFETCH(double, design);
    QFETCH(int, firstShown);
    BodyFixture f;
    auto& c = f.c();
    c.fpdopt(OptBox::HeatingDesign)->setValue(design);
    GridLayouts::comparison(c);
    for (int row = 1; row <= 65; ++row)
        QCOMPARE(c.vsfdata(10)->isRowHidden(row), row < firstShown);
    // Celsius shown: the temperature column runs -17.2 to 18.3.
    c.optTemp(1)->setValue(true);
    GridLayouts::comparison(c);
    QCOMPARE(c.vsfdata(10)->text(1, 0), QStringLiteral("-17.2"));
    QCOMPARE(c.vsfdata(10)->text(65, 0), QStringLiteral("18.3"));
}

void GeneralInformationTest::cfactorHelpAndMotorPanelOnTabChange() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    f.world.dialogs().expectMessage(
        "Cfactor is a correction multiplier applied to the heat loss and heat gain on the house "
        "in order to adjust the load's 'worst case' factors to match the actual observed load in "
        "the house. The Cfactor set here is specific to this job; to set the default Cfactor use "
        "the 'Set Cfactor' option in the Setup menu.");
    c.vbtHelp(0)->click();
    QCOMPARE(f.world.dialogs().prompts().last().icon, MessageIcon::Information);

    c.SSTab1->setCurrentTab(1);
    c.Frame6->setVisible(true);
    c.SSTab1->setCurrentTab(0);
    c.SSTab1->setCurrentTab(1);
    QVERIFY(c.Frame6->isHidden());
    c.Frame6->setVisible(true);
    c.SSTab1->setCurrentTab(2);
    QVERIFY(c.Frame6->isHidden());

    // Leaving the font box at 10 stores it and sizes every bin grid.
    c.fpdfont->setValue(10);
    f.body().mainTabs().fpdfontValidate();
    QCOMPARE(f.world.settings().read("Velbrin", "GridFont"), QStringLiteral("10"));
    QCOMPARE(c.vsfdata(13)->fontSize(), 10.0);
}

QTEST_MAIN(GeneralInformationTest)
#include "tst_generalinformation.moc"

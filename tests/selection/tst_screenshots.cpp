// "Unit Information" with picked units, as the user sees it. With CORVALITH_SCREENSHOTS set
// the pictures are saved there to be looked at.
#include "SelectionFixture.h"
#include "form/CaptionLabel.h"
#include "form/FuelCombo.h"
#include "form/FurnaceCriteriaBox.h"
#include "form/OptButton.h"
#include "form/SearchResultGrid.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"

#include <QComboBox>
#include <QtTest>

using namespace corvalith;

namespace {

// Puts the window into typical states of "Unit Information" and the search panels, checks which
// widgets can be seen and what they say, then passes a picture of the window to save(). onUnitTab
// has to come first in each test, because shownOnScreen is true only for widgets whose window and
// tab are really showing. Pending events are processed before the checks and the picture, so both
// see the finished layout. Without the environment variable no picture is written, but the checks
// run all the same.
void save(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// The loaded window on screen at its working size, on "Unit Information".
bool onUnitTab(SelectionFixture& f) {
    // Failures are returned and not asserted here: a QVERIFY in a helper leaves only the helper,
    // while the caller's QVERIFY on the result ends the test.
    if (!f.loaded)
        return false;
    f.body().resize(1280, 800);
    f.body().show();
    if (!QTest::qWaitForWindowExposed(&f.body()))
        return false;
    f.c().SSTab1->setCurrentTab(2);
    return true;
}

bool shownOnScreen(QWidget* widget) {
    // isVisible() is false as soon as one parent is hidden, so a widget on a tab behind another
    // does not count. The width rules out one that is squeezed to nothing.
    return widget->isVisible() && widget->width() > 0;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void twoStageHeatPump();
    void openLoopUnit();
    void waterLoopOfAStoredSystem();
    void outdoorSearchWithHeatPumps();
    void indoorRebateTab();
};

void TestScreenshots::twoStageHeatPump() {
    SelectionFixture f;
    QVERIFY(onUnitTab(f));
    auto& c = f.c();
    auto& body = f.body();
    // The furnace fuel is part of the system's name: natural gas beside a heat pump must give the
    // "Hybrid" text checked below.
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas"));
    f.show(QStringLiteral("Air to Air Heat Pump"), 8);
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Operate Heat Pump Down to EBP"));
    // The handlers are called by hand after each setText, in the order type, maker, model, coil.
    // Each step works on the choice made before it, so the order has to stay.
    f.selection().ExistingCase8();
    c.cmbfuel(FuelCombo::OutdoorMaker)->setText(QStringLiteral("Sample Air Co."));
    f.selection().ExistingCase10();
    c.cmbfuel(FuelCombo::OutdoorModel)->setText(QStringLiteral("SHP18-36"));
    f.selection().ExistingCase9();
    f.selection().ExistingCase11();
    c.SSTab3->setCurrentTab(0);
    // Lets pending layout and show events run; before that, widths and visibility may still be
    // those of the former state.
    QCoreApplication::processEvents();

    QCOMPARE(c.fptShow(3)->text(), QStringLiteral("Hybrid Heat Pump/Natural Gas Furnace"));
    QCOMPARE(f.box(31), QStringLiteral("15.6"));
    QCOMPARE(f.box(35), QStringLiteral("25"));
    for (int box : {31, 35, 26, 45})
        QVERIFY2(shownOnScreen(c.fpdseer(box)), qPrintable(QString::number(box)));
    // These two low-stage boxes must stay out of sight for an air-to-air unit; the second one is
    // for geothermal capacity.
    QVERIFY(!shownOnScreen(c.fpdseer(SeerBox::LowKw17)) &&
            !shownOnScreen(c.fpdseer(SeerBox::LowGeoCapacity)));
    QVERIFY(shownOnScreen(c.Frame25) && shownOnScreen(c.Frame22));
    save(body.grab().toImage(), QStringLiteral("unit-two-stage-heat-pump"));
}

void TestScreenshots::openLoopUnit() {
    SelectionFixture f;
    QVERIFY(onUnitTab(f));
    auto& c = f.c();
    auto& body = f.body();
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
    f.show(QStringLiteral("Ground Water Geothermal/Open Loop"), 8);
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Operate Heat Pump Down to EBP"));
    // No maker or model is set in this test: EEV-036, checked below, is what the handlers
    // themselves arrive at for the type.
    f.selection().ExistingCase8();
    f.selection().ExistingCase11();
    c.SSTab3->setCurrentTab(1);
    QCoreApplication::processEvents();

    QCOMPARE(f.text(9), QStringLiteral("EEV-036"));
    // The label is shared between unit types and its text follows the type: "50" for an open loop,
    // "68" for a water loop, whatever its constant is called.
    QCOMPARE(c.Label15(CaptionLabel::HighAt17)->text(), QStringLiteral("50"));
    QVERIFY(shownOnScreen(c.fpdseer(SeerBox::HighGeoCapacity)) &&
            shownOnScreen(c.fpdseer(SeerBox::HighGeoCop)));
    // The geothermal boxes take the place of the air-source ones, so both sides are checked: one
    // set shown, the other gone.
    QVERIFY(!shownOnScreen(c.fpdseer(SeerBox::HighCapacity17)) &&
            !c.Label15(CaptionLabel::HighAt47)->isVisible());
    QCOMPARE(c.fptShow(3)->text(),
             QStringLiteral("Ground Water Geothermal/Open Loop/Electric Furnace"));
    save(body.grab().toImage(), QStringLiteral("unit-open-loop"));
}

// The type the list does not offer shows in its combo all the same.
void TestScreenshots::waterLoopOfAStoredSystem() {
    SelectionFixture f;
    QVERIFY(onUnitTab(f));
    auto& c = f.c();
    auto& body = f.body();
    f.show(QStringLiteral("Water Loop Geothermal"), 8);
    f.selection().ExistingCase8();
    QCoreApplication::processEvents();
    // A combo box without a chosen item shows its placeholder, which is how a type outside the
    // list can still be read.
    QCOMPARE(c.cmbfuel(FuelCombo::OutdoorType)->widget()->placeholderText(),
             QStringLiteral("Water Loop Geothermal"));
    QCOMPARE(c.Label15(CaptionLabel::HighAt17)->text(), QStringLiteral("68"));
    save(body.grab().toImage(), QStringLiteral("unit-water-loop"));
}

// The outdoor search panel over the system editor, listing heat pumps.
void TestScreenshots::outdoorSearchWithHeatPumps() {
    SelectionFixture f;
    QVERIFY(onUnitTab(f));
    auto& c = f.c();
    auto& body = f.body();
    // The type comes before the bounds, because choosing it starts a search at once and sets
    // search boxes itself. The wider bounds below therefore need the button's search to take
    // effect.
    c.opttype(SearchTypeOption::HeatPump)->setValue(true);
    c.fpdseer(SeerBox::SearchCapacityFrom)->setValue(20000);
    c.fpdseer(SeerBox::SearchCapacityTo)->setValue(50000);
    c.fpdseer(SeerBox::SearchSeerFrom)->setValue(13);
    c.fpdseer(SeerBox::SearchSeerTo)->setValue(20);
    c.vbtopt(OptButton::SearchOutdoor)->click();
    QCoreApplication::processEvents();

    QVERIFY(shownOnScreen(c.Frame17) && shownOnScreen(c.fpdseer(SeerBox::SearchHspfFrom)));
    QCOMPARE(c.Label15(CaptionLabel::SearchHspf)->text(), QStringLiteral("HSPF"));
    // Four heat pumps lie within the wide bounds; the start criteria find only one.
    QCOMPARE(c.Text2->text(), QStringLiteral("4"));
    // HSPF has a column of its own for heat pumps, which moves the capacity and the reference one
    // column to the right.
    QCOMPARE(c.vsflexunit(SearchResultGrid::Outdoor)->text(0, 4), QStringLiteral("HSPF"));
    QVERIFY(shownOnScreen(c.vsflexunit(SearchResultGrid::Outdoor)));
    save(body.grab().toImage(), QStringLiteral("search-outdoor-heat-pumps"));
}

// The furnace rebate tab: a program's thresholds and the furnaces that meet it with their
// fan share.
void TestScreenshots::indoorRebateTab() {
    SelectionFixture f;
    QVERIFY(onUnitTab(f));
    auto& c = f.c();
    auto& body = f.body();
    c.vbtopt(OptButton::SearchIndoor)->click();
    c.SSTab5->setCurrentTab(1);
    c.cmbfuel(FuelCombo::IndoorRebateFuel)->setText(QStringLiteral("Nat. Gas"));
    c.cmbfuel(FuelCombo::IndoorRebateMaker)->setText(QStringLiteral("Sample Heating Co."));
    c.cmbfuel(FuelCombo::IndoorRebateProgram)
        ->setText(QStringLiteral("Sample Standard Furnace Rebate"));
    c.vbtopt(OptButton::RefreshIndoorRebates)->click();
    QCoreApplication::processEvents();

    QVERIFY(shownOnScreen(c.Frame24) && shownOnScreen(c.Text4(FurnaceCriteriaBox::FanShare)));
    // The test never enters an AFUE: the 92 has to come from the chosen program.
    QCOMPARE(c.Text4(FurnaceCriteriaBox::Afue)->text(), QStringLiteral("92"));
    QCOMPARE(c.Text3->text(), QStringLiteral("2"));
    QCOMPARE(c.vsflexunit(SearchResultGrid::Indoor)->text(0, 6), QStringLiteral("Fan/Furnace%"));
    // The fan share in percent with two decimals. 300 kWh against 40 million BTU, the figures in
    // the pick test for row 2, give 1023.6 / 41023.6, or 2.495 percent, shown as 2.50.
    QCOMPARE(c.vsflexunit(SearchResultGrid::Indoor)->text(2, 6), QStringLiteral("2.50"));
    save(body.grab().toImage(), QStringLiteral("search-indoor-rebates"));
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"

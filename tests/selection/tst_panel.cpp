// The "COP" toggles of the heat-pump rating tabs and the "System Information" panel on the
// window.
#include "SelectionFixture.h"
#include "form/CaptionLabel.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"

#include <QtTest>

using namespace corvalith;

namespace {

// These texts are set in the outdoor type box as they stand. The two Ground types change the
// rating tabs on a COP toggle's click. Water and Hp do not, yet the summary lays out Water as
// geothermal too, with "68" as its caption.
const QString Hp = QStringLiteral("Air to Air Heat Pump");
const QString Closed = QStringLiteral("Ground Loop Geothermal/Closed Loop");
const QString Open = QStringLiteral("Ground Water Geothermal/Open Loop");
const QString Water = QStringLiteral("Water Loop Geothermal");

// The first six boxes belong to the Low tab and the rest to the High tab. In each half come two
// capacities, then kW and COP pairs for the 17 and 47 F rows: 37 and 39 are Low kW, 26 and 45 Low
// COP, 43 and 44 High kW, 46 and 47 High COP.
const int AirSourceBoxes[] = {31, 35, 37, 39, 26, 45, 40, 42, 43, 44, 46, 47};
const int GeothermalBoxes[] = {49, 50, 51, 52};

// isHidden reads the widget's own flag. isVisible would also be false for a box whose window or
// parent is not on the screen, so it could not tell a laid-out box from a hidden one.
bool shown(SelectionFixture& f, int box) {
    return !f.c().fpdseer(box)->isHidden();
}

// Both tabs: the geothermal row with its caption, or the two air-source rows as built.
void checkGeothermalLayout(SelectionFixture& f, const QString& caption) {
    // A QCOMPARE or QVERIFY that fails in a helper leaves the helper alone: the calling slot is
    // marked as failed but runs on with its next statement.
    auto& c = f.c();
    QCOMPARE(c.Label15(CaptionLabel::LowAt17)->text(), caption);
    QCOMPARE(c.Label15(CaptionLabel::HighAt17)->text(), caption);
    // The geothermal layout has one row per stage, so the label of the 17 F row takes the water
    // temperature and the label of the 47 F row goes away.
    QVERIFY(c.Label15(CaptionLabel::LowAt47)->isHidden() &&
            c.Label15(CaptionLabel::HighAt47)->isHidden());
    // Both the kW and the COP boxes must be hidden, so the state of the toggles makes no
    // difference to this check.
    for (int box : AirSourceBoxes)
        QVERIFY2(!shown(f, box), qPrintable(QString::number(box)));
    for (int box : GeothermalBoxes)
        QVERIFY2(shown(f, box), qPrintable(QString::number(box)));
}

// The air-source boxes are left out on purpose: which of a row's kW and COP boxes shows depends on
// the toggles, and some callers click these first. The caption tells the built layout, "17 F.",
// from the one the summary writes, "17".
void checkBuiltLayout(SelectionFixture& f) {
    auto& c = f.c();
    QCOMPARE(c.Label15(CaptionLabel::LowAt17)->text(), QStringLiteral("17 F."));
    QCOMPARE(c.Label15(CaptionLabel::HighAt17)->text(), QStringLiteral("17 F."));
    QVERIFY(!c.Label15(CaptionLabel::LowAt47)->isHidden() &&
            !c.Label15(CaptionLabel::HighAt47)->isHidden());
    for (int box : GeothermalBoxes)
        QVERIFY(!shown(f, box));
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of the
// _data slot of the same name. Each test builds its own fixture, so no form state passes from one
// to the next.
class TestPanel : public QObject {
    Q_OBJECT
private slots:
    void lowToggleConvertsBothWays();
    void highToggleReleasedGivesCop();
    void noDivisorKeepsTheTarget();
    void geothermalLayoutOnAnyClick_data();
    void geothermalLayoutOnAnyClick();
    void otherTypesKeepTheLayout_data();
    void otherTypesKeepTheLayout();
    void indexOutsideTheTabs();

    // From here on the tests go through RefreshSystemSummary, except existingData, which checks
    // what the form writes to the records. The slots above go through the toggles' click handler.
    void summaryCopiesAndWorksOut();
    void heatPumpLayout();
    void geothermalLayouts_data();
    void geothermalLayouts();
    void noSystemHidesTheHeatPumpFrames();
    void fuelOutsideTheTableKeepsTheDescription();
    void fanMotorFollowsTheShownSlot();
    void existingData();
    void storedWaterLoopType();
};

// The user's click flips the toggle, then the handler converts what was shown.
void TestPanel::lowToggleConvertsBothWays() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    // setPressed gives the state before the click. Released means that COP is shown, so the click
    // ends pressed and works out kW from COP.
    c.vbthp(0)->setPressed(false);
    c.fpdseer(SeerBox::LowCapacity17)->setValue(20);
    c.fpdseer(SeerBox::LowCop17)->setValue(2.5);
    c.vbthp(0)->click();
    QVERIFY(f.pressed(0));
    // kW is capacity / (COP x 3.413): 20 / (2.5 x 3.413) = 20 / 8.5325 = 2.3439789. Comparing the
    // beginning of the text leaves the last digits free.
    QVERIFY(f.box(37).startsWith(QLatin1String("2.3439789")));
    QVERIFY(shown(f, 37) && shown(f, 39) && !shown(f, 26) && !shown(f, 45));
    c.vbthp(0)->click();
    QVERIFY(!f.pressed(0));
    // The way back divides the capacity by kW x 3.413. Two floating-point divisions need not
    // return exactly 2.5, hence the tolerance.
    QVERIFY(qAbs(c.fpdseer(SeerBox::LowCop17)->value() - 2.5) < 1e-12);
    QVERIFY(!shown(f, 37) && shown(f, 26) && shown(f, 45));
}

void TestPanel::highToggleReleasedGivesCop() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    // Starting pressed makes the click a release, the direction that reads kW and fills the COP
    // box.
    c.vbthp(1)->setPressed(true);
    c.fpdseer(SeerBox::HighCapacity17)->setValue(36);
    c.fpdseer(SeerBox::HighKw17)->setValue(3.4);
    c.vbthp(1)->click();
    // 36 / (3.4 x 3.413) = 36 / 11.6042 = 3.1023250, written to box 46, the High COP at 17 F.
    QVERIFY(f.box(46).startsWith(QLatin1String("3.1023250")));
    QVERIFY(shown(f, 46) && !shown(f, 43));
}

// A COP box holding 0 or nothing leaves the kW box as it was.
void TestPanel::noDivisorKeepsTheTarget() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    // Both capacities are filled, so the COP is the one input that keeps a row from being
    // converted. The 17 F row tests an empty COP and the 47 F row a COP of 0.
    c.fpdseer(SeerBox::LowCapacity17)->setValue(20);
    c.fpdseer(SeerBox::LowCapacity47)->setValue(30);
    c.fpdseer(SeerBox::LowKw17)->setValue(1.9);
    c.fpdseer(SeerBox::LowKw47)->setValue(2.1);
    c.fpdseer(SeerBox::LowCop17)->clear();
    c.fpdseer(SeerBox::LowCop47)->setValue(0);
    c.vbthp(0)->setPressed(false);
    c.vbthp(0)->click();
    // The kW boxes must keep their old text to the letter, neither emptied nor set to 0.
    QCOMPARE(f.box(37), QStringLiteral("1.9"));
    QCOMPARE(f.box(39), QStringLiteral("2.1"));
}

// Index 0 is the Low toggle and 1 the High one. Each type is tried with both, because a click on
// either tab has to lay out both tabs.
void TestPanel::geothermalLayoutOnAnyClick_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("open loop, Low") << Open << 0 << "50";
    QTest::newRow("open loop, High") << Open << 1 << "50";
    QTest::newRow("closed loop, Low") << Closed << 0 << "32";
    QTest::newRow("closed loop, High") << Closed << 1 << "32";
}

void TestPanel::geothermalLayoutOnAnyClick() {
    QFETCH(QString, type);
    QFETCH(int, index);
    QFETCH(QString, caption);
    SelectionFixture f;
    QVERIFY(f.loaded);
    {
        // Quietly: the type's own handling would lay the tabs out already.
        const QSignalBlocker quiet(f.c().cmbfuel(FuelCombo::OutdoorType));
        f.c().cmbfuel(FuelCombo::OutdoorType)->setText(type);
    }
    // Proves that the quiet write left the layout alone. Without this check the test would also
    // pass if the type box, and not the click, had changed the tabs.
    checkBuiltLayout(f);
    f.c().vbthp(index)->click();
    checkGeothermalLayout(f, caption);
}

void TestPanel::otherTypesKeepTheLayout_data() {
    QTest::addColumn<QString>("type");
    // The click handler leaves a water loop in the air-source layout, unlike the summary in
    // geothermalLayouts.
    QTest::newRow("water loop") << Water;
    QTest::newRow("air to air") << Hp;
    QTest::newRow("air conditioner") << "Air Conditioner";
}

void TestPanel::otherTypesKeepTheLayout() {
    QFETCH(QString, type);
    SelectionFixture f;
    QVERIFY(f.loaded);
    {
        const QSignalBlocker quiet(f.c().cmbfuel(FuelCombo::OutdoorType));
        f.c().cmbfuel(FuelCombo::OutdoorType)->setText(type);
    }
    // Both toggles are clicked, so each stage changes between kW and COP while the captions and
    // the geothermal boxes must stay as built.
    f.c().vbthp(1)->click();
    f.c().vbthp(0)->click();
    checkBuiltLayout(f);
}

void TestPanel::indexOutsideTheTabs() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // With 36 and 3 filled in and the toggle pressed, a handler that took index 2 for the High tab
    // would write 36 / (3 x 3.413), about 3.516, into the kW box and change the state compared
    // below.
    c.fpdseer(SeerBox::HighCapacity17)->setValue(36);
    c.fpdseer(SeerBox::HighCop17)->setValue(3);
    c.vbthp(1)->setPressed(true);
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Open);
    // Reads the form anew at each call: text and visibility of the air-source boxes, visibility of
    // the geothermal ones, and the caption.
    const auto state = [&] {
        QStringList all;
        for (int box : AirSourceBoxes)
            all << f.box(box) + (shown(f, box) ? "+" : "-");
        for (int box : GeothermalBoxes)
            all << (shown(f, box) ? "+" : "-");
        return all << c.Label15(CaptionLabel::HighAt17)->text();
    };
    const QStringList before = state();
    // The handler is called directly, since the index has to lie outside the two toggles.
    f.selection().vbthpClick(2);
    QCOMPARE(state(), before);
}

void TestPanel::summaryCopiesAndWorksOut() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Each pair is a panel box and the rating box it copies. Every source gets its own value, such
    // as 125.25 for box 25 and 101.25 for box 1, so a mixed-up pair shows as a wrong number.
    const std::pair<int, int> copies[] = {{0, 25}, {1, 1},   {2, 2},  {4, 4}, {5, 22},
                                          {6, 5},  {12, 28}, {10, 9}, {8, 41}};
    for (const auto& [shownBox, box] : copies)
        c.fpdseer(box)->setValue(100 + box + 0.25);
    c.fpdseer(SeerBox::FirstStage)->setValue(60000);
    c.fpdseer(SeerBox::SecondStage)->setValue(80000);
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Set Manual Cutoff For Heat Pump"));
    c.cmbManual->setText(QStringLiteral("16-20"));
    c.fpccost(CostBox::EcmContinuous)->setValue(11);
    c.fpccost(CostBox::ConventionalContinuous)->setValue(22);
    // The visible frame decides which cost becomes the continuous fan cost: Frame10 takes the ECM
    // figure 11, Frame11 the conventional 22.
    c.Frame10->setVisible(true);
    c.Frame11->setVisible(false);
    f.selection().RefreshSystemSummary();
    for (const auto& [shownBox, box] : copies)
        QCOMPARE(c.fptShow(shownBox)->text(), numbers::plainText(100 + box + 0.25));
    // Box 7 takes the second stage's figure when there is one and otherwise the first stage's, as
    // the second half shows with 60000.
    QCOMPARE(c.fptShow(7)->text(), QStringLiteral("80000"));
    QCOMPARE(c.fptShow(11)->text(), QStringLiteral("16-20"));
    QCOMPARE(c.fpccost(CostBox::ContinuousFan)->value(), 11.0);

    // The second half turns each choice round: no second stage, a mode without manual cutoff, and
    // the other frame. Box 11 then shows rating box 9 instead of the manual range.
    c.fpdseer(SeerBox::SecondStage)->clear();
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Operate Heat Pump Down to TBP"));
    c.Frame10->setVisible(false);
    c.Frame11->setVisible(true);
    f.selection().RefreshSystemSummary();
    QCOMPARE(c.fptShow(7)->text(), QStringLiteral("60000"));
    QCOMPARE(c.fptShow(11)->text(), f.box(9));
    QCOMPARE(c.fpccost(CostBox::ContinuousFan)->value(), 22.0);
}

// Both heat-pump frames, rows "17" and "47 F.", and of each row's kW and COP boxes the one
// its stage's toggle chooses.
void TestPanel::heatPumpLayout() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // The open loop and its click leave the geothermal layout behind, so the summary has to bring
    // back the rows, captions and boxes of a heat pump and cannot pass by finding them as built.
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Open);
    c.vbthp(0)->click();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas"));
    // The stages get opposite toggles, so a summary that used one toggle for both would fail: Low
    // pressed shows kW in 37 and 39, High released shows COP in 46 and 47.
    c.vbthp(0)->setPressed(true);
    c.vbthp(1)->setPressed(false);
    f.selection().RefreshSystemSummary();
    QCOMPARE(c.fptShow(3)->text(), QStringLiteral("Hybrid Heat Pump/Natural Gas Furnace"));
    QVERIFY(!c.Frame25->isHidden() && !c.Frame22->isHidden());
    QCOMPARE(c.Label15(CaptionLabel::LowAt17)->text(), QStringLiteral("17"));
    QCOMPARE(c.Label15(CaptionLabel::HighAt17)->text(), QStringLiteral("17"));
    QCOMPARE(c.Label15(CaptionLabel::HighAt47)->text(), QStringLiteral("47 F."));
    QVERIFY(!c.Label15(CaptionLabel::LowAt47)->isHidden() &&
            !c.Label15(CaptionLabel::HighAt47)->isHidden());
    for (int box : {31, 35, 37, 39, 40, 42, 46, 47})
        QVERIFY2(shown(f, box), qPrintable(QString::number(box)));
    for (int box : {26, 45, 43, 44, 49, 50, 51, 52})
        QVERIFY2(!shown(f, box), qPrintable(QString::number(box)));
}

void TestPanel::geothermalLayouts_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::newRow("closed loop") << Closed << "32";
    QTest::newRow("open loop") << Open << "50";
    QTest::newRow("water loop") << Water << "68";
}

void TestPanel::geothermalLayouts() {
    QFETCH(QString, type);
    QFETCH(QString, caption);
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.c().cmbfuel(FuelCombo::OutdoorType)->setText(type);
    f.c().cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
    f.selection().RefreshSystemSummary();
    checkGeothermalLayout(f, caption);
    // A geothermal type stands in the description under its own name, while an air-to-air heat
    // pump with a gas furnace becomes "Hybrid Heat Pump".
    QCOMPARE(f.c().fptShow(3)->text(), type + QStringLiteral("/Electric Furnace"));
    QVERIFY(!f.c().Frame25->isHidden() && !f.c().Frame22->isHidden());
}

void TestPanel::noSystemHidesTheHeatPumpFrames() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    f.selection().RefreshSystemSummary();
    // The frames must be showing first, or the check after "None" would prove nothing.
    QVERIFY(!c.Frame25->isHidden());
    c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("None"));
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("None"));
    f.selection().RefreshSystemSummary();
    QCOMPARE(c.fptShow(3)->text(), QStringLiteral("No System Selected"));
    QVERIFY(c.Frame25->isHidden() && c.Frame22->isHidden());
}

void TestPanel::fuelOutsideTheTableKeepsTheDescription() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.cmbfuel(FuelCombo::OutdoorType)->setText(Hp);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas"));
    f.selection().RefreshSystemSummary();
    {
        // Both written before the panel looks at them again.
        const QSignalBlocker quietType(c.cmbfuel(FuelCombo::OutdoorType));
        const QSignalBlocker quietFuel(c.cmbfuel(FuelCombo::IndoorFuel));
        c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("Air Conditioner"));
        // An empty fuel text matches no description, so the old one stays, although the type has
        // changed.
        c.cmbfuel(FuelCombo::IndoorFuel)->setText(QString());
    }
    f.selection().RefreshSystemSummary();
    QCOMPARE(c.fptShow(3)->text(), QStringLiteral("Hybrid Heat Pump/Natural Gas Furnace"));
    // The frames follow the type even when the description is kept.
    QVERIFY(c.Frame25->isHidden() && c.Frame22->isHidden());
}

// The first selected slot option names the record; only a lower-case "v" is high efficiency.
void TestPanel::fanMotorFollowsTheShownSlot() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    // Column 0 holds the existing system and column 2 System II. The two letters differ in case
    // alone, so the result tells which column was read.
    f.s().records.setField(66, 0, QStringLiteral("v"));
    f.s().records.setField(66, 2, QStringLiteral("V"));
    f.selection().RefreshSystemSummary();
    QCOMPARE(c.fptShow(9)->text(), QStringLiteral("High Efficiency"));
    {
        const ProgramWrite loading(f.s(), ProgramWrite::Reason::SystemLoad); // no save first
        c.optsys(SystemOption::SystemII)->setValue(true);
    }
    // The current system is pointed away from the selected option. If the panel followed it,
    // column 0 with its "v" would give "High Efficiency" again.
    f.s().currentSystem = SystemSlot::Existing;
    // Written again after the option was selected, so that the column holds "V" when the panel
    // reads it, whatever the selection did to the record.
    f.s().records.setField(66, 2, QStringLiteral("V"));
    f.selection().RefreshSystemSummary();
    QCOMPARE(c.fptShow(9)->text(), QStringLiteral("Standard"));
}

void TestPanel::existingData() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.chkari(0)->setValue(1);
    c.cmbfuel(FuelCombo::HeatPumpMode)->setText(QStringLiteral("Operate Heat Pump Down to TBP"));
    f.equipment().ExistingData();
    QCOMPARE(f.s().records.field(3, 0), QStringLiteral("1"));
    QCOMPARE(f.s().records.field(4, 0), QStringLiteral("Operate Heat Pump Down to TBP"));
    // Clearing the box must store "0" over the earlier "1", not leave the old field or an empty
    // one.
    c.chkari(0)->setValue(0);
    f.equipment().ExistingData();
    QCOMPARE(f.s().records.field(3, 0), QStringLiteral("0"));
}

// A stored system of the type the list does not offer comes back with it, and the panel
// describes it.
void TestPanel::storedWaterLoopType() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.s().records.setField(8, 1, Water);
    f.s().records.setField(7, 1, QStringLiteral("Electric"));
    f.c().optsys(SystemOption::SystemI)->setValue(true);
    QCOMPARE(f.text(8), Water);
    // An unlisted type must load without a message to the user.
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    f.selection().RefreshSystemSummary();
    QCOMPARE(f.c().fptShow(3)->text(), QStringLiteral("Water Loop Geothermal/Electric Furnace"));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestPanel)
#include "tst_panel.moc"

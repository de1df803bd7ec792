/*
 * Clicks the two fan motor buttons on a loaded main window and checks the recorded fan type, the
 * visible frame and the blower combo boxes. The airflow test calls the band arithmetic directly,
 * while the others load a BodyFixture of their own, fill the input boxes and then click, because
 * the click works from what the boxes hold at that moment. A dialog that is expected has to be
 * scripted before the click that raises it. The fan type is read back from record field 66, with
 * the system slot as second index: "v" after the high-efficiency button, "m" after the
 * conventional one.
 */
#include "BodyFixture.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "form/UnitOption.h"

#include "mainwindow/FanTypeButtons.h"

#include <QtTest>

using namespace corvalith;

namespace {
const QString ErrorText =
    QStringLiteral("Error # %1 - Please report Error number if problem continues.");
const QString GamaQuestion =
    QStringLiteral("Fan type was selected based on GAMA data. Are you sure you wish to change it?");
const QStringList Horsepowers = {"1/8", "1/6", "1/4", "1/3", "1/2", "3/4", "1", "1 1/8"};

// Keeps the order of the indices given, so an expected list lines up with its combos position by
// position.
QStringList texts(BodyFixture& f, std::initializer_list<int> combos) {
    QStringList list;
    for (int index : combos)
        list << f.c().cmbfuel(index)->text();
    return list;
}

// Shown by the buttons, whichever tab of the editor is in front.
bool shown(BodyFixture&, QWidget* widget) {
    // isVisible() would also be false when a parent is not on screen; isHidden() tells only
    // whether the widget itself was hidden.
    return !widget->isHidden();
}

// The indoor unit from the working GAMA database, as equipment selection would leave it.
void chooseGamaFurnace(BodyFixture& f) {
    f.c().optunit(UnitOption::IndoorGama)->setValue(true);
    f.c().cmbfuel(FuelCombo::IndoorMaker)->setText(QStringLiteral("Sample Heating Co."));
    f.c().cmbfuel(FuelCombo::IndoorModel)->setText(QStringLiteral("SGF80-060"));
}
} // namespace

// QtTest runs each private slot as a test and takes its rows from the slot of the same name ending
// in _data. No state passes from one test to the next.
class ActionsFanTypesTest : public QObject {
    Q_OBJECT
private slots:
    void airflowBands_data();
    void airflowBands();
    void highEfficiencyFillsFromEcmRow_data();
    void highEfficiencyFillsFromEcmRow();
    void highEfficiencyWithoutBandFails_data();
    void highEfficiencyWithoutBandFails();
    void gamaFurnaceTakesItsWattsAndTons_data();
    void gamaFurnaceTakesItsWattsAndTons();
    void gamaQuestionAnsweredNoChangesNothing();
    void conventionalMotorDefaults();
    void conventionalMotorWithZeroEfficiency();
};

// The design airflow is the heat gain divided by 30 with the fraction dropped: 13530 gives 451,
// while 13529.9 still gives 450. The band is then looked up from that whole number: 450 falls to
// 400 but 451 rises to 500, 900 has no band of its own and takes 1000, and 1651 to 6000 take 2000.
// Airflows of 0 and 6001 lie outside the bands.
void ActionsFanTypesTest::airflowBands_data() {
    QTest::addColumn<double>("heatGain");
    QTest::addColumn<int>("designCfm");
    QTest::addColumn<int>("ecmCfm"); // 0: no row
    QTest::newRow("24000") << 24000.0 << 800 << 800;
    QTest::newRow("27000, no 900 band") << 27000.0 << 900 << 1000;
    QTest::newRow("13500") << 13500.0 << 450 << 400;
    QTest::newRow("13530") << 13530.0 << 451 << 500;
    QTest::newRow("whole part 13529.9") << 13529.9 << 450 << 400;
    QTest::newRow("30 gives 1") << 30.0 << 1 << 400;
    QTest::newRow("29 gives 0") << 29.0 << 0 << 0;
    QTest::newRow("1651") << 49530.0 << 1651 << 2000;
    QTest::newRow("6000") << 180000.0 << 6000 << 2000;
    QTest::newRow("6001") << 180030.0 << 6001 << 0;
}

void ActionsFanTypesTest::airflowBands() {
    QFETCH(double, heatGain);
    QFETCH(int, designCfm);
    QFETCH(int, ecmCfm);
    QCOMPARE(int(FanTypeButtons::designCfm(heatGain)), designCfm);
    // value_or(0) turns a missing band into the 0 that the rows use for it; 0 is not a band, so
    // the two cannot be confused.
    QCOMPARE(FanTypeButtons::ecmBandCfm(designCfm).value_or(0), ecmCfm);
}

// Each row goes from heat gain through design airflow to a band: 27000 / 30 = 900, which lands on
// the 1000 row with 270 and 125 watts.
void ActionsFanTypesTest::highEfficiencyFillsFromEcmRow_data() {
    QTest::addColumn<double>("heatGain");
    QTest::addColumn<QString>("cfm");
    QTest::addColumn<QString>("at50");
    QTest::addColumn<QString>("at25");
    QTest::newRow("24000 -> 800") << 24000.0 << "800"
                                  << "200"
                                  << "95";
    QTest::newRow("27000 -> 1000") << 27000.0 << "1000"
                                   << "270"
                                   << "125";
    QTest::newRow("13530 -> 500") << 13530.0 << "500"
                                  << "115"
                                  << "55";
}

void ActionsFanTypesTest::highEfficiencyFillsFromEcmRow() {
    QFETCH(double, heatGain);
    QFETCH(QString, cfm);
    QFETCH(QString, at50);
    QFETCH(QString, at25);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.optsys(SystemOption::SystemII)->setValue(true);
    c.fpdopt(OptBox::HeatGain)->setValue(heatGain);
    c.vbtopt(OptButton::ConventionalMotor)
        ->click(); // start from the conventional frame with its watts
    // Without watts here, the check below that the click empties the conventional combos would
    // prove nothing.
    QVERIFY(!c.cmbfuel(FuelCombo::FurnaceConventionalWatts)->text().isEmpty());
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    QCOMPARE(f.s().records.field(66, 2), QStringLiteral("v"));
    QVERIFY(shown(f, c.Frame10));
    QVERIFY(!shown(f, c.Frame11));
    QCOMPARE(texts(f, {25, 24, 23, 1}), (QStringList{"", "", "", ""}));
    // One ECM row feeds several combos: its airflow goes to 19, 18, 2 and 17, one wattage to 21,
    // 20 and 3, and the other wattage to 22 alone.
    QCOMPARE(texts(f, {19, 18, 2}), (QStringList{cfm, cfm, cfm}));
    QCOMPARE(texts(f, {21, 20, 3}), (QStringList{at50, at50, at50}));
    QCOMPARE(texts(f, {17, 22}), (QStringList{cfm, at25}));
    // A single item in each list shows that the look-up replaces earlier choices instead of adding
    // to them.
    for (int index : {19, 18, 2, 17})
        QCOMPARE(c.cmbfuel(index)->items(), QStringList{cfm});
    for (int index : {21, 20, 3})
        QCOMPARE(c.cmbfuel(index)->items(), QStringList{at50});
    QCOMPARE(c.cmbfuel(FuelCombo::ContinuousEcmWatts)->items(), QStringList{at25});
}

// The rows reach the failure by different ways: 29 and 180030 give airflows without a band, 24000
// has its band 800 but the row is deleted first, and 1.0e8 / 30 is about 3.3 million, beyond the
// 32767 of a 16-bit integer.
void ActionsFanTypesTest::highEfficiencyWithoutBandFails_data() {
    QTest::addColumn<double>("heatGain");
    QTest::addColumn<QString>("sql"); // run on motor.mdb before the click
    QTest::addColumn<int>("number");
    QTest::newRow("design CFM 0") << 29.0 << QString() << 3021;
    QTest::newRow("design CFM 6001") << 180030.0 << QString() << 3021;
    QTest::newRow("band without row") << 24000.0 << "DELETE FROM ecm WHERE cfm = 800" << 3021;
    QTest::newRow("16-bit overflow") << 1.0e8 << QString() << 6;
}

void ActionsFanTypesTest::highEfficiencyWithoutBandFails() {
    QFETCH(double, heatGain);
    QFETCH(QString, sql);
    QFETCH(int, number);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.fpdopt(OptBox::HeatGain)->setValue(heatGain);
    c.vbtopt(OptButton::ConventionalMotor)->click();
    // Taken after the conventional click and before the failing one, so the last check sees only
    // what the failing click did.
    const QStringList lists = c.cmbfuel(FuelCombo::FurnaceCfm)->items();
    if (!sql.isEmpty())
        f.execute(QStringLiteral("motor.mdb"), sql);
    f.world.dialogs().expectMessage(ErrorText.arg(number));
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    // What was done before the failing look-up stays done; the lists are left as they were.
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("v"));
    QVERIFY(shown(f, c.Frame10));
    QCOMPARE(texts(f, {25, 24, 23, 1}), (QStringList{"", "", "", ""}));
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceCfm)->items(), lists);
}

// Capacity is turned into whole tons of 12000, and each ton asks for 400 CFM: 42000 is 3.5 tons,
// rounded to the even 4, so 1600 CFM and the 540 watts of that row. With no capacity, 18000 / 30 =
// 600 CFM is used instead.
void ActionsFanTypesTest::gamaFurnaceTakesItsWattsAndTons_data() {
    QTest::addColumn<double>("capacity");
    QTest::addColumn<QString>("coolingCfm");
    QTest::addColumn<QString>("coolingWatts");
    // 30000 is 2.5 tons: halves go to the even 2.
    QTest::newRow("2.5 tons -> 2") << 30000.0 << "800"
                                   << "200";
    QTest::newRow("3.5 tons -> 4") << 42000.0 << "1600"
                                   << "540";
    QTest::newRow("3 tons") << 36000.0 << "1200"
                            << "350";
    // Capacity of 1 or less keeps the design-load row (heat gain 18000: 600).
    QTest::newRow("no capacity") << 0.0 << "600"
                                 << "140";
}

void ActionsFanTypesTest::gamaFurnaceTakesItsWattsAndTons() {
    QFETCH(double, capacity);
    QFETCH(QString, coolingCfm);
    QFETCH(QString, coolingWatts);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    chooseGamaFurnace(f);
    c.fpdopt(OptBox::HeatGain)->setValue(18000);
    c.fpdseer(SeerBox::Capacity)->setValue(capacity);
    // Equipment selection sets the type itself: no question.
    const ProgramWrite byProgram(f.s(), ProgramWrite::Reason::FanTypeChoice);
    // byProgram lives to the end of the function, so it also covers the conventional click further
    // down; with a GAMA unit chosen, either click could otherwise meet the question.
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    // The furnace brings its own watts, so there is no airflow to choose for the furnace cycle and
    // its list stays empty. Cooling still goes through the ECM row.
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceCfm)->count(), 0);
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceEcmWatts)->text(),
             QStringLiteral("420")); // the furnace's own blower watts
    QCOMPARE(texts(f, {18, 2}), (QStringList{coolingCfm, coolingCfm}));
    QCOMPARE(texts(f, {21, 3}), (QStringList{coolingWatts, coolingWatts}));

    // The conventional motor takes the furnace watts for the furnace cycle.
    c.vbtopt(OptButton::ConventionalMotor)->click();
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceConventionalWatts)->text(), QStringLiteral("420"));
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceHp)->count(), 0);
    QCOMPARE(c.cmbfuel(FuelCombo::HeatPumpHp)->items(), Horsepowers);
}

void ActionsFanTypesTest::gamaQuestionAnsweredNoChangesNothing() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.fpdopt(OptBox::HeatGain)->setValue(24000);
    c.vbtopt(OptButton::ConventionalMotor)->click();
    chooseGamaFurnace(f);
    // The question is held back while a FanTypeChoice write is active, so this makes sure the
    // click below counts as the user's own. The first click came before the GAMA unit was chosen
    // and raised no question.
    QVERIFY(!ProgramWrite::active(f.s(), ProgramWrite::Reason::FanTypeChoice));
    // Covers the combos of both frames, since a switch begun before the answer would empty one
    // group or fill the other.
    const QStringList before = texts(f, {0, 1, 2, 3, 12, 18, 19, 20, 21, 22, 23, 24, 25});

    f.world.dialogs().expectMessage(GamaQuestion, MessageAnswer::No);
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("m"));
    QVERIFY(shown(f, c.Frame11));
    QVERIFY(!shown(f, c.Frame10));
    QCOMPARE(texts(f, {0, 1, 2, 3, 12, 18, 19, 20, 21, 22, 23, 24, 25}), before);
    QCOMPARE(f.world.dialogs().prompts().first().icon, MessageIcon::Question);
    QCOMPARE(f.world.dialogs().prompts().first().buttons, MessageButtons::YesNo);

    f.world.dialogs().expectMessage(GamaQuestion, MessageAnswer::Yes);
    // The same click from the same state, now answered Yes, shows that the No above was what
    // stopped the change.
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("v"));
    QVERIFY(shown(f, c.Frame10));
}

void ActionsFanTypesTest::conventionalMotorDefaults() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.optsys(SystemOption::SystemIII)->setValue(true);
    c.fpdopt(OptBox::HeatGain)->setValue(24000);
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    QVERIFY(!c.cmbfuel(FuelCombo::FurnaceEcmWatts)->text().isEmpty());
    // The motor figures have to be in place before the click, which computes the watts from them.
    c.fpdseer(SeerBox::MotorVolts)->setValue(115);
    c.fpdseer(SeerBox::MotorEfficiency)->setValue(0.6);
    c.fpdseer(SeerBox::MotorPowerFactor)->setValue(0.8);
    c.vbtopt(OptButton::ConventionalMotor)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    QCOMPARE(f.s().records.field(66, 3), QStringLiteral("m"));
    QVERIFY(shown(f, c.Frame11));
    QVERIFY(!shown(f, c.Frame10));
    QCOMPARE(texts(f, {3, 20, 21, 22}), (QStringList{"", "", "", ""}));
    for (int index : {12, 0, 13, 16}) {
        QCOMPARE(c.cmbfuel(index)->items(), Horsepowers);
        QCOMPARE(c.cmbfuel(index)->text(), QStringLiteral("1/2"));
    }
    // Half a horsepower at efficiency 0.6 and power factor 0.8.
    QCOMPARE(texts(f, {25, 1, 24, 23}), (QStringList{"777", "777", "777", "777"}));
    // The watts are a computed text, not a choice, so the lists behind them stay empty.
    for (int index : {25, 1, 24, 23})
        QCOMPARE(c.cmbfuel(index)->count(), 0);
}

void ActionsFanTypesTest::conventionalMotorWithZeroEfficiency() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.fpdopt(OptBox::HeatGain)->setValue(24000);
    c.vbtopt(OptButton::HighEfficiencyMotor)->click();
    // A marker typed in by hand: if the click wrote or cleared the watts despite the zero
    // efficiency, 333 would be gone.
    c.cmbfuel(FuelCombo::FurnaceConventionalWatts)->setText(QStringLiteral("333"));
    c.fpdseer(SeerBox::MotorEfficiency)->setValue(0);
    // The message names the inputs that are zero, not a furnace output.
    f.world.dialogs().expectMessage(
        QStringLiteral("The conventional motor's Volts, Efficiency and Power-Factor (Motor and Fan "
                       "Settings) must be greater than 0."));
    c.vbtopt(OptButton::ConventionalMotor)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    // The fan type, the frame and the horsepower list are set before the motor figures are
    // checked, so they change even though the watts do not.
    QCOMPARE(f.s().records.field(66, 0), QStringLiteral("m"));
    QVERIFY(shown(f, c.Frame11));
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceHp)->items(), Horsepowers);
    QCOMPARE(c.cmbfuel(FuelCombo::FurnaceConventionalWatts)->text(),
             QStringLiteral("333")); // no watts written
}

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included here,
// after the class.
QTEST_MAIN(ActionsFanTypesTest)
#include "tst_actions_fantypes.moc"

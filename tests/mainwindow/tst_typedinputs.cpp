/*
 * Types into number boxes of the main window as a user does and checks what each box keeps, what
 * it displays and which message it raises. An entry is judged when the focus leaves its box, so a
 * typing test first calls start() to get an active window, and type() then ends by moving to
 * another box. What is accepted travels on to the corrected heat loss, the echo boxes, the start
 * temperatures and the gathered job, while a refused entry must leave all that as it was. Rates
 * picked from the utility list come in without typing and are checked for their decimals.
 */
#include "BodyFixture.h"
#include "form/CostBox.h"
#include "form/OptBox.h"
#include "form/OptButton.h"

#include "form/UtilityList.h"
#include "jobs/JobGathering.h"

#include <QLineEdit>
#include <QtTest>

using namespace corvalith;

namespace {

// %1 takes the box's caption and %2 the text as it was typed.
const QString NotANumber =
    QStringLiteral("%1: \"%2\" is not a number. Type decimals after a point, as in 0.15, and no "
                   "other characters.");

// A loaded body, shown and active so that typing and Tab reach its boxes.
struct TypingFixture : BodyFixture {
    // False when the load fails or the window does not become active in time. A test has to check
    // it, since focus changes in an inactive window do not reach the boxes as they do for a user.
    bool start(int tab) {
        if (!load())
            return false;
        c().SSTab1->setCurrentTab(tab);
        body().show();
        body().activateWindow();
        return QTest::qWaitForWindowActive(&body());
    }
    // Types into the box as a user does, then leaves it for another box.
    void type(NumberBox* box, const QString& text, NumberBox* next) {
        // The focus comes first, then the selection, so that the typed keys replace the old text
        // instead of being added to it. The box passed as next must be a different one: without a
        // change of focus the entry is not taken.
        box->setFocus(Qt::TabFocusReason);
        box->editor()->selectAll();
        QTest::keyClicks(box->editor(), text);
        next->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

class TypedInputsTest : public QObject {
    Q_OBJECT
private slots:
    void generalInformationBoxes_data();
    void generalInformationBoxes();
    void typedNegativeLossLeavesNoNegativeLoad();
    void utilityRatesShowTheirDecimals();
    void startTemperaturesFollowTheUnit_data();
    void startTemperaturesFollowTheUnit();
};

// "before" is put in by code, "after" is the plain text the box holds once left, and "shown" is
// what its editor displays. Where a message is expected the entry is refused, so "after" equals
// "before".
void TypedInputsTest::generalInformationBoxes_data() {
    QTest::addColumn<QString>("kind"); // "cost" for fpccost, "opt" for fpdopt
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message"); // %1 the box's caption; empty: none

    // Passing "%1" as the first argument keeps that place open: both arguments are filled in
    // together, and the test puts the box's caption there later. A comma is no decimal point, so
    // 0,15 must not turn into 0.15 or 15.
    QTest::newRow("comma for the decimal point") << "cost" << 0 << "0.1"
                                                 << "0,15"
                                                 << "0.1"
                                                 << "$0.10" << NotANumber.arg("%1", "0,15");
    // Two decimals are the least that is displayed, not the most: 0.1 reads $0.10, but 0.1347
    // keeps all four.
    QTest::newRow("four decimals of a kWh rate") << "cost" << 0 << "0.1"
                                                 << "0.1347"
                                                 << "0.1347"
                                                 << "$0.1347"
                                                 << "";
    QTest::newRow("three decimals of a therm") << "cost" << 1 << "1.2"
                                               << "1.285"
                                               << "1.285"
                                               << "$1.285"
                                               << "";
    // Six decimals are refused outright rather than rounded to 0.12346, so the earlier 0.1 comes
    // back.
    QTest::newRow("a sixth decimal") << "cost" << 16 << "0.1"
                                     << "0.123456"
                                     << "0.1"
                                     << "$0.10"
                                     << "%1 takes at most 5 decimals.";
    // The entry is judged whole. Stopping at the range while typing would leave the "1" of "10", a
    // valid factor nobody entered.
    QTest::newRow("cfactor of 10 is not cut to 1") << "opt" << 13 << "0.8"
                                                   << "10"
                                                   << "0.8"
                                                   << "0.80"
                                                   << "%1 must be between 0.5 and 1.";
    QTest::newRow("negative price") << "cost" << 2 << "1.5"
                                    << "-1.5"
                                    << "1.5"
                                    << "$1.50"
                                    << "%1 must be at least 0.";
    // Here the comma stands before a group of three digits, so it is read as grouping and dropped,
    // unlike the one in 0,15.
    QTest::newRow("thousands grouped") << "opt" << 18 << "48000"
                                       << "52,500"
                                       << "52500"
                                       << "52500"
                                       << "";
    QTest::newRow("negative heat loss") << "opt" << 18 << "48000"
                                        << "-48000"
                                        << "48000"
                                        << "48000"
                                        << "%1 must be at least 0.";
    QTest::newRow("negative heat gain") << "opt" << 19 << "30000"
                                        << "-1"
                                        << "30000"
                                        << "30000"
                                        << "%1 must be at least 0.";
    // On its way to 0.6 the text is "0", which lies below the minimum of 0.5. A range check on
    // each key would make this entry impossible.
    QTest::newRow("cfactor through its leading zero") << "opt" << 13 << "1"
                                                      << "0.6"
                                                      << "0.6"
                                                      << "0.60"
                                                      << "";
    QTest::newRow("cfactor below its range") << "opt" << 20 << "1"
                                             << "0.3"
                                             << "1"
                                             << "1.00"
                                             << "%1 must be between 0.5 and 1.";
    // The last character is the letter O, not a zero. Reading only the digits in front of it would
    // give 4800, a tenth of the intended load.
    QTest::newRow("letters") << "opt" << 18 << "48000"
                             << "4800O"
                             << "48000"
                             << "48000" << NotANumber.arg("%1", "4800O");
}

void TypedInputsTest::generalInformationBoxes() {
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    TypingFixture f;
    QVERIFY(f.start(1));
    auto& c = f.c();
    // The cast gives both branches the common type NumberBox*, through which the rest of the test
    // handles either kind of box.
    NumberBox* box = kind == "cost" ? static_cast<NumberBox*>(c.fpccost(index)) : c.fpdopt(index);
    box->setText(before);
    const QString caption = box->caption();
    // Announced before the typing, because the message comes up while type() is moving the focus
    // away.
    if (!message.isEmpty())
        f.world.dialogs().expectMessage(message.arg(caption));
    // The heat gain box cannot be left for itself, so its own row moves on to the heat loss box.
    f.type(box, typed,
           box == c.fpdopt(OptBox::HeatGain) ? c.fpdopt(OptBox::HeatLoss)
                                             : c.fpdopt(OptBox::HeatGain));
    QCOMPARE(box->text(), after);
    QCOMPARE(box->editor()->text(), shown);
    QVERIFY_ANSWERED(f.world.dialogs());
    // The expected message was built from this same caption, so an empty or general one would
    // match unnoticed without this check.
    QVERIFY(!caption.isEmpty() && caption != QLatin1String("This box"));
}

// The corrected loss follows the box back: no negative load reaches the calculation.
void TypedInputsTest::typedNegativeLossLeavesNoNegativeLoad() {
    TypingFixture f;
    QVERIFY(f.start(1));
    auto& c = f.c();
    c.fpdopt(OptBox::HeatLoss)->setValue(48000);
    // With a factor of 1 the corrected loss equals the loss, so a negative entry that got through
    // would show as -48000 at the end.
    c.fpdopt(OptBox::HeatLossCfactor)->setValue(1);
    QCOMPARE(c.fpdopt(OptBox::HeatLoss)->caption(), QStringLiteral("Heat Loss"));
    f.world.dialogs().expectMessage("Heat Loss must be at least 0.");
    f.type(c.fpdopt(OptBox::HeatLoss), "-48000", c.fpdopt(OptBox::HeatGain));
    QCOMPARE(c.fpdopt(OptBox::HeatLossCorrected)->value(), 48000.0);
}

void TypedInputsTest::utilityRatesShowTheirDecimals() {
    BodyFixture f;
    // The row goes in before load(), so the window finds it in the database from the start.
    f.execute("utility.mdb",
              "INSERT INTO utilitydata (utility, summercost, wintercost, hpcost, natcost, lpcost, "
              "oilcost, watts, therm, lpgal, oilgal) VALUES ('A Three Decimal Utility', 0.152, "
              "0.138, 0.112, 1.285, 0, 0, 3413, 100000, 91500, 140000)");
    QVERIFY(f.load());
    auto& c = f.c();
    c.vbtopt(OptButton::SelectUtilityCost)->click();
    // The row is looked up by name, so the test does not depend on where the list sorts it; -1
    // means it was not found.
    int row = -1;
    for (int i = 0; i < c.lstutility->count(); ++i)
        if (c.lstutility->itemText(i) == QLatin1String("A Three Decimal Utility"))
            row = i;
    QVERIFY(row >= 0);
    c.lstutility->setListIndex(row);
    // Boxes 0, 16, 11 and 1 take the summer, winter, hpcost and natcost rates of the inserted row.
    // Each has three decimals, so a display cut to two would give $0.15 instead of $0.152.
    const std::pair<int, const char*> shown[] = {
        {0, "$0.152"}, {16, "$0.138"}, {11, "$0.112"}, {1, "$1.285"}};
    for (const auto& [box, text] : shown)
        QCOMPARE(c.fpccost(box)->editor()->text(), QString::fromLatin1(text));
    // The box's own text is the bare number; the dollar sign belongs to the editor's display.
    QCOMPARE(c.fpccost(CostBox::SummerElectric)->text(), QStringLiteral("0.152"));
}

// The typed °C is turned into the nearest whole °F, and the box then shows that °F converted back,
// which need not be what was typed. For 24 °C: 24 * 9 / 5 + 32 = 75.2, kept as 75, and (75 - 32) *
// 5 / 9 = 23.9.
void TypedInputsTest::startTemperaturesFollowTheUnit_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("echo");
    QTest::addColumn<QString>("celsiusShown"); // the laid-out °F value in °C
    QTest::addColumn<QString>("typed");        // in °C
    QTest::addColumn<int>("fahrenheit");       // what the calculation and the job keep
    QTest::addColumn<QString>("echoShown");
    QTest::addColumn<QString>("keptShown"); // the box once left: the whole °F in °C

    QTest::newRow("cooling 21 C is 70 F") << 16 << 17 << "21.1"
                                          << "21" << 70 << "70"
                                          << "21.1";
    QTest::newRow("cooling 24 C") << 16 << 17 << "21.1"
                                  << "24" << 75 << "75"
                                  << "23.9";
    // 15.5 °C is 59.9 °F, kept as 60, which is 15.6 °C.
    QTest::newRow("heating 15.5 C") << 22 << 23 << "18.3"
                                    << "15.5" << 60 << "60"
                                    << "15.6";
    QTest::newRow("heating 18.3 C is 65 F") << 22 << 23 << "18.3"
                                            << "18.3" << 65 << "65"
                                            << "18.3";
}

void TypedInputsTest::startTemperaturesFollowTheUnit() {
    QFETCH(int, box);
    QFETCH(int, echo);
    QFETCH(QString, celsiusShown);
    QFETCH(QString, typed);
    QFETCH(int, fahrenheit);
    QFETCH(QString, echoShown);
    QFETCH(QString, keptShown);
    TypingFixture f;
    QVERIFY(f.start(1));
    auto& c = f.c();
    auto& s = f.s();
    // Both temperatures are set before the unit changes, so the °C figures checked below come from
    // the switch itself.
    c.fpdopt(OptBox::StartCooling)->setValue(70);
    c.fpdopt(OptBox::StartHeating)->setValue(65);
    c.optTemp(1)->setValue(true);
    QCOMPARE(c.Label42->text(), QStringLiteral("°C"));
    QCOMPARE(c.fpdopt(box)->editor()->text(), celsiusShown);
    // The echo box stays in °F whichever unit is chosen.
    QCOMPARE(c.fpdopt(echo)->editor()->text(), box == 16 ? QStringLiteral("70") : "65");
    // Switching kept the °F values the calculation reads.
    QCOMPARE(s.startCoolingTemperature, qint16(70));
    QCOMPARE(s.startHeatingTemperature, qint16(65));

    f.type(c.fpdopt(box), typed, c.fpdopt(OptBox::HeatLoss));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QCOMPARE(c.fpdopt(echo)->editor()->text(), echoShown);
    QCOMPARE(c.fpdopt(box)->editor()->text(), keptShown);
    QCOMPARE(box == 16 ? s.startCoolingTemperature : s.startHeatingTemperature, qint16(fahrenheit));
    // The job is gathered while the window still shows °C; it must hold the whole °F all the same.
    const JobLocation stored = JobGathering::location(c);
    QCOMPARE(box == 16 ? stored.startAC : stored.stophtg, qint16(fahrenheit));

    // Back in °F the box shows the whole °F again.
    c.optTemp(0)->setValue(true);
    // The text must be exact: the shown 23.9 °C converted back would be 75.02, not the 75 that was
    // kept.
    QCOMPARE(c.fpdopt(box)->text(), QString::number(fahrenheit));
    QCOMPARE(box == 16 ? s.startCoolingTemperature : s.startHeatingTemperature, qint16(fahrenheit));
}

QTEST_MAIN(TypedInputsTest)
#include "tst_typedinputs.moc"

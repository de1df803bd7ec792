// A horsepower or an air flow picked in the blower motor frames: the watts of its cycle.
#include "SelectionFixture.h"
#include "form/FuelCombo.h"
#include "form/SeerBox.h"

#include <QLineEdit>
#include <QtTest>

using namespace corvalith;

namespace {

// Puts the three motor defaults into the window's boxes as text, before a horsepower is picked.
// The tests use efficiency 0.65 and power factor 0.8, whose product 0.52 is the divisor of the
// expected watts.
void motorDefaults(SelectionFixture& f, const char* volts, const char* efficiency,
                   const char* powerFactor) {
    f.c().fpdseer(SeerBox::MotorVolts)->setText(QLatin1String(volts));
    f.c().fpdseer(SeerBox::MotorEfficiency)->setText(QLatin1String(efficiency));
    f.c().fpdseer(SeerBox::MotorPowerFactor)->setText(QLatin1String(powerFactor));
}

// Gives a combo known entries and then the text "kept", which is in none of the lists. A handler
// that writes the combo replaces this text, so "kept" afterwards proves that nothing was written.
// The text comes last because clearing and filling the list can change what is shown.
void fill(SelectionFixture& f, int combo, const QStringList& items) {
    f.c().cmbfuel(combo)->clear();
    f.c().cmbfuel(combo)->addItems(items);
    f.c().cmbfuel(combo)->setText(QStringLiteral("kept"));
}

} // namespace

// Two families of combos are tested. A horsepower is turned into watts by calculation (12 to 25,
// 13 to 24, 0 to 1, 16 to 23), while an air flow takes the entry at the same position of its
// paired watts list. A pick stands for the user's Click, and keystrokes for a mere change of text.
class TestBlowers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once per row of the slot with the same name plus "_data", so the two
    // names must stay in step.
    void horsepowerGivesWatts_data();
    void horsepowerGivesWatts();
    void zeroMotorDefaultGivesZeroAndItsMessage();
    void typedHorsepowerChangesNothing();
    void airFlowTakesTheWattsAtItsPosition_data();
    void airFlowTakesTheWattsAtItsPosition();
    void manufacturerFurnaceSetsTheContinuousCycle();
    void wattsListShorterThanItsAirFlows();
};

void TestBlowers::horsepowerGivesWatts_data() {
    QTest::addColumn<int>("hp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("watts");
    QTest::addColumn<QString>("expected");
    // 0.5 x 746 / 0.52 is 717.3, shown as 717. A mixed number counts as a sum: 1 1/8 gives 1.125 x
    // 746 / 0.52 = 1613.9, shown as 1614.
    QTest::newRow("furnace 1/2") << 12 << "1/2" << 25 << "717";
    QTest::newRow("cooling 1 1/8") << 13 << "1 1/8" << 24 << "1614";
    QTest::newRow("heat pump 1/3") << 0 << "1/3" << 1 << "478";
    QTest::newRow("continuous 1/8") << 16 << "1/8" << 23 << "179";
    // By the formula 2 would give 2869 watts, but a text that is not one of the known horsepowers
    // gives 0.
    QTest::newRow("a text outside the list") << 13 << "2" << 24 << "0";
}

// Volts 115, efficiency 0.65, power factor 0.8: horsepower x 746 / 0.52, halves to even.
void TestBlowers::horsepowerGivesWatts() {
    QFETCH(int, hp);
    QFETCH(QString, text);
    QFETCH(int, watts);
    QFETCH(QString, expected);
    SelectionFixture f;
    QVERIFY(f.loaded);
    motorDefaults(f, "115", "0.65", "0.8");
    // An entry the list lacks, such as "2", is added first so that it can be picked like the
    // others.
    if (!f.items(hp).contains(text))
        f.c().cmbfuel(hp)->addItem(text);
    f.pick(hp, text);
    QCOMPARE(f.text(watts), expected);
    // An unknown horsepower gives its 0 silently, unlike a motor default of 0, which brings a
    // message.
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

// The division fails: the watts read "0", and the one message names the default that is 0.
void TestBlowers::zeroMotorDefaultGivesZeroAndItsMessage() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    motorDefaults(f, "115", "0", "0.8");
    // A value other than 0 stands in the watts first, so the "0" read later must have been written
    // by the pick.
    f.c().cmbfuel(FuelCombo::FurnaceConventionalWatts)->setText(QStringLiteral("600"));
    f.world.dialogs().expectMessage(QString());
    f.pick(12, QStringLiteral("3/4"));
    QCOMPARE(f.text(25), QStringLiteral("0"));
    QCOMPARE(f.world.dialogs().prompts().size(), 1);
    const QString box = f.world.dialogs().prompts().first().text;
    // Only the efficiency is 0 here, so the message must name it and leave out the volts, which
    // are 115.
    QVERIFY2(box.contains(QStringLiteral("11")) && box.contains(QStringLiteral("Efficiency")) &&
                 !box.contains(QStringLiteral("Volts (")) &&
                 box.contains(QStringLiteral("cmbfuel Click")),
             qPrintable(box));
    // The window goes on: with the default mended the next pick has its watts.
    motorDefaults(f, "115", "0.65", "0.8");
    f.pick(12, QStringLiteral("1/2"));
    QCOMPARE(f.text(25), QStringLiteral("717"));
}

void TestBlowers::typedHorsepowerChangesNothing() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    motorDefaults(f, "115", "0.65", "0.8");
    // The 900 shows whether typing calculates: 3/4 would replace it with 1076.
    f.c().cmbfuel(FuelCombo::CoolingConventionalWatts)->setText(QStringLiteral("900"));
    QLineEdit* typed = f.c().cmbfuel(FuelCombo::CoolingHp)->widget()->lineEdit();
    // The old text is selected so that the keystrokes replace it instead of being added to it.
    typed->selectAll();
    QTest::keyClicks(typed, "3/4");
    QCOMPARE(f.text(13), QStringLiteral("3/4"));
    QCOMPARE(f.text(24), QStringLiteral("900"));
    // The same text is already shown, yet picking it calculates: 0.75 x 746 / 0.52 = 1075.96,
    // shown as 1076.
    f.pick(13, QStringLiteral("3/4"));
    QCOMPARE(f.text(24), QStringLiteral("1076"));
}

void TestBlowers::airFlowTakesTheWattsAtItsPosition_data() {
    QTest::addColumn<int>("cfm");
    QTest::addColumn<int>("watts");
    QTest::newRow("heat pump") << 2 << 3;
    QTest::newRow("continuous") << 17 << 22;
    QTest::newRow("cooling") << 18 << 21;
    QTest::newRow("furnace") << 19 << 20;
}

void TestBlowers::airFlowTakesTheWattsAtItsPosition() {
    QFETCH(int, cfm);
    QFETCH(int, watts);
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The four air flow lists are alike and so are the four watts lists, so a value taken from the
    // wrong pair would look right. The checks for "kept" are what tell the pairs apart.
    for (int combo : {2, 17, 18, 19})
        fill(f, combo, {"600", "800", "1000", "1200"});
    for (int combo : {3, 20, 21, 22})
        fill(f, combo, {"150", "210", "280", "360"});
    // "1000" is at position 2 counted from 0, and position 2 of the watts list holds "280".
    f.pick(cfm, QStringLiteral("1000"));
    QCOMPARE(f.text(watts), QStringLiteral("280"));
    for (int other : {3, 20, 21, 22})
        if (other != watts)
            QCOMPARE(f.text(other), QStringLiteral("kept"));
    for (int other : {2, 17, 18, 19})
        if (other != cfm)
            QCOMPARE(f.text(other), QStringLiteral("kept"));
}

// A manufacturer furnace has one continuous entry per cooling entry: the cooling pick sets
// the continuous cycle too. No other source does.
void TestBlowers::manufacturerFurnaceSetsTheContinuousCycle() {
    for (int source : {10, 11}) {
        // A new window for each source keeps the first pass's texts and source out of the second.
        SelectionFixture f;
        QVERIFY(f.loaded);
        // The source is chosen before the lists are filled, so whatever that choice loads cannot
        // replace the test entries.
        f.c().optunit(source)->setValue(true);
        fill(f, 18, {"600", "800", "1000"});
        fill(f, 21, {"150", "210", "280"});
        fill(f, 17, {"300", "400", "500"});
        fill(f, 22, {"40", "55", "75"});
        // Position 2 gives "280" for the cooling watts. Under source 10 it also gives "500" and
        // "75" for the continuous cycle.
        f.pick(18, QStringLiteral("1000"));
        QCOMPARE(f.text(21), QStringLiteral("280"));
        const bool mfg = source == 10;
        QCOMPARE(f.text(17), mfg ? QStringLiteral("500") : QStringLiteral("kept"));
        QCOMPARE(f.text(22), mfg ? QStringLiteral("75") : QStringLiteral("kept"));
    }
}

void TestBlowers::wattsListShorterThanItsAirFlows() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    fill(f, 19, {"600", "800", "1000"});
    fill(f, 20, {"150", "210"});
    // "1000" is at position 2 but the watts list ends at position 1, so the watts shown stay and
    // no message appears.
    f.pick(19, QStringLiteral("1000"));
    QCOMPARE(f.text(20), QStringLiteral("kept"));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

QTEST_MAIN(TestBlowers)
#include "tst_blowers.moc"

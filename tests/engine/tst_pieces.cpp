// The named pieces: cooling EER tables, furnace derating and stage choice, motor watts and the
// heat-pump stage tables.

#include "core/Error.h"
#include "engine/BlowerPower.h"
#include "engine/EfficiencyTables.h"
#include "engine/Furnace.h"
#include "engine/StageTables.h"

#include <QTest>
#include <cmath>

using namespace corvalith;
using namespace corvalith::engine;

namespace {

// Table rows are numbered 8 to 21, so position 0 in the list is row 8 and position 13 is row 21.
QStringList cellsOf(const StageTable& table) {
    return QStringList(table.cells.begin(), table.cells.end());
}

// Returns 0 when nothing is thrown, so a call that wrongly succeeds fails the comparison with the
// expected number. Exceptions of other types pass through to the test runner.
int errorNumberOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class PiecesTest : public QObject {
    Q_OBJECT

private slots:
    void eerTables_data();
    void eerTables();
    void afueExponentBounds_data();
    void afueExponentBounds();
    void afueModulatingAndRounding();
    void furnaceStage();
    void motorWatts_data();
    void motorWatts();
    void motorWattsZeroDefaultsFail();
    void straightLineTables();
    void closedLoopAndOpenLoopTables();
    void completionFromKwOrCop();
    void zeroAndEmptyRatings();
    void clearing();
};

void PiecesTest::eerTables_data() {
    QTest::addColumn<int>("bin");
    QTest::addColumn<double>("air");
    QTest::addColumn<double>("closed");
    QTest::addColumn<double>("open");
    // Bins 22 to 30 carry values and the neighbours on either side give 0. For a rating of 10 the
    // air column falls 0.7 per bin, so bin 26 is 12.8 - 4 x 0.7 = 10, and the closed column falls
    // 0.12 per bin.
    QTest::newRow("bin 22") << 22 << 12.8 << 10.0 << 10.0;
    QTest::newRow("bin 26") << 26 << 10.0 << 9.52 << 10.0;
    QTest::newRow("bin 30") << 30 << 7.2 << 9.04 << 10.0;
    QTest::newRow("bin 21") << 21 << 0.0 << 0.0 << 0.0;
    QTest::newRow("bin 31") << 31 << 0.0 << 0.0 << 0.0;
}

void PiecesTest::eerTables() {
    QFETCH(int, bin);
    QFETCH(double, air);
    QFETCH(double, closed);
    QFETCH(double, open);
    const qint16 b = qint16(bin);
    QCOMPARE(GetEER(10, b), air);
    QCOMPARE(GetGEOEERClosed(10, b), closed);
    QCOMPARE(GetGEOEEROpen(10, b), open);
    // Water-loop units are held to the open-loop figures, which stay at the full rating in every
    // bin from 22 to 30.
    QCOMPARE(GetGEOEERWater(10, b), open);
    QCOMPARE(GetEER(0, b), 0.0);
    // Literal factors: 10 x 0.904, not 10 x (1 - 0.012 x 8).
    if (bin == 30)
        QCOMPARE(GetGEOEERClosed(1, b), 0.904);
}

void PiecesTest::afueExponentBounds_data() {
    QTest::addColumn<double>("afue");
    QTest::addColumn<double>("k");
    // Each bound belongs to the band below it: exactly 75 still takes 15, and only a rating above
    // 75 takes 22. The same holds at the lower edges, where 70 keeps 15 and 65 keeps 12.
    QTest::newRow("75.01") << 75.01 << 22.0;
    QTest::newRow("75") << 75.0 << 15.0;
    QTest::newRow("70") << 70.0 << 15.0;
    QTest::newRow("69.99") << 69.99 << 12.0;
    QTest::newRow("65") << 65.0 << 12.0;
    QTest::newRow("64.99") << 64.99 << 10.5;
}

void PiecesTest::afueExponentBounds() {
    QFETCH(double, afue);
    QFETCH(double, k);
    // A tenth of the output: the exponent decides how much is lost.
    const double expected =
        std::round(afue * (1 - std::pow(1 / std::pow(2.7183, 0.1), k)) * 100) / 100;
    // For a rating of 75 the exponent is 15, the loss factor is about 0.223 and the result 58.27;
    // at 75.01 the exponent 22 lifts it to about 66.70. A rating put in the wrong band therefore
    // shows clearly.
    QCOMPARE(AdjAFUE(10000, 100000, afue, 0), expected);
}

void PiecesTest::afueModulatingAndRounding() {
    // A modulating furnace returns its rating untouched, without even the rounding to two
    // decimals, which would give 95.56 here.
    QCOMPARE(AdjAFUE(1000, 100000, 95.555, 1), 95.555);
    const double derated = AdjAFUE(50000, 100000, 80, 0);
    QCOMPARE(derated, 80.0);                        // 80 x (1 - e^-11) rounds to the whole rating
    QCOMPARE(AdjAFUE(10000, 100000, 80, 0), 71.14); // about 0.89 of the rating
    // The load is divided by the furnace output, so an output of 0 raises an error. With the
    // modulating flag set, the same 0 does no harm because the rating comes back as it is.
    QCOMPARE(errorNumberOf([] { AdjAFUE(1000, 0, 80, 0); }), ErrorNumber::DivisionByZero);
    QCOMPARE(AdjAFUE(1000, 0, 80, 1), 80.0);
}

void PiecesTest::furnaceStage() {
    // The load is in thousands and the outputs are not, so 50 exceeds a 40000 first stage and
    // would call for the second. A second stage of "0" or "9" is too small to count, and the first
    // stage stays.
    QCOMPARE(FurnaceCalc(50, "40000", "0"), 40000.0);
    QCOMPARE(FurnaceCalc(50, "40000", "9"), 40000.0);
    QCOMPARE(FurnaceCalc(50, "40000", "60000"), 60000.0);
    QCOMPARE(FurnaceCalc(40, "40000", "60000"), 40000.0); // exactly the first stage keeps it
    QCOMPARE(FurnaceCalc(50, "40000", ""), 40000.0);      // an empty box is 0
    // The third character is a capital letter O, not a zero, so the text is not a number.
    QCOMPARE(errorNumberOf([] { FurnaceCalc(50, "40000", "6O000"); }), ErrorNumber::TypeMismatch);
    // Per degree a second stage between 0 and 10 counts.
    QCOMPARE(DegreeFurnaceOutput(50000, 40000, 5), 5.0);
    QCOMPARE(DegreeFurnaceOutput(50000, 40000, 0), 40000.0);
}

void PiecesTest::motorWatts_data() {
    QTest::addColumn<QString>("hp");
    QTest::addColumn<QString>("efficiency");
    QTest::addColumn<int>("watts");
    // The figures follow horsepower x 746 / (efficiency x 0.8), rounded to the nearest watt: 0.5 x
    // 746 / 0.48 = 777.08 gives 777.
    QTest::newRow("1/2") << "1/2"
                         << "0.6" << 777;
    // The shortened decimal matters: 0.333 gives 621.05 and so 621, while an exact third would
    // give 621.67 and round to 622.
    QTest::newRow("1/3 uses 0.333") << "1/3"
                                    << "0.5" << 621;
    QTest::newRow("1/6 uses 0.166") << "1/6"
                                    << "0.5" << 310;
    QTest::newRow("1 1/8") << "1 1/8"
                           << "0.5" << 2098;
    QTest::newRow("empty") << ""
                           << "0.5" << 0;
    // A size that is not in the list gives 0 watts, just as an empty box does, and raises no
    // error.
    QTest::newRow("unknown") << "2"
                             << "0.5" << 0;
}

void PiecesTest::motorWatts() {
    QFETCH(QString, hp);
    QFETCH(QString, efficiency);
    QFETCH(int, watts);
    QCOMPARE(MotorCalc(hp, QStringLiteral("115"), efficiency, QStringLiteral("0.8")), watts);
}

void PiecesTest::motorWattsZeroDefaultsFail() {
    // Efficiency is part of the divisor, so "0" ends in an error and not in 0 watts.
    QCOMPARE(errorNumberOf([] { MotorCalc("1/2", "115", "0", "0.8"); }),
             ErrorNumber::DivisionByZero);
}

void PiecesTest::straightLineTables() {
    RatingValues boxes;
    StageTables tables;
    ClearHPvar(boxes, tables);
    boxes.high.capacity17 = "20";
    boxes.high.capacity47 = "32";
    boxes.high.kw17 = "2";
    boxes.high.kw47 = "2.6";
    // Averagehp() returns a message when it refuses the ratings, so an empty result means success.
    // Row 11 holds the 17 °F value and row 17 the 47 °F value, six rows apart: (32 - 20) / 6 = 2
    // per row, which puts row 8 at 20 - 3 x 2 = 14 and row 21 at 40.
    QVERIFY(!Averagehp(boxes, tables));
    QCOMPARE(cellsOf(tables.highCapacity), QStringList({"14", "16", "18", "20", "22", "24", "26",
                                                        "28", "30", "32", "34", "36", "38", "40"}));
    QCOMPARE(tables.highPower[11], QStringLiteral("2"));
    QCOMPARE(tables.highPower[17], QStringLiteral("2.6"));
    // No low-stage ratings: single stage, the low tables keep "NA".
    QCOMPARE(tables.lowCapacity[8], QStringLiteral("NA"));

    // A 47 °F rating above three times the 17 °F one gives a negative first row; it stays.
    boxes.high.capacity17 = "10";
    // The step is now (40 - 10) / 6 = 5, and row 8 lies three steps below row 11: 10 - 15 = -5.
    boxes.high.capacity47 = "40";
    QVERIFY(!Averagehp(boxes, tables));
    QCOMPARE(tables.highCapacity[8], QStringLiteral("-5"));
}

void PiecesTest::closedLoopAndOpenLoopTables() {
    RatingValues boxes;
    StageTables tables;
    ClearHPvar(boxes, tables);
    boxes.high.capacity17 = "30";
    boxes.high.capacity47 = "36";
    boxes.high.kw17 = "2.5";
    boxes.high.kw47 = "2.4";
    // Unlike the straight line, the closed-loop rule holds rows 8 to 13 at one value and reaches
    // the 17 °F capacity of 30 at row 14.
    QVERIFY(!AveragehpGeoClosed(boxes, tables));
    for (int row = 8; row <= 13; ++row)
        QCOMPARE(tables.highCapacity[row], QStringLiteral("27.399"));
    QCOMPARE(tables.highCapacity[14], QStringLiteral("30"));
    QCOMPARE(tables.highCapacity[21], QStringLiteral("48.207"));
    QCOMPARE(tables.highPower[8], QStringLiteral("2.3675"));
    QCOMPARE(tables.highPower[21], QStringLiteral("3.4275"));

    boxes.high.capacity17 = "";
    // Every row takes the 17 °F box; the 47 °F values 36 and 2.4 appear nowhere in the result.
    QVERIFY(!AveragehpGeoOpen(boxes, tables));
    // The open-loop rule copies the text, an empty one too.
    QCOMPARE(cellsOf(tables.highCapacity), QStringList(14, QString()));
    QCOMPARE(cellsOf(tables.highPower), QStringList(14, QStringLiteral("2.5")));
}

void PiecesTest::completionFromKwOrCop() {
    StageRatings pressed;
    pressed.capacity17 = "34.13";
    pressed.kw17 = "2.5";
    pressed.capacity47 = "40";
    pressed.kw47 = "";
    pressed.cop47 = "9";
    // The toggle starts out pressed, which makes COP the derived value: 34.13 / (2.5 x 3.413) = 4.
    // The empty 47 °F kW box counts as 0 and would be the divisor, so the COP typed there
    // survives.
    CompleteCopKw(pressed);
    QCOMPARE(pressed.cop17.value, 34.13 / (2.5 * 3.413));
    QCOMPARE(pressed.cop47.text, QStringLiteral("9")); // divisor 0: left alone

    StageRatings released;
    released.copTogglePressed = false;
    released.capacity17 = "30";
    released.cop17 = "3.6";
    released.kw17 = "2.5";
    released.capacity47 = "36";
    released.cop47 = "0";
    released.kw47 = "2.4";
    // Released, the toggle turns the derivation round: kW becomes 30 / (3.6 x 3.413), about 2.44,
    // and replaces the 2.5. A COP of 0 cannot divide, so the 47 °F kW keeps its 2.4.
    CompleteCopKw(released);
    QCOMPARE(released.kw17.value, 30 / (3.6 * 3.413));
    QCOMPARE(released.kw17.text, corvalith::numbers::plainText(30 / (3.6 * 3.413)));
    QCOMPARE(released.kw47.text, QStringLiteral("2.4"));
}

void PiecesTest::zeroAndEmptyRatings() {
    RatingValues boxes;
    StageTables tables;
    ClearHPvar(boxes, tables);
    boxes.high = {"20", "32", "2", "2.6", {}, {}, true};
    // The zero capacity is what triggers the message. The high stage is checked and filled before
    // the low one, so its rows are already written when the call gives up.
    boxes.low = {"0", "20", "1.2", "1.5", {}, {}, true};
    QCOMPARE(Averagehp(boxes, tables),
             std::optional<QString>(QStringLiteral("Capacity, KW or COP must be > 0. Delete all "
                                                   "zeros in low stage tab for single stage "
                                                   "units!")));
    QCOMPARE(tables.highCapacity[8], QStringLiteral("14")); // high stage filled first
    QCOMPARE(tables.lowCapacity[8], QStringLiteral("NA"));

    StageTables untouched;
    // Clears the boxes as well as the tables. The zero low stage set above has to be gone, or the
    // last call in this test would be refused for it.
    ClearHPvar(boxes, untouched);
    boxes.high = {"20", "32", "0", "2.6", {}, {}, true};
    QCOMPARE(Averagehp(boxes, untouched),
             std::optional<QString>(QStringLiteral("Capacity, KW or COP must be > 0.")));
    QCOMPARE(untouched.highCapacity[8], QStringLiteral("NA"));

    // An empty high-stage box passes the zero test and counts 0.
    boxes.high = {"20", "", "2", "2.6", {}, {}, true};
    // The line runs from 20 at row 11 down to 0 at row 17, since the empty 47 °F box counts as 0.
    QVERIFY(!Averagehp(boxes, untouched));
    QCOMPARE(untouched.highCapacity[11], QStringLiteral("20"));
    QCOMPARE(untouched.highCapacity[17], QStringLiteral("0"));
}

void PiecesTest::clearing() {
    RatingValues boxes;
    StageTables tables;
    boxes.thermalBalancePoint = "32";
    boxes.economicBalancePoint = "20";
    boxes.high = {"20", "32", "2", "2.6", "1", "2", false};
    // Cleardata1() empties the ratings, presses the toggle again and resets the tables to "NA",
    // but leaves both balance points alone. ClearHPvar() empties those too, so it has to be called
    // second for the difference to show.
    Cleardata1(boxes, tables);
    QCOMPARE(boxes.thermalBalancePoint.text, QStringLiteral("32"));
    QCOMPARE(boxes.economicBalancePoint.text, QStringLiteral("20"));
    QVERIFY(boxes.high.capacity17.isEmpty() && boxes.high.cop47.isEmpty());
    QVERIFY(boxes.high.copTogglePressed);
    QCOMPARE(cellsOf(tables.lowPower), QStringList(14, QStringLiteral("NA")));
    ClearHPvar(boxes, tables);
    QVERIFY(boxes.thermalBalancePoint.isEmpty() && boxes.economicBalancePoint.isEmpty());
}

QTEST_APPLESS_MAIN(PiecesTest)
#include "tst_pieces.moc"

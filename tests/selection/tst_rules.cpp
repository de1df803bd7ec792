// The figures the equipment selection works out: the GAMA blower class, the AFUE tier, the
// furnace type of a fuel, an electric furnace's kW and the manual cut-off range.
#include "selection/CutoffRange.h"
#include "selection/FurnaceFigures.h"

#include <QtTest>

using namespace corvalith;

// Checks the pure calculations of FurnaceFigures and CutoffRange with tables of inputs and
// expected results, without window or database. Each _data slot feeds the test slot of the same
// name, while the furnace types are compared directly. The rows sit mostly at the edges: just
// below and above a limit, zero, negative, empty and non-numeric input.
class TestRules : public QObject {
    Q_OBJECT
private slots:
    void gamaBlowerClass_data();
    void gamaBlowerClass();
    void afueTiers_data();
    void afueTiers();
    void furnaceTypeOfFuel();
    void electricKw_data();
    void electricKw();
    void cutoffRange_data();
    void cutoffRange();
};

void TestRules::gamaBlowerClass_data() {
    QTest::addColumn<QString>("eae");
    QTest::addColumn<QString>("ef");
    QTest::addColumn<bool>("variable");
    QTest::newRow("share 0.02657") << "320"
                                   << "40" << true;
    QTest::newRow("share 0.0409") << "500"
                                  << "40" << false;
    QTest::newRow("share 0.02699") << "1000"
                                   << "123" << true;
    QTest::newRow("share 0.02701") << "1000"
                                   << "122.9" << false;
    // A share of 0 would lie below the limit, yet the answer is false: an eae of zero counts as no
    // figure at all.
    QTest::newRow("eae 0") << "0"
                           << "40" << false;
    QTest::newRow("empty ef") << "320"
                              << "" << false;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("leading numbers") << " 320 kWh"
                                     << "40x" << true;
    // 3412 - 3412 makes the divisor zero; the answer must be false.
    QTest::newRow("figures that cancel out") << "1000"
                                             << "-3.412" << false;
}

void TestRules::gamaBlowerClass() {
    QFETCH(QString, eae);
    QFETCH(QString, ef);
    QFETCH(bool, variable);
    QCOMPARE(FurnaceFigures::GAMAIsVar(eae, ef), variable);
}

void TestRules::afueTiers_data() {
    QTest::addColumn<double>("afue");
    QTest::addColumn<QString>("tier");
    // Each tier includes its lower bound: 90, 92 and 94 open tiers 1, 2 and 3. Below 90 the tier
    // is an empty text.
    for (const auto& [afue, tier] :
         {std::pair{89.9, ""}, std::pair{90.0, "1"}, std::pair{91.99, "1"}, std::pair{92.0, "2"},
          std::pair{93.9, "2"}, std::pair{94.0, "3"}, std::pair{98.5, "3"}, std::pair{0.0, ""}})
        QTest::addRow("%g", afue) << afue << QString::fromLatin1(tier);
}

void TestRules::afueTiers() {
    QFETCH(double, afue);
    QFETCH(QString, tier);
    QCOMPARE(FurnaceFigures::afueTier(afue), tier);
}

void TestRules::furnaceTypeOfFuel() {
    QCOMPARE(FurnaceFigures::furnaceTypeOf("Electric"), QStringLiteral("Electric"));
    QCOMPARE(FurnaceFigures::furnaceTypeOf("Nat. Gas"), QStringLiteral("Gas"));
    QCOMPARE(FurnaceFigures::furnaceTypeOf("LP Gas"), QStringLiteral("Gas"));
    // Whatever is not an exact match falls to "Oil", even "None", the empty text and "electric" in
    // lower case.
    for (const char* other : {"Fuel Oil", "None", "", "electric"})
        QCOMPARE(FurnaceFigures::furnaceTypeOf(QLatin1String(other)), QStringLiteral("Oil"));
}

// The kW are rounded up to whole numbers at 3413 BTU/h each: 34130 gives exactly 10, one BTU more
// gives 11. A negative loss gives 0.
void TestRules::electricKw_data() {
    QTest::addColumn<double>("heatLoss");
    QTest::addColumn<QString>("kw");
    QTest::newRow("exact quotient") << 34130.0 << "10";
    QTest::newRow("one BTU more") << 34131.0 << "11";
    QTest::newRow("none") << 0.0 << "0";
    QTest::newRow("a small loss") << 1.0 << "1";
    QTest::newRow("negative") << -100.0 << "0";
}

void TestRules::electricKw() {
    QFETCH(double, heatLoss);
    QFETCH(QString, kw);
    QCOMPARE(QString::number(FurnaceFigures::electricKw(heatLoss)), kw);
}

void TestRules::cutoffRange_data() {
    QTest::addColumn<double>("point");
    QTest::addColumn<int>("position"); // -1: none
    // Five points share a position: 1 to 5 give 1, 6 to 10 give 2. The last position is wider,
    // since 61 to 65 would give 13 and are held at 12 together with 56 to 60.
    for (int point = 1; point <= 65; ++point)
        QTest::addRow("%d", point) << double(point) << std::min((point - 1) / 5 + 1, 12);
    // Outside 1 to 65 there is no position, and none for a fraction inside the range either: 23.5
    // is not rounded to a neighbour.
    for (double point : {0.0, -5.0, 66.0, 70.0, 23.5, 0.5})
        QTest::addRow("%g", point) << point << -1;
}

void TestRules::cutoffRange() {
    QFETCH(double, point);
    QFETCH(int, position);
    const std::optional<int> found = CutoffRange::positionFor(point);
    QCOMPARE(found.value_or(-1), position);
}

QTEST_MAIN(TestRules)
#include "tst_rules.moc"

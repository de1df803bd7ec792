// The whole numbers of the calculation (load-line step, cooling run hours) near a half: ordinary
// inputs times a correction factor land one step of the double beside a half, and only an exact
// half goes to the even neighbour.

#include "engine/BinCalculation.h"
#include "engine/WorkedExamples.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace corvalith::engine;
using namespace corvalith::engine::worked;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

class WholeNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void loadLineStep_data();
    void loadLineStep();
    void coolingRunHours_data();
    void coolingRunHours();
};

void WholeNumbersTest::loadLineStep_data() {
    // Design heating temperature 25 °F: the step is the corrected loss / 40.
    QTest::addColumn<double>("loss");
    QTest::addColumn<int>("step");
    QTest::newRow("60000 x 0.989 as 59339.99999999999") << 59339.99999999999 << 1483;
    QTest::newRow("59340: 1483.5 exactly") << 59340.0 << 1484;
    QTest::newRow("above 59340") << std::nextafter(59340.0, infinity) << 1484;
    QTest::newRow("below 59380") << std::nextafter(59380.0, 0.0) << 1484;
    QTest::newRow("59380: 1484.5 exactly") << 59380.0 << 1484;
    QTest::newRow("above 59380") << std::nextafter(59380.0, infinity) << 1485;
}

void WholeNumbersTest::loadLineStep() {
    QFETCH(double, loss);
    QFETCH(int, step);
    SystemInputs in = airConditionerGasFurnaceInputs();
    in.correctedHeatLoss = loss;
    in.heatingDesignBox = QStringLiteral("25");
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.loadLine[65], step);
    QCOMPARE(r.loadLine[25], 41 * step);
    QCOMPARE(r.loadLine[0], 66 * step);
}

void WholeNumbersTest::coolingRunHours_data() {
    // Thirty hours in the 105 °F bin (37.5 degrees above 70), design 95 °F, capacity 81000 BTU/h
    // (the unit runs about half the bin): run hours = 30 x 37.5 x gain / 25 / 1000 / 81.
    QTest::addColumn<double>("gain");
    QTest::addColumn<int>("hours");
    QTest::newRow("27000 x 1.1: 16.500000000000004") << 27000 * 1.1 << 17;
    QTest::newRow("29700: 16.5 exactly") << 29700.0 << 16;
    QTest::newRow("below 29700") << std::nextafter(29700.0, 0.0) << 16;
    QTest::newRow("below 31500: 17.499999999999996") << std::nextafter(31500.0, 0.0) << 17;
    QTest::newRow("31500: 17.5 exactly") << 31500.0 << 18;
}

void WholeNumbersTest::coolingRunHours() {
    QFETCH(double, gain);
    QFETCH(int, hours);
    SystemInputs in = airConditionerGasFurnaceInputs();
    in.correctedHeatGain = gain;
    in.coolingDesignBox = QStringLiteral("95");
    in.coolingBtuh = "81000";
    in.startCooling = 70;
    in.stationHours.fill(0);
    in.stationHours[29 - 1] = 30;
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.coolingRows.size(), size_t(9));
    QCOMPARE(r.coolingRows[7].cellText(5), QString::number(hours));
    QCOMPARE(r.coolingHoursEntry, hours);
    QCOMPARE(r.runHours.cooling, double(hours));
    // The conventional blower's 900 W of cooling run those hours at the summer rate.
    QCOMPARE(r.costs.convCooling, 900 * 0.14 * hours / 1000);
}

QTEST_APPLESS_MAIN(WholeNumbersTest)
#include "tst_whole_numbers.moc"

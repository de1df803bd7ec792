// The four worked examples against the figures of worked_examples.py.

#include "engine/BinCalculation.h"
#include "engine/WorkedExamples.h"
#include "engine/WorkedExpected.h"

#include <QTest>
#include <cmath>
#include <functional>

using namespace corvalith::engine;
using namespace corvalith::engine::worked;

namespace {

// Allows a relative error of 1e-9, so 1000 may be off by 0.000001. An expected 0 would leave no
// tolerance at all and gets an absolute one instead. A NaN fails both comparisons and so never
// counts as close.
bool closeTo(double actual, double expected) {
    if (expected == 0)
        return std::fabs(actual) < 1e-12;
    return std::fabs(actual - expected) <= 1e-9 * std::fabs(expected);
}

// Seventeen significant digits identify a double uniquely, so two values that differ in their last
// bit also read differently in the failure message.
QString describe(const GridCell& cell) {
    return QStringLiteral("kind %1 value %2 text \"%3\"")
        .arg(int(cell.kind))
        .arg(cell.value, 0, 'g', 17)
        .arg(cell.toText());
}

// Empty string when the cell matches, else what differs.
QString mismatch(const GridCell& cell, const ExpectedCell& expected) {
    // The letter fixes both the kind of cell and how strictly it is compared. A right value in a
    // cell of the wrong kind is a mismatch for 'd', 'f' and 'e'; a letter not listed here falls
    // through to the report and fails.
    switch (expected.kind) {
    case 'd':
        if (cell.kind == GridCell::Kind::Number && closeTo(cell.value, expected.value))
            return {};
        break;
    // Single-precision cells must agree exactly once both sides are narrowed to float, so a result
    // computed in double and rounded differently is caught.
    case 'f':
        if (cell.kind == GridCell::Kind::Single && float(cell.value) == float(expected.value))
            return {};
        break;
    // Only the shown text counts here, whatever the kind of the cell.
    case 't':
        if (cell.toText() == QString::fromUtf8(expected.text))
            return {};
        break;
    case 'e':
        if (cell.kind == GridCell::Kind::Empty && cell.toText().isEmpty())
            return {};
        break;
    }
    // The last two strings go into one arg call, which fills both places at once: a percent sign
    // and digit inside the expected text is then not taken for a placeholder.
    return QStringLiteral("expected %1 %2 \"%3\", got %4")
        .arg(QChar::fromLatin1(expected.kind))
        .arg(expected.value, 0, 'g', 17)
        .arg(QString::fromUtf8(expected.text ? expected.text : ""), describe(cell));
}

// QCOMPARE and QFAIL return from this helper alone, so after a mismatch the calling test is marked
// as failed but goes on, and a wrong cooling grid does not hide the result for the heating grid.
void compareRows(const char* grid, const std::vector<GridRow>& actual,
                 const std::vector<std::vector<ExpectedCell>>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        // The lengths are compared before the cells are indexed; the return on a mismatch keeps
        // the loop below within both rows.
        QCOMPARE(size_t(actual[r].count), expected[r].size());
        for (size_t c = 0; c < expected[r].size(); ++c) {
            const QString difference = mismatch(actual[r][int(c)], expected[r][c]);
            if (!difference.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 row %2 column %3: %4")
                                     .arg(QLatin1String(grid))
                                     .arg(r)
                                     .arg(c)
                                     .arg(difference)));
        }
    }
}

// Holds functions instead of finished data, so filling the table calculates nothing and each
// example is built when its own row runs.
struct Example {
    std::function<SystemInputs()> inputs;
    std::function<ExpectedExample()> expected;
};

} // namespace

// Lets Example serve as a test column. The macro specialises a Qt template, so it has to follow
// the closing brace of the unnamed namespace.
Q_DECLARE_METATYPE(Example)

class WorkedExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheScript_data();
    void matchesTheScript();
    void rowTextsAreTabJoinedPlainTexts();
    void electricBackupRunHours();
    void blowerFanHoursAddedHeatPumpFirst();
};

void WorkedExamplesTest::matchesTheScript_data() {
    QTest::addColumn<Example>("example");
    QTest::newRow("AC + gas furnace")
        << Example{airConditionerGasFurnaceInputs, airConditionerGasFurnace};
    QTest::newRow("single-stage HP + electric backup")
        << Example{airToAirHeatPumpElectricInputs, airToAirHeatPumpElectric};
    QTest::newRow("two-stage HP + gas furnace")
        << Example{twoStageHeatPumpGasFurnaceInputs, twoStageHeatPumpGasFurnace};
    QTest::newRow("closed-loop geothermal + oil")
        << Example{closedLoopGeothermalOilInputs, closedLoopGeothermalOil};
}

void WorkedExamplesTest::matchesTheScript() {
    QFETCH(Example, example);
    const SystemResult result = Existing(example.inputs());
    const ExpectedExample expected = example.expected();
    // Checked first, with the calculation's own message as the reason: the figures below mean
    // something only for a finished calculation.
    QVERIFY2(result.status == CalculationStatus::Done, qPrintable(result.message));

    compareRows("cooling", result.coolingRows, expected.coolingRows);
    QCOMPARE(result.coolingEfficiencyCaption, QString::fromUtf8(expected.coolingCaption));
    compareRows("heating", result.heatingRows, expected.heatingRows);
    QCOMPARE(result.loadLine, expected.loadLine);
    QCOMPARE(result.binHours, expected.binHours);

    // The expected run hours are in the order heat pump, furnace, cooling. The first two are
    // fractional and compared with closeTo; cooling is a whole number, which is why it can also be
    // checked as the integer of the entry box.
    QVERIFY(closeTo(result.runHours.heatPump, expected.runHours[0]));
    QVERIFY(closeTo(result.runHours.furnace, expected.runHours[1]));
    QCOMPARE(result.runHours.cooling, expected.runHours[2]);
    QCOMPARE(result.coolingHoursEntry, qint32(expected.runHours[2]));
    QVERIFY(closeTo(result.coolingCost, expected.coolingCost));
    QVERIFY(closeTo(result.heatingCostTotal, expected.heatingCostTotal));

    const AnnualCosts& c = result.costs;
    // The order must match expected.costs, which is read by index: swapping two entries here would
    // compare one cost with another's figure.
    const double actualCosts[] = {c.ecmFurnace,  c.ecmCooling,     c.ecmContinuous, c.convFurnace,
                                  c.convCooling, c.convContinuous, c.cooling,       c.heating};
    for (int i = 0; i < 8; ++i)
        QVERIFY2(closeTo(actualCosts[i], expected.costs[i]),
                 qPrintable(QStringLiteral("cost %1: %2 against %3")
                                .arg(i)
                                .arg(actualCosts[i], 0, 'g', 17)
                                .arg(expected.costs[i], 0, 'g', 17)));

    QCOMPARE(result.tbpBin, qint16(expected.tbpBin));
    QCOMPARE(result.ebpBin, qint16(expected.ebpBin));
    QCOMPARE(result.cutoffBin, qint16(expected.cutoffBin));
    QCOMPARE(result.ratings.thermalBalancePoint.text, QString::fromUtf8(expected.tbpText));
    QCOMPARE(result.ratings.economicBalancePoint.text, QString::fromUtf8(expected.ebpText));

    QCOMPARE(result.warnings.size(), expected.warnings.size());
    for (size_t i = 0; i < expected.warnings.size(); ++i) {
        QCOMPARE(result.warnings[i].text, QString::fromUtf8(expected.warnings[i]));
        QCOMPARE(result.warnings[i].icon, MessageIcon::Warning);
    }

    QCOMPARE(expected.comparison.size(), size_t(65));
    // Each expected entry names its degree, which is the index into the result's rows. A negative
    // heat pump cost marks a degree without a heat pump figure; there the row must say so, and its
    // cost and COP are not compared.
    for (const ExpectedComparison& degree : expected.comparison) {
        const ComparisonRow& row = result.comparison.rows[degree.degree];
        QVERIFY(closeTo(row.furnaceCost, degree.furnaceCost));
        QCOMPARE(row.hasHeatPump, degree.heatPumpCost >= 0);
        if (row.hasHeatPump) {
            QVERIFY(closeTo(row.heatPumpCost, degree.heatPumpCost));
            QVERIFY(closeTo(row.cop, degree.cop));
        }
    }
}

void WorkedExamplesTest::rowTextsAreTabJoinedPlainTexts() {
    const SystemResult ac = Existing(airConditionerGasFurnaceInputs());
    // Bin 23 (start cooling at 75 °F): 7.5 degrees above 70, 549 hours, EER 11 x 1.21; the total
    // load carries bin 22's 782 hours at 2.5 degrees.
    QCOMPARE(ac.coolingRows.front().text(),
             QStringLiteral("7.5 / 77\t1080\t549\t4446900\t6558300\t124\t13.31\t0.14\t"
                            "46.7743050338092\t46.7743050338092"));
    QCOMPARE(ac.heatingRows.front().cellText(1), QStringLiteral("Furnace"));
    // A cell without a figure shows as empty text, not as 0; the comparison rows do the same for
    // the heat pump cost of a system that has none.
    QCOMPARE(ac.heatingRows.front().cellText(9), QString());
    QCOMPARE(ac.comparison.rows[1].temperatureText(), QStringLiteral("1"));
    QVERIFY(ac.comparison.rows[1].heatPumpCostText().isEmpty());
    QVERIFY(ac.comparison.rows[1].furnaceCostText().startsWith(QLatin1Char('$')));

    const SystemResult hp = Existing(airToAirHeatPumpElectricInputs());
    // Celsius: bin 22 (72 °F) shows 22 °C beside its 2.5 degrees.
    QCOMPARE(hp.coolingRows.front().cellText(0), QStringLiteral("2.5 / 22"));
    QCOMPARE(hp.coolingRows.front().cellText(6), QStringLiteral("14"));
    QCOMPARE(hp.coolingEfficiencyCaption, QStringLiteral("SEER"));
    const GridRow& backup = hp.heatingRows[1];
    QCOMPARE(backup.cellText(1), QStringLiteral("Furnace"));
    QCOMPARE(backup.cellText(8), QStringLiteral("100.00"));
    QCOMPARE(hp.heatingRows[0].cellText(10), QStringLiteral("1000"));
    // The expected text is formatted from the result's own COP, so this checks the two-decimal
    // pattern only; matchesTheScript checks the value.
    QCOMPARE(hp.comparison.rows[1].copText(),
             corvalith::numbers::formatPattern(hp.comparison.rows[1].cop, QStringLiteral("0.00")));
}

void WorkedExamplesTest::electricBackupRunHours() {
    // Single stage: (L - Q) x 1000 / F x H in double precision, not the single run fraction x H.
    const SystemResult single = Existing(airToAirHeatPumpElectricInputs());
    // Counted because the loop skips other rows: without the count the test would also pass when
    // no backup row is found.
    int backups = 0;
    for (const GridRow& row : single.heatingRows) {
        if (row.cellText(1) != QLatin1String("Furnace"))
            continue;
        ++backups;
        // Plain == on purpose, since QCOMPARE tolerates differences in the last bits. The factors
        // must stay in this order, deficit / output x bin hours, because regrouping them can round
        // differently.
        QVERIFY(row[7].value == row[3].value / row[4].value * row[5].value);
        // Shows that the example can tell the two formulas apart: narrowing the fraction to float
        // must change the product in each of these rows.
        QVERIFY(row[7].value != double(float(row[6].value)) * row[5].value);
    }
    QCOMPARE(backups, 5);

    // Two stages: the single run fraction x H.
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    // The example's gas furnace becomes 34130 / 3413 = 10 kW of electric heat, so that the
    // electric backup is calculated beside a two-stage unit.
    in.fuel = names::Electric;
    in.rates = {0.1, 3413, 0.1};
    in.firstStageOutput = "34130";
    in.secondStageOutput = "";
    in.heatPumpMode = names::ManualCutoff;
    in.manualCutoffPosition = 0;
    const SystemResult two = Existing(in);
    QCOMPARE(two.status, CalculationStatus::Done);
    backups = 0;
    for (const GridRow& row : two.heatingRows) {
        if (row.cellText(1) != QLatin1String("Furnace"))
            continue;
        ++backups;
        // The fraction is narrowed to float first and widened again before the multiplication, so
        // the product itself is taken in double precision.
        QVERIFY(row[7].value == double(float(row[6].value)) * row[5].value);
    }
    QVERIFY(backups > 0);
}

void WorkedExamplesTest::blowerFanHoursAddedHeatPumpFirst() {
    // A heat loss for which the two sums of the run hours differ in their last bit: the blower
    // adds heat pump, furnace, cooling; the run-hour box cooling, furnace, heat pump.
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    // Chosen for its rounding, not as a typical house. If a change in the calculation makes the
    // check of the two sums below fail, another loss that separates them is needed here.
    in.correctedHeatLoss = 39600;
    const SystemResult r = Existing(in);
    const RunHours& h = r.runHours;
    // The brackets and the order matter: floating-point addition is not associative, so the same
    // three hours added in another order may give a neighbouring double. 8760 is the number of
    // hours in a year of 365 days.
    const double blowerHours = 8760 - (h.heatPump + h.furnace + h.cooling);
    QVERIFY(blowerHours != h.continuousFan());
    QVERIFY(r.costs.ecmContinuous == blowerHours * 120 * 0.1 / 1000); // exactly, not fuzzily
    // Guards the check above: the difference in the hours must survive the multiplication and
    // division, or the exact match would not tell which order was used.
    QVERIFY(r.costs.ecmContinuous != h.continuousFan() * 120 * 0.1 / 1000);
}

QTEST_APPLESS_MAIN(WorkedExamplesTest)
#include "tst_worked_examples.moc"

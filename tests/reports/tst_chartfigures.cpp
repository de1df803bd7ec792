#include "core/Error.h"
#include "reports/BinCostFigures.h"
#include "reports/HeatLossFigures.h"
#include "reports/MbtuhChartFigures.h"

#include <QTest>
#include <map>

using namespace corvalith;
using engine::TemperatureUnit;

Q_DECLARE_METATYPE(corvalith::engine::TemperatureUnit)

namespace {
// A HP/furnace comparison grid of 65 rows: cell texts by (row, column), hidden rows.
struct ComparisonGrid {
    std::map<std::pair<int, int>, QString> cells;
    QSet<int> hidden;
    MbtuhChartFigures::Grid grid() const {
        return {[this](int row) { return hidden.contains(row); },
                [this](int row, int column) {
                    const auto found = cells.find({row, column});
                    return found == cells.end() ? QString() : found->second;
                }};
    }
};
} // namespace

// The figures of the cost per MBTUH chart, the fuel cost per bin chart and the heat-loss graph,
// as the chart procedures hand them to the charts.
class TestChartFigures : public QObject {
    Q_OBJECT
private slots:
    void mbtuhRowsFromTheDesignTemperature_data();
    void mbtuhRowsFromTheDesignTemperature();
    void mbtuhValuesAndRange();
    void mbtuhRangeNeverSet();
    void mbtuhAmountsOfCurrency_data();
    void mbtuhAmountsOfCurrency();
    void binCostsSummedByBin();
    void binCostRowsAndLabels();
    void binCostBeyond16Bits();
    void heatLossRows_data();
    void heatLossRows();
};

void TestChartFigures::mbtuhRowsFromTheDesignTemperature_data() {
    QTest::addColumn<double>("design");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::newRow("10 °F") << 10.0 << 54 << "11";
    QTest::newRow("10.5 °F, halves to even") << 10.5 << 54 << "11";
    QTest::newRow("1.5 °F") << 1.5 << 62 << "3";
    QTest::newRow("1 °F") << 1.0 << 64 << "1";
    QTest::newRow("-20 °F") << -20.0 << 64 << "1";
    QTest::newRow("65 °F") << 65.0 << 64 << "1";
    QTest::newRow("80 °F") << 80.0 << 64 << "1";
    QTest::newRow("63 °F") << 63.0 << 1 << "64";
    QTest::newRow("63.5 °F") << 63.5 << 0 << "";
    QTest::newRow("64.9 °F, a negative count") << 64.9 << 0 << "";
}

void TestChartFigures::mbtuhRowsFromTheDesignTemperature() {
    QFETCH(double, design);
    QFETCH(int, rows);
    QFETCH(QString, first);
    ComparisonGrid grid;
    const MbtuhChartFigures figures =
        MbtuhChartFigures::of(design, grid.grid(), TemperatureUnit::Fahrenheit);
    QCOMPARE(MbtuhChartFigures::rowCount(design), rows);
    QCOMPARE(figures.labels.size(), rows);
    QCOMPARE(figures.values.size(), rows);
    if (rows) {
        QCOMPARE(figures.labels.first(), first);
        QCOMPARE(figures.labels.last(), QStringLiteral("64"));
    }
}

void TestChartFigures::mbtuhValuesAndRange() {
    // Design 2 °F: 62 rows, row j stands for j + 2 °F.
    ComparisonGrid grid;
    for (int r = 3; r <= 64; ++r)
        for (int k = 0; k < 4; ++k) {
            grid.cells[{r, 1 + 4 * k}] = QString::number(10 + k);
            grid.cells[{r, 2 + 4 * k}] = QString::number(20 + k) + ".4";
        }
    grid.cells[{10, 1}] = QStringLiteral("$42.50"); // heat pump: the maximum, rounded to even
    grid.cells[{63, 2}] = QStringLiteral("90");     // furnace of row 61: the maximum drawn
    grid.cells[{64, 6}] = QStringLiteral("3.6");    // furnace of row 62: still the minimum
    grid.cells[{20, 5}] = QStringLiteral("n/a");    // no number: 0 for the chart and range
    grid.hidden = {30, 31};
    grid.cells[{30, 1}] = QStringLiteral("-50"); // hidden: 0 and no part in the range
    for (int r = 3; r <= 64; ++r)
        grid.cells[{r, 9}] = r % 2 ? QString() : QStringLiteral("$0.00"); // System 2: no heat pump
    const MbtuhChartFigures figures =
        MbtuhChartFigures::of(2, grid.grid(), TemperatureUnit::Fahrenheit);
    QCOMPARE(figures.values.size(), 62);
    QCOMPARE(figures.values[7][0], QStringLiteral("42.50")); // 10 °F, the currency's amount
    QCOMPARE(figures.values[7][1], QStringLiteral("20.4"));
    QCOMPARE(figures.values[0][7], QStringLiteral("23.4"));
    for (const QString& value : figures.values[27]) // 30 °F hidden
        QCOMPARE(value, QStringLiteral("0"));
    QCOMPARE(figures.maximum, 90 + 1.0); // every line's every cost is on the axis
    QCOMPARE(figures.minimum, 0.0);      // "n/a" reads 0; a minimum of 0 stays 0
    QCOMPARE(figures.hasData,
             (std::array<bool, 8>{true, true, true, true, false, true, true, true}));

    grid.cells[{20, 5}] = QStringLiteral("11");
    const MbtuhChartFigures noZero =
        MbtuhChartFigures::of(2, grid.grid(), TemperatureUnit::Fahrenheit);
    QCOMPARE(noZero.minimum, 4 - 1.0); // the row-62 furnace cost 3.6 rounds to 4
    QCOMPARE(noZero.maximum, 91.0);
}

void TestChartFigures::mbtuhRangeNeverSet() {
    ComparisonGrid grid;
    for (int r = 1; r <= 64; ++r)
        grid.hidden.insert(r);
    for (double design : {63.5, 64.5, -10.0}) {
        const MbtuhChartFigures figures =
            MbtuhChartFigures::of(design, grid.grid(), TemperatureUnit::Fahrenheit);
        QCOMPARE(figures.minimum, 0.0);
        QCOMPARE(figures.maximum, 1.0);
    }
    // Celsius labels carry one decimal.
    const MbtuhChartFigures celsius =
        MbtuhChartFigures::of(50, grid.grid(), TemperatureUnit::Celsius);
    QCOMPARE(celsius.labels.first(), QStringLiteral("10.6")); // 51 °F
    QCOMPARE(celsius.labels.last(), QStringLiteral("17.8"));  // 64 °F
}

void TestChartFigures::mbtuhAmountsOfCurrency_data() {
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("amount");
    QTest::newRow("currency") << "$12.35"
                              << "12.35";
    QTest::newRow("thousands") << "$1,234.50"
                               << "1234.50";
    QTest::newRow("negative") << "-$0.75"
                              << "-0.75";
    QTest::newRow("plain") << "12.5"
                           << "12.5";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("other text") << "n/a"
                                << "n/a";
}

void TestChartFigures::mbtuhAmountsOfCurrency() {
    QFETCH(QString, cost);
    QFETCH(QString, amount);
    QCOMPARE(MbtuhChartFigures::amountOf(cost), amount);
}

void TestChartFigures::binCostsSummedByBin() {
    std::array<BinCostFigures::SystemGrids, 4> grids;
    grids[0].heating = {{"-3", "10.9"}, {"2", "5.99"}, {"-3", "1.5"}, {"200", "99"}, {"x", "7"}};
    grids[0].cooling = {{"12 / 82", "3.7"}, {"17 / 87", "abc"}, {"nothing", "50"}};
    grids[2].cooling = {{"2 / 72", "8.2"}};
    // Design bins 7 (-8 °F) to 25 (87 °F).
    const BinCostFigures figures = BinCostFigures::of(7, 25, grids, TemperatureUnit::Fahrenheit);
    QCOMPARE(figures.labels.size(), 19);
    QCOMPARE(figures.labels.first(), QStringLiteral("-3"));
    QCOMPARE(figures.labels.last(), QStringLiteral("87"));
    QCOMPARE(figures.calculated, (std::array<bool, 4>{true, false, true, false}));
    const QList<qint32>& existing = figures.sums[0];
    QCOMPARE(existing[0], 10 + 1); // -3 °F twice, the floor of each
    QCOMPARE(existing[1], 5 + 7);  // 2 °F, and "x", which reads 0 °F
    QCOMPARE(existing[17], 3);     // 82 °F
    QCOMPARE(existing[18], 0);     // "abc" costs 0
    qint32 total = 0;
    for (qint32 sum : existing)
        total += sum;
    QCOMPARE(total, 10 + 1 + 7 + 5 + 3); // 200 °F falls into no bin; a row without " / " none
    QCOMPARE(figures.sums[1], QList<qint32>(19, 0));
    QCOMPARE(figures.sums[2][15], 8); // 72 °F, bin 22
}

void TestChartFigures::binCostRowsAndLabels() {
    std::array<BinCostFigures::SystemGrids, 4> grids;
    const BinCostFigures one = BinCostFigures::of(20, 22, grids, TemperatureUnit::Celsius);
    QCOMPARE(one.labels, (QStringList{"17", "19", "22"})); // 62, 67, 72 °F
    QCOMPARE(one.calculated, (std::array<bool, 4>{}));
    QCOMPARE(BinCostFigures::coolingTemperature("12 / 82"), QStringLiteral("82"));
    QCOMPARE(BinCostFigures::coolingTemperature("82"), QString());
}

void TestChartFigures::binCostBeyond16Bits() {
    // 32-bit sums: a bin cost above $32,767 is drawn.
    std::array<BinCostFigures::SystemGrids, 4> grids;
    grids[3].heating = {{"7", "40000.75"}, {"7", "1000"}};
    const BinCostFigures figures = BinCostFigures::of(1, 30, grids, TemperatureUnit::Fahrenheit);
    QCOMPARE(figures.sums[3][8], 41000); // 7 °F, bin 9
    grids[3].heating = {{"7", "2147483000"}, {"7", "1000"}};
    try {
        BinCostFigures::of(1, 30, grids, TemperatureUnit::Fahrenheit);
        QFAIL("a sum beyond 32 bits went through");
    } catch (const Error& error) {
        QCOMPARE(error.number(), int(ErrorNumber::Overflow));
    }
}

void TestChartFigures::heatLossRows_data() {
    QTest::addColumn<double>("design");
    QTest::addColumn<double>("loss");
    QTest::addColumn<TemperatureUnit>("unit");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("losses");
    // 70 °F over 14 bands: 500 BTU/h per degree; the middle of the first band is 2.5° in.
    QTest::newRow("-5 °F") << -5.0 << 35000.0 << TemperatureUnit::Fahrenheit
                           << QStringList{"-5", "0",  "5",  "10", "15", "20", "25",
                                          "30", "35", "40", "45", "50", "55", "60"}
                           << QList<double>{33750, 31250, 28750, 26250, 23750, 21250, 18750,
                                            16250, 13750, 11250, 8750,  6250,  3750,  1250};
    QTest::newRow("Celsius labels")
        << 45.0 << 20000.0 << TemperatureUnit::Celsius << QStringList{"7", "10", "13", "16"}
        << QList<double>{17500, 12500, 7500, 2500};
    // 384.6 per degree: 1962 at the start, 39 in the middle of the one band.
    QTest::newRow("62.4 °F") << 62.4 << 1000.0 << TemperatureUnit::Fahrenheit << QStringList{"62"}
                             << QList<double>{39};
    // A value below 0 shows 0, and the next band goes on from 0.
    QTest::newRow("never below 0")
        << 40.0 << -5000.0 << TemperatureUnit::Fahrenheit
        << QStringList{"40", "45", "50", "55", "60"} << QList<double>{0, 1000, 2000, 3000, 4000};
    QTest::newRow("62.5 °F, within 2.5 of 65")
        << 62.5 << 1000.0 << TemperatureUnit::Fahrenheit << QStringList{} << QList<double>{};
    QTest::newRow("65 °F, no division")
        << 65.0 << 1000.0 << TemperatureUnit::Fahrenheit << QStringList{} << QList<double>{};
    QTest::newRow("above 65 °F") << 80.0 << 1000.0 << TemperatureUnit::Fahrenheit << QStringList{}
                                 << QList<double>{};
}

void TestChartFigures::heatLossRows() {
    QFETCH(double, design);
    QFETCH(double, loss);
    QFETCH(TemperatureUnit, unit);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, losses);
    const HeatLossFigures figures = HeatLossFigures::of(design, loss, unit);
    QCOMPARE(figures.labels, labels);
    QCOMPARE(figures.losses, losses);
}

QTEST_MAIN(TestChartFigures)
#include "tst_chartfigures.moc"

/*
 * Checks the data grid behind a chart, the limits on its properties, the looks of its series and
 * the value axis worked out from them; no chart is shown. Rows, columns and series are numbered
 * from 1, and a current row of 0 means that there are no rows. The counts come first, since a cell
 * can be addressed only once they include it. ValueAxisRange::of reads the data together with the
 * settings, so hiding a series changes the axis while its values stay in the grid.
 */
#include "core/Error.h"
#include "platform/ControlErrors.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartSettings.h"
#include "platform/chart/ValueAxisRange.h"

#include <QTest>
#include <functional>

using namespace corvalith;

// Lets ValueScale serve as a column of test data. The macro has to stand outside any namespace,
// hence the full name.
Q_DECLARE_METATYPE(corvalith::ValueScale)

namespace {
// The error number a call raises, 0 when it raises none.
int errorOf(const std::function<void()>& call) {
    // Only Error is caught; another kind of exception goes on to the caller instead of passing for
    // a number.
    try {
        call();
        return 0;
    } catch (const Error& error) {
        return error.number();
    }
}

// The first row sets the column count, so the rows must all be equally long. Values pass through
// text with six significant digits, so 3.2e12 arrives whole as "3.2e+12" while a longer figure
// would be rounded.
void fill(ChartData& data, const QList<QList<double>>& rows) {
    data.setRowCount(int(rows.size()));
    data.setColumnCount(rows.isEmpty() ? 0 : int(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            data.setValue(r + 1, c + 1, QString::number(rows[r][c]));
}
} // namespace

// The data grid and properties the procedures drive, and the value axis drawn from them.
class TestChartModel : public QObject {
    Q_OBJECT
private slots:
    void valuesFromText_data();
    void valuesFromText();
    void countsKeepWhatFitsAndCurrentCellFollows();
    void currentCellProperties();
    void indexesAndValuesRefused();
    void anglesAreNotBounded();
    void seriesLooks();
    void valueAxis_data();
    void valueAxis();
};

// The number is read from the front of the text: leading blanks are skipped and whatever follows
// it is ignored, so "  7 $" gives 7. Text without a number counts as 0.
void TestChartModel::valuesFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "1234" << 1234.0;
    QTest::newRow("fraction") << "12.75" << 12.75;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("exponent") << "1E+03" << 1000.0;
    QTest::newRow("leading blanks, trailing text") << "  7 $" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "n/a" << 0.0;
    // An overflowing number becomes 0 rather than infinity, so it cannot reach the axis
    // calculation.
    QTest::newRow("too large for a double") << "1E999" << 0.0;
}

void TestChartModel::valuesFromText() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ChartData::valueOfText(text), value);
    Chart chart;
    chart.setRowCount(1);
    chart.setColumnCount(1);
    // With one row and one column the current cell is (1, 1) without being set, and that is where
    // setData() writes.
    chart.setData(text);
    QCOMPARE(chart.model().value(1, 1), value);
}

void TestChartModel::countsKeepWhatFitsAndCurrentCellFollows() {
    ChartData data;
    QCOMPARE(data.row(), 0);
    data.setRowCount(3);
    data.setColumnCount(2);
    // The first rows and columns move the current cell from 0 to 1.
    QCOMPARE(data.row(), 1);
    QCOMPARE(data.column(), 1);
    data.setValue(2, 2, "5");
    data.setRowLabel(3, "64.0");
    data.setColumnLabel(2, "System 1");
    data.setRow(3);
    data.setColumn(2);

    data.setRowCount(8); // growing keeps the cells, labels and the current cell
    QCOMPARE(data.value(2, 2), 5.0);
    QCOMPARE(data.rowLabel(3), QStringLiteral("64.0"));
    QCOMPARE(data.value(8, 2), 0.0);
    QCOMPARE(data.rowLabel(8), QString());
    QCOMPARE(data.row(), 3);

    data.setRowCount(2); // shrinking drops rows beyond, current row falls to the last
    QCOMPARE(data.row(), 2);
    // Growing back to three rows must not bring back the "64.0" that row 3 had before it was
    // dropped.
    data.setRowCount(3);
    QCOMPARE(data.rowLabel(3), QString());
    QCOMPARE(data.value(2, 2), 5.0);

    // The same for columns: the 5 in (2, 2) is lost with column 2, and the current column falls
    // from 2 to 1.
    data.setColumnCount(1);
    QCOMPARE(data.column(), 1);
    data.setColumnCount(2);
    QCOMPARE(data.value(2, 2), 0.0);
    QCOMPARE(data.columnLabel(2), QString());

    data.setRowCount(-4); // a negative count counts as none
    QCOMPARE(data.rowCount(), 0);
    QCOMPARE(data.row(), 0);
    // Losing all rows leaves the column count as it was.
    QCOMPARE(data.columnCount(), 2);
}

void TestChartModel::currentCellProperties() {
    Chart chart;
    chart.setRowCount(2);
    chart.setColumnCount(4);
    chart.setRow(2);
    chart.setColumn(3);
    // Data and labels go to the current cell, here row 2 and column 3; the 0 read from (1, 3)
    // shows that the other row is untouched.
    chart.setData("1483.5");
    chart.setRowLabel("-5");
    chart.setColumnLabel("System II");
    QCOMPARE(chart.data(), QStringLiteral("1483.5"));
    QCOMPARE(chart.model().value(2, 3), 1483.5);
    QCOMPARE(chart.model().value(1, 3), 0.0);
    QCOMPARE(chart.model().rowLabel(2), QStringLiteral("-5"));
    QCOMPARE(chart.rowLabel(), QStringLiteral("-5"));
    // A series' legend text is its column's label, both ways.
    QCOMPARE(chart.legendText(3), QStringLiteral("System II"));
    chart.setLegendText(3, QString());
    // The current column is still 3, so this reads the label that the empty legend text has just
    // replaced.
    QCOMPARE(chart.columnLabel(), QString());
    chart.setColumn(1);
    chart.setData("abc");
    // The cell keeps the number and not the text, so "abc" reads back as "0".
    QCOMPARE(chart.data(), QStringLiteral("0"));
}

// A wrong index and a wrong value raise different error numbers, so the calls are kept in two
// tables. In a grid of 2 by 3, row 3 and column 4 are the first ones outside.
void TestChartModel::indexesAndValuesRefused() {
    Chart chart;
    chart.setRowCount(2);
    chart.setColumnCount(3);
    using namespace ErrorNumber;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"row 0", [&] { chart.setRow(0); }},
        {"row past the count", [&] { chart.setRow(3); }},
        {"column past the count", [&] { chart.setColumn(4); }},
        {"series 0", [&] { chart.setSeriesVisible(0, false); }},
        {"series past the columns", [&] { chart.setSeriesColor(4, Qt::red); }},
        {"legend of no series", [&] { chart.legendText(4); }},
    };
    for (const auto& [what, call] : cases)
        QVERIFY2(errorOf(call) == InvalidArrayIndex, what);
    // The cell limit holds for rows times columns: MaxCells columns over the two rows already
    // there would make twice the allowed cells.
    const std::pair<const char*, std::function<void()>> values[] = {
        {"too many rows", [&] { chart.setRowCount(ChartData::MaxCount + 1); }},
        {"too many cells", [&] { chart.setColumnCount(ChartData::MaxCells); }},
        {"elevation NaN", [&] { chart.setElevation(std::nan("")); }},
        {"rotation infinite", [&] { chart.setRotation(HUGE_VAL); }},
        {"no major division",
         [&] {
             chart.setValueScale({false, 0, 10, 0, 1});
         }},
        {"infinite maximum",
         [&] {
             chart.setValueScale({false, 0, HUGE_VAL, 5, 5});
         }},
    };
    for (const auto& [what, call] : values)
        QVERIFY2(errorOf(call) == InvalidPropertyValue, what);
    // Nothing refused was taken.
    QCOMPARE(chart.rowCount(), 2);
    QCOMPARE(chart.columnCount(), 3);
    QVERIFY(chart.valueScale().automatic);
    // The refused rows 0 and 3 left the current row where the counts had put it.
    QCOMPARE(chart.row(), 1);
}

// Angles come back as given, neither clamped nor wrapped: 725 stays 725 and does not become 5.
// Stepping from the value read back therefore works, as in 25 - 5 = 20.
void TestChartModel::anglesAreNotBounded() {
    Chart chart;
    for (double degrees : {-40.0, 130.0, 725.0, -1e6}) {
        chart.setElevation(degrees);
        chart.setRotation(degrees);
        QCOMPARE(chart.elevation(), degrees);
        QCOMPARE(chart.rotation(), degrees);
    }
    chart.setElevation(25);
    chart.setElevation(chart.elevation() - 5);
    QCOMPARE(chart.elevation(), 20.0);
}

void TestChartModel::seriesLooks() {
    ChartSettings settings;
    // A series nobody has set anything for is visible and has its default colour.
    QVERIFY(settings.seriesVisible(7));
    QCOMPARE(settings.seriesColor(1), ChartSettings::defaultColor(1));
    QVERIFY(ChartSettings::defaultColor(1) != ChartSettings::defaultColor(2));
    // The default colours come round again: series 9 has the colour of series 1.
    QCOMPARE(ChartSettings::defaultColor(9), ChartSettings::defaultColor(1));
    settings.setSeriesColor(1, QColor(153, 0, 0));
    settings.setSeriesVisible(2, false);
    QCOMPARE(settings.seriesColor(1), QColor(153, 0, 0));
    QVERIFY(!settings.seriesVisible(2));
    // Hiding a series does not touch its colour.
    QCOMPARE(settings.seriesColor(2), ChartSettings::defaultColor(2));
    settings.setSeriesVisible(2, true);
    QVERIFY(settings.seriesVisible(2));
}

// The automatic rows all reach down to 0 and end on round steps. A largest value of 1777 gives
// steps of 500 up to 2000, so four divisions; -12.5 to 30 gives steps of 10 from -20 to 30. With
// nothing but zeros the axis runs from 0 to 1.
void TestChartModel::valueAxis_data() {
    QTest::addColumn<QList<QList<double>>>("rows");
    QTest::addColumn<ValueScale>("scale");
    QTest::addColumn<int>("hiddenSeries");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<QStringList>("labels");
    const ValueScale automatic;
    QTest::newRow("no rows") << QList<QList<double>>{} << automatic << 0 << 0.0 << 1.0 << 5
                             << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("all zero") << QList<QList<double>>{{0, 0}} << automatic << 0 << 0.0 << 1.0 << 5
                              << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("costs from 0") << QList<QList<double>>{{1234, 987, 1777, 0}} << automatic << 0
                                  << 0.0 << 2000.0 << 4
                                  << QStringList{"0", "500", "1000", "1500", "2000"};
    QTest::newRow("negative ROI") << QList<QList<double>>{{-12.5, 30}} << automatic << 0 << -20.0
                                  << 30.0 << 5 << QStringList{"-20", "-10", "0", "10", "20", "30"};
    // Series 2 holds 900 and 800, but hidden it does not count: the largest value left is 7, which
    // gives 0 to 8 in steps of 2.
    QTest::newRow("hidden series left out")
        << QList<QList<double>>{{5, 900}, {7, 800}} << automatic << 2 << 0.0 << 8.0 << 4
        << QStringList{"0", "2", "4", "6", "8"};
    // A given scale is used as it is, whatever the data: (29 - 4) / 5 = 5 per division, although
    // the value 50 lies outside it.
    QTest::newRow("given scale") << QList<QList<double>>{{50}} << ValueScale{false, 4, 29, 5, 5}
                                 << 0 << 4.0 << 29.0 << 5
                                 << QStringList{"4", "9", "14", "19", "24", "29"};
    // The cost per MBTUH range when no row set it: minimum 99 above maximum 2.
    QTest::newRow("given limits crossed")
        << QList<QList<double>>{} << ValueScale{false, 99, 2, 5, 5} << 0 << 0.0 << 1.0 << 5
        << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    // Large labels are written out in full digits, without an exponent.
    QTest::newRow("large values") << QList<QList<double>>{{3.2e12}} << automatic << 0 << 0.0 << 4e12
                                  << 4
                                  << QStringList{"0", "1000000000000", "2000000000000",
                                                 "3000000000000", "4000000000000"};
}

void TestChartModel::valueAxis() {
    QFETCH(QList<QList<double>>, rows);
    QFETCH(ValueScale, scale);
    QFETCH(int, hiddenSeries);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, divisions);
    QFETCH(QStringList, labels);
    ChartData data;
    fill(data, rows);
    ChartSettings settings;
    settings.scale = scale;
    // 0 stands for no hidden series, as series are numbered from 1.
    if (hiddenSeries)
        settings.setSeriesVisible(hiddenSeries, false);
    const ValueAxisRange range = ValueAxisRange::of(data, settings);
    QCOMPARE(range.minimum, minimum);
    QCOMPARE(range.maximum, maximum);
    QCOMPARE(range.majorDivisions, divisions);
    QStringList shown;
    // Both ends carry a tick, so there is one label more than there are divisions.
    for (int tick = 0; tick <= range.majorDivisions; ++tick)
        shown << range.label(range.tick(tick));
    QCOMPARE(shown, labels);
}

QTEST_MAIN(TestChartModel)
#include "tst_chartmodel.moc"

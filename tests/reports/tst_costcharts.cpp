// The cost charts of the "Graphs" tab as the cost refresh draws them: the annual cost chart,
// the cost per MBTUH chart and the fuel cost per bin chart, the graph type options, the message
// when no system is included and the error box of a failed refresh.
#include "ChartsWindow.h"
#include "fixtures/FourSystemJob.h"
#include "form/OptBox.h"
#include "reports/MbtuhChartFigures.h"

#include <QtTest>

using namespace corvalith;

namespace {
enum System { Existing, SystemI, SystemII, SystemIII };
const QString NoSystem = QStringLiteral("You must select at least one system to display!");

// A loaded window whose systems cost 1575, 1145, 975 and 800 a year, with the grids filled.
struct CostWindow : ChartsWindow {
    bool ready() {
        if (!load())
            return false;
        setCosts(Existing, "400", "1100", "30", "45");
        setCosts(SystemI, "300", "800", "20", "25");
        setCosts(SystemII, "250", "700", "10", "15");
        setCosts(SystemIII, "200", "600");
        fillComparisonGrid();
        return true;
    }
};

// What a chart holds, to see that it stayed as it was.
struct Held {
    int type;
    QStringList rows;
    QStringList columns;
    QList<QList<double>> values;
    QList<bool> shown;
    bool operator==(const Held&) const = default;
    static Held of(const Chart* chart) {
        Held held{int(chart->chartType()),
                  ChartsWindow::rowLabels(chart),
                  ChartsWindow::columnLabels(chart),
                  {},
                  ChartsWindow::shownSeries(chart)};
        for (int column = 1; column <= chart->columnCount(); ++column)
            held.values << ChartsWindow::column(chart, column);
        return held;
    }
};
} // namespace

class CostChartsTest : public QObject {
    Q_OBJECT
private slots:
    void annualCostChart();
    void noSystemIncluded();
    void mbtuhRows_data();
    void mbtuhRows();
    void mbtuhSeriesScaleAndColours();
    void mbtuhLeavesOutEmptyLinesAndKeepsEveryLineOnTheAxis();
    void fuelCostPerBin();
    void graphTypeOptions();
    void failureShowsTheErrorBox();
    void calculatedJob();
};

void CostChartsTest::annualCostChart() {
    CostWindow w;
    QVERIFY(w.ready());
    w.reports().CalcCost();
    Chart* chart = w.chart(1);
    QCOMPARE(chart->rowCount(), 1);
    QCOMPARE(ChartsWindow::columnLabels(chart),
             (QStringList{"Existing", "System I", "System II", "System III"}));
    QCOMPARE(chart->model().value(1, 1), 1575.0);
    QCOMPARE(chart->model().value(1, 4), 800.0);
    for (int column = 0; column < 4; ++column)
        QCOMPARE(chart->model().value(1, column + 1), w.c().fpcsys(column)->value());
    QCOMPARE(chart->title(), QStringLiteral("Approximate Cost Comparisons"));
    QCOMPARE(chart->footnote(), QStringLiteral("Actual Costs will vary depending on Life Style. "
                                               "These are estimated costs only."));
    QCOMPARE(chart->categoryAxisTitle(), QStringLiteral("Systems"));
    QCOMPARE(chart->valueAxisTitle(), QStringLiteral("Est. Annual Cost"));
    QCOMPARE(chart->chartType(), ChartType::Bars2D);

    w.c().chkdata(SystemII)->setValue(0); // its click redraws
    QCOMPARE(chart->model().value(1, 3), 0.0);
}

void CostChartsTest::noSystemIncluded() {
    CostWindow w;
    QVERIFY(w.ready());
    w.setHeatingRows(Existing, {{"-3", "120.5"}});
    for (int system = Existing; system <= SystemII; ++system)
        w.c().chkdata(system)->setValue(0);
    const Held mbtuh = Held::of(w.chart(3));
    const Held bins = Held::of(w.chart(4));
    QCOMPARE(mbtuh.values.size(), 8);
    QCOMPARE(mbtuh.shown, (QList<bool>{false, false, false, false, false, false, true, true}));

    // Told once, by the refresh of the last box unticked.
    w.dialogs().expectMessage(NoSystem);
    w.c().chkdata(SystemIII)->setValue(0);
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().messageTexts().count(NoSystem), 1);
    QCOMPARE(ChartsWindow::column(w.chart(1), 1), QList<double>{0});
    QCOMPARE(w.chart(1)->columnCount(), 4);
    for (int column = 1; column <= 4; ++column)
        QCOMPARE(w.chart(1)->model().value(1, column), 0.0);
    for (int column = 0; column < 4; ++column)
        QCOMPARE(w.c().fpcsys(column)->text(), QStringLiteral("0"));
    // The line charts are left as they were.
    QCOMPARE(Held::of(w.chart(3)), mbtuh);
    QCOMPARE(Held::of(w.chart(4)), bins);
}

void CostChartsTest::mbtuhRows_data() {
    QTest::addColumn<double>("design");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::newRow("10 °F") << 10.0 << 54 << "11";
    QTest::newRow("1 °F") << 1.0 << 64 << "1";
    QTest::newRow("-12 °F") << -12.0 << 64 << "1";
    QTest::newRow("65 °F") << 65.0 << 64 << "1";
    QTest::newRow("72 °F") << 72.0 << 64 << "1";
    QTest::newRow("64 °F") << 64.0 << 0 << "";
}

void CostChartsTest::mbtuhRows() {
    QFETCH(double, design);
    QFETCH(int, rows);
    QFETCH(QString, first);
    CostWindow w;
    QVERIFY(w.ready());
    w.setDesignTemperature(design);
    w.reports().CalcCost();
    Chart* chart = w.chart(3);
    QCOMPARE(chart->rowCount(), rows);
    if (!rows) {
        // No row sets the range: the axis runs from 0 to 1.
        QCOMPARE(chart->valueScale(), (ValueScale{false, 0, 1, 5, 5}));
        return;
    }
    const QStringList labels = ChartsWindow::rowLabels(chart);
    QCOMPARE(labels.first(), first);
    QCOMPARE(labels.last(), QStringLiteral("64"));
    // Row j stands for j - rows + 64 °F: the grid's row of that temperature.
    for (int j : {1, rows}) {
        const int r = j - rows + 64;
        QCOMPARE(chart->model().value(j, 1), 10 + r / 100.0);
        QCOMPARE(chart->model().value(j, 8), 23 + r / 100.0);
    }
}

void CostChartsTest::mbtuhSeriesScaleAndColours() {
    CostWindow w;
    QVERIFY(w.ready());
    w.setDesignTemperature(10);
    w.c().vsfdata(10)->setRowHidden(30, true);
    w.c().chkdata(SystemII)->setValue(0);
    Chart* chart = w.chart(3);
    QCOMPARE(ChartsWindow::columnLabels(chart),
             (QStringList{"Existing HP", "Existing Furnace", "System I HP", "System I Furnace", "",
                          "", "System III HP", "System III Furnace"}));
    QCOMPARE(ChartsWindow::shownSeries(chart),
             (QList<bool>{true, true, true, true, false, false, true, true}));
    QVERIFY(chart->isLegendShown());
    QCOMPARE(chart->categoryAxisTitle(), QStringLiteral("Temperature"));
    QCOMPARE(chart->valueAxisTitle(), QStringLiteral("Cost per MBTUH ($)"));
    // A hidden grid row gives 0 to every series.
    for (int series = 1; series <= 8; ++series)
        QCOMPARE(chart->model().value(30 - 10, series), 0.0);
    QCOMPARE(chart->model().value(31 - 10, 2), 20.31);
    // Cheapest 10.11 (11 °F) rounds to 10, dearest 23.64 rounds to 24; the axis goes 1 beyond.
    QCOMPARE(chart->valueScale(), (ValueScale{false, 9, 25, 5, 5}));
    // A system's two lines in its colour, the furnace's lighter.
    const QColor colours[] = {{153, 0, 0}, {51, 102, 0}, {51, 0, 204}, {102, 51, 0}};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(chart->seriesColor(2 * k + 1), colours[k]);
        const QColor furnace = chart->seriesColor(2 * k + 2);
        QCOMPARE(furnace.hue(), colours[k].hue());
        QVERIFY(furnace.lightness() > colours[k].lightness());
    }

    // Ticked again, its series and legends come back.
    w.c().chkdata(SystemII)->setValue(1);
    QCOMPARE(chart->legendText(5), QStringLiteral("System II HP"));
    QVERIFY(chart->isSeriesVisible(6));
}

void CostChartsTest::mbtuhLeavesOutEmptyLinesAndKeepsEveryLineOnTheAxis() {
    CostWindow w;
    QVERIFY(w.ready());
    w.setDesignTemperature(10);
    Grid* grid = w.c().vsfdata(10);
    // System II has no heat pump: its column is empty, or $0.00 where a cost was written.
    for (int r = 1; r <= 65; ++r)
        grid->setText(r, 9, r % 2 ? QString() : QStringLiteral("$0.00"));
    // The existing furnace is dearest at the warm end.
    grid->setText(63, 2, QStringLiteral("$41.60"));
    grid->setText(64, 2, QStringLiteral("$48.20"));
    w.reports().CalcCost();
    Chart* chart = w.chart(3);
    QCOMPARE(ChartsWindow::shownSeries(chart),
             (QList<bool>{true, true, true, true, false, true, true, true}));
    QCOMPARE(chart->legendText(5), QString());
    QCOMPARE(chart->legendText(6), QStringLiteral("System II Furnace"));
    double highest = 0;
    for (int series = 1; series <= 8; ++series)
        if (chart->isSeriesVisible(series))
            for (double value : ChartsWindow::column(chart, series))
                highest = std::max(highest, value);
    QCOMPARE(highest, 48.2);
    QVERIFY(chart->valueScale().maximum >= highest);
    QCOMPARE(chart->valueScale(), (ValueScale{false, 9, 49, 5, 5}));
}

void CostChartsTest::fuelCostPerBin() {
    CostWindow w;
    QVERIFY(w.ready());
    w.setHeatingRows(Existing, {{"-3", "120.9"}, {"2", "80.2"}, {"200", "5"}});
    w.setCoolingRows(Existing, {{"12 / 82", "40000.5"}, {"17 / 87", "n/a"}});
    w.setCoolingRows(SystemII, {{"2 / 72", "9.99"}});
    w.setHeatingRows(SystemIII, {{"7", "33.3"}});
    w.s().designHeatingBin = 7;  // -3 °F
    w.s().designCoolingBin = 25; // 87 °F
    w.c().chkdata(SystemIII)->setValue(0);
    Chart* chart = w.chart(4);
    QCOMPARE(chart->rowCount(), 19);
    const QStringList labels = ChartsWindow::rowLabels(chart);
    QCOMPARE(labels.first(), QStringLiteral("-3"));
    QCOMPARE(labels[1], QStringLiteral("2"));
    QCOMPARE(labels.last(), QStringLiteral("87"));
    QCOMPARE(ChartsWindow::columnLabels(chart), (QStringList{"Existing", "", "System II", ""}));
    // System I was never calculated; System III is not included.
    QCOMPARE(ChartsWindow::shownSeries(chart), (QList<bool>{true, false, true, false}));
    const QList<double> existing = ChartsWindow::column(chart, 1);
    QCOMPARE(existing[0], 120.0);
    QCOMPARE(existing[1], 80.0);
    QCOMPARE(existing[17], 40000.0); // beyond 16 bits, drawn
    QCOMPARE(existing[18], 0.0);
    QCOMPARE(ChartsWindow::column(chart, 2), QList<double>(19, 0));
    QCOMPARE(ChartsWindow::column(chart, 3)[15], 9.0);
    QCOMPARE(ChartsWindow::column(chart, 4)[2], 33.0); // 7 °F, drawn though hidden
    QCOMPARE(chart->seriesColor(1), QColor(153, 0, 0));
    QCOMPARE(chart->categoryAxisTitle(), QStringLiteral("Bin Midpoint"));
    QCOMPARE(chart->valueAxisTitle(), QStringLiteral("Cost ($)"));
}

void CostChartsTest::graphTypeOptions() {
    CostWindow w;
    QVERIFY(w.ready());
    const auto types = [&] {
        return QList<ChartType>{w.chart(1)->chartType(), w.chart(3)->chartType(),
                                w.chart(4)->chartType()};
    };
    const auto buttonsShown = [&] {
        int shown = 0;
        for (int button = 0; button < 4; ++button)
            shown += !w.c().vaBtn1(button)->isHidden();
        return shown;
    };
    QCOMPARE(buttonsShown(), 0);
    w.c().optdata(1)->setValue(true); // "3D"
    QCOMPARE(types(),
             (QList<ChartType>{ChartType::Bars3D, ChartType::Lines3D, ChartType::Lines3D}));
    QCOMPARE(buttonsShown(), 4);
    w.reports().CalcCost(); // keeps the kinds and the buttons
    QCOMPARE(types(),
             (QList<ChartType>{ChartType::Bars3D, ChartType::Lines3D, ChartType::Lines3D}));
    QCOMPARE(buttonsShown(), 4);
    w.c().optdata(0)->setValue(true); // "2D"
    QCOMPARE(types(),
             (QList<ChartType>{ChartType::Bars2D, ChartType::Lines2D, ChartType::Lines2D}));
    QCOMPARE(buttonsShown(), 0);
    w.c().optdata(2)->setValue(true); // "Pie", set from code only
    QCOMPARE(types(), (QList<ChartType>{ChartType::Pie2D, ChartType::Lines2D, ChartType::Lines2D}));
    QCOMPARE(buttonsShown(), 0);
    // CalcCost sets the kinds alone.
    w.c().optdata(1)->setValue(true);
    for (int button = 0; button < 4; ++button)
        w.c().vaBtn1(button)->setVisible(false);
    w.chart(1)->setChartType(ChartType::Bars2D);
    w.reports().CalcCost();
    QCOMPARE(w.chart(1)->chartType(), ChartType::Bars3D);
    QCOMPARE(buttonsShown(), 0);
}

void CostChartsTest::failureShowsTheErrorBox() {
    // A bin cost sum beyond 32 bits cannot be drawn: the refresh says so.
    CostWindow w;
    QVERIFY(w.ready());
    w.s().designHeatingBin = 7;
    w.s().designCoolingBin = 25;
    w.setHeatingRows(Existing, {{"-3", "2147483000"}, {"-3", "1000"}});
    w.dialogs().expectMessage(QString());
    w.reports().CalcCost();
    QVERIFY_ANSWERED(w.dialogs());
    const QString text = w.dialogs().prompts().last().text;
    QVERIFY2(text.contains(QLatin1String("6")) && text.contains(QLatin1String("Overflow")) &&
                 text.contains(QLatin1String("CalcCost")),
             qPrintable(text));
    // What came before the failure was drawn.
    QCOMPARE(w.chart(1)->model().value(1, 1), 1575.0);
    QCOMPARE(w.chart(3)->columnCount(), 8);
}

void CostChartsTest::calculatedJob() {
    // The four worked systems calculated: every system drawn in both line charts.
    ChartsWindow w;
    QVERIFY(w.load());
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    job.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    w.reports().CalcCost();
    const double design = engine::FromDisplayTemperature(
        w.c().fpdopt(OptBox::HeatingDesign)->text(), 0, engine::TemperatureUnit::Fahrenheit);
    QCOMPARE(w.chart(3)->rowCount(), design > 1 && design < 65 ? 64 - int(design) : 64);
    // A line with no cost in any row (a system without a heat pump) is left out.
    for (int series = 1; series <= 8; ++series) {
        bool costs = false;
        for (double value : ChartsWindow::column(w.chart(3), series))
            costs = costs || value != 0;
        QCOMPARE(w.chart(3)->isSeriesVisible(series), costs);
    }
    QCOMPARE(ChartsWindow::shownSeries(w.chart(4)), QList<bool>(4, true));
    QCOMPARE(w.chart(4)->rowCount(), int(w.s().designCoolingBin - w.s().designHeatingBin + 1));
    for (int series = 1; series <= 4; ++series) {
        double sum = 0;
        for (double value : ChartsWindow::column(w.chart(4), series))
            sum += value;
        QVERIFY2(sum > 0, qPrintable(QString::number(series)));
        // The grid's currency costs at 64 °F, drawn as their amounts.
        const int lastRow = w.chart(3)->rowCount();
        double drawn = 0;
        for (int part : {0, 1}) {
            const QString cost = w.c().vsfdata(10)->text(64, 1 + part + 4 * (series - 1));
            QVERIFY2(cost.isEmpty() || cost.startsWith(QLatin1Char('$')), qPrintable(cost));
            const double value = w.chart(3)->model().value(lastRow, 2 * series - 1 + part);
            QCOMPARE(value, numbers::asNumber(MbtuhChartFigures::amountOf(cost)));
            drawn += value;
        }
        QVERIFY2(drawn > 0, qPrintable(QString::number(series)));
    }
}

QTEST_MAIN(CostChartsTest)
#include "tst_costcharts.moc"

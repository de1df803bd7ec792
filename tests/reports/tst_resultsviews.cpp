// The "Graphs" and "ROI" tabs' view buttons on the real window: the heat-loss graph, the
// operating hours, the hours per bin, the cost views, the ROI chart and its button, the
// turning buttons, the print buttons, and pictures of every view.
#include "ChartsWindow.h"
#include "fixtures/FourSystemJob.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"

#include <QtTest>

using namespace corvalith;

namespace {
// The values double as indexes: setCosts and pick take them, and comparison n sets 0 against n, so
// the order must stay as it is.
enum System { Existing, SystemI, SystemII, SystemIII };
using Made = std::array<bool, 3>; // which comparisons are made

// With CORVALITH_SCREENSHOTS set, the pictures are saved there to be looked at.
void save(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    // A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test runs on. With the variable unset the folder is empty and no picture is written.
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// Distinct colours in a picture, every third pixel.
int colours(const QImage& image) {
    // The callers use the count to tell a drawn chart from a blank area, which would give a few
    // colours at most. Sampling every third pixel in both directions reads about a ninth of the
    // picture.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

struct ViewsWindow : ChartsWindow {
    void click(int index) { c().vbt1(index)->click(); }
    // The ROI tab's comparisons: which are made and their installation costs, so that none is
    // missing; systems cost 1575, 1145, 975 and 800 a year.
    void enterComparisons(const Made& made) {
        // The sums give the yearly savings that the ROI rows build on: 1575 − 1145 = 430, 1575 −
        // 975 = 600 and 1575 − 800 = 775.
        setCosts(Existing, "400", "1100", "30", "45");
        setCosts(SystemI, "300", "800", "20", "25");
        setCosts(SystemII, "250", "700", "10", "15");
        setCosts(SystemIII, "200", "600");
        makeComparisons(made);
    }
    // Existing against System n for comparison n, installed for 1000 × (n + 4), at rates of
    // 4.5 and 7.25 %.
    void makeComparisons(const Made& made) {
        c().fpdroi(RoiBox::IncomeRate)->setValue(4.5);
        c().fpdroi(RoiBox::LoanRate)->setValue(7.25);
        // The same controls serve each comparison, so showComparison(n) has to come before the
        // entries meant for it. Counting down leaves comparison 1 as the one shown at the end.
        for (int n = 3; n >= 1; --n) {
            showComparison(n);
            pick(0, Existing);
            pick(1, n);
            c().fpccost(CostBox::InstallationTo)->setValue(1000.0 * (n + 4));
            // The array counts from zero, so comparison 3 reads made[2].
            c().chkdata(DataCheck::Compare)->setValue(made[n - 1]);
        }
    }
};
} // namespace

// Test data columns carry their values through Qt's meta-type system. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<double>)

class ResultsViewsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data to fill the table for the test of the same name, which
    // then runs once per row. Its column names and types must match the QFETCH lines there.
    void heatLossGraph_data();
    void heatLossGraph();
    void operatingHours();
    void hoursPerBin_data();
    void hoursPerBin();
    void costViewsShowTheirChart();
    void roiChartBars_data();
    void roiChartBars();
    void viewGraphButton();
    void turningButtons();
    void printButtons();
    void failureShowsTheErrorNumber();
    void everyView();
};

void ResultsViewsTest::heatLossGraph_data() {
    QTest::addColumn<double>("design");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("losses");
    // With 35000 lost at -5 °F and none at 65 °F, each degree counts 35000 / 70 = 500. A bar
    // stands for five degrees and takes its middle: the one labelled -5 has (65 + 2.5) × 500 =
    // 33750, the last, 60, has 2.5 × 500 = 1250.
    QTest::newRow("-5 °F") << -5.0 << QStringList{"-5", "0",  "5",  "10", "15", "20", "25",
                                                  "30", "35", "40", "45", "50", "55", "60"}
                           << QList<double>{33750, 31250, 28750, 26250, 23750, 21250, 18750,
                                            16250, 13750, 11250, 8750,  6250,  3750,  1250};
    // The middle of the first bar would be 65.5, already past 65, so the chart is expected to be
    // empty.
    QTest::newRow("63 °F, within 2.5 of 65") << 63.0 << QStringList{} << QList<double>{};
    // Here the span from the design temperature to 65 is zero, so there is no loss per degree to
    // work out; an empty chart is expected again.
    QTest::newRow("65 °F") << 65.0 << QStringList{} << QList<double>{};
}

void ResultsViewsTest::heatLossGraph() {
    QFETCH(double, design);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, losses);
    ViewsWindow w;
    QVERIFY(w.load());
    w.setDesignTemperature(design);
    w.c().fpdopt(OptBox::HeatLossCorrected)->setValue(35000);
    w.click(2);
    QCOMPARE(w.shownCharts(), QList<int>{0});
    Chart* chart = w.chart(0);
    QCOMPARE(chart->chartType(), ChartType::Bars2D);
    QCOMPARE(chart->categoryAxisTitle(), QStringLiteral("Outdoor Temperature"));
    QCOMPARE(chart->valueAxisTitle(), QStringLiteral("BTU Loss"));
    QCOMPARE(ChartsWindow::columnLabels(chart), QStringList{"BTU Loss"});
    QCOMPARE(ChartsWindow::rowLabels(chart), labels);
    QCOMPARE(ChartsWindow::column(chart, 1), losses);
    // Holds for the empty charts too: having nothing to draw must not bring up a message.
    QVERIFY(w.dialogs().prompts().isEmpty());
}

void ResultsViewsTest::operatingHours() {
    ViewsWindow w;
    QVERIFY(w.load());
    // An air conditioner with an electric furnace runs its furnace alone.
    w.s().runHours(SystemSlot::Existing) = {0, 1234.5, 900};
    // A bar is the sum of the first two figures, here 2000 + 150 = 2150. The third is filled in
    // for each system to show that it stays out of the sum: System III has 650 there and still
    // expects 0.
    w.s().runHours(SystemSlot::SystemI) = {2000, 150, 800};
    w.s().runHours(SystemSlot::SystemII) = {1500.25, 0, 700};
    w.s().runHours(SystemSlot::SystemIII) = {0, 0, 650};
    w.click(6);
    QCOMPARE(w.shownCharts(), QList<int>{0});
    Chart* chart = w.chart(0);
    QCOMPARE(chart->rowCount(), 1);
    QCOMPARE(ChartsWindow::columnLabels(chart),
             (QStringList{"Existing", "System I", "System II", "System III"}));
    QList<double> values;
    for (int column = 1; column <= 4; ++column)
        values << chart->model().value(1, column);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(values, (QList<double>{1234.5, 2150, 1500.25, 0}));
    QCOMPARE(chart->categoryAxisTitle(), QStringLiteral("Systems"));
    QCOMPARE(chart->valueAxisTitle(), QStringLiteral("Runtime Hours"));
}

void ResultsViewsTest::hoursPerBin_data() {
    QTest::addColumn<double>("bin");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("design heating bin 20") << 20.0 << QStringList{"62"};
    // Bin b is labelled 5 × b − 38, so bin 1 is -33 and bin 20 is 62. The chart runs from the
    // design heating bin to bin 20; starting at 17, mid(16) leaves 47, 52, 57 and 62.
    QStringList all;
    for (int bin = 1; bin <= 20; ++bin)
        all << QString::number(5 * bin - 38);
    QTest::newRow("design heating bin 1") << 1.0 << all;
    QTest::newRow("design heating bin 17") << 17.0 << all.mid(16);
}

void ResultsViewsTest::hoursPerBin() {
    QFETCH(double, bin);
    QFETCH(QStringList, labels);
    ViewsWindow w;
    QVERIFY(w.load());
    w.s().designHeatingBin = bin;
    // Each bin's hours give away its number, so a chart that starts or stops at the wrong bin
    // shows a wrong value. Bins 21 to 30 are filled as well, to prove that the last row is bin 20
    // with 120.
    for (int b = 1; b <= 30; ++b)
        w.s().binHours[b] = 100 + b;
    w.click(10);
    QCOMPARE(w.shownCharts(), QList<int>{0});
    Chart* chart = w.chart(0);
    QCOMPARE(ChartsWindow::rowLabels(chart), labels);
    QCOMPARE(chart->model().value(1, 1), 100 + bin);
    QCOMPARE(chart->model().value(chart->rowCount(), 1), 120.0);
    QCOMPARE(ChartsWindow::columnLabels(chart), QStringList{"Bin Hours"});
    QCOMPARE(chart->categoryAxisTitle(), QStringLiteral("Temperature Bins"));
    QCOMPARE(chart->valueAxisTitle(), QStringLiteral("Bin Hours"));
    // The engine's current bin is left at the last bin shown.
    QCOMPARE(w.s().currentBin, qint16(20));
    // The label rule again: 5 × 20 − 38 = 62. QCOMPARE wants both sides of the same type, hence
    // the cast.
    QCOMPARE(w.s().currentBinTemperature, qint16(62));
}

void ResultsViewsTest::costViewsShowTheirChart() {
    ViewsWindow w;
    QVERIFY(w.load());
    w.fillComparisonGrid();
    w.setCosts(Existing, "400", "1100");
    for (const auto& [button, chart] : {std::pair{13, 3}, {15, 4}, {2, 0}, {7, 1}}) {
        // Emptying the annual cost chart first means that the 1500 read below (400 + 1100) can
        // only come from a redraw by this click. Button 2, the heat loss, is exempt from that
        // check.
        w.chart(1)->setRowCount(0);
        w.click(button);
        QCOMPARE(w.shownCharts(), QList<int>{chart});
        // Each cost view redraws the cost charts.
        if (button != 2)
            QCOMPARE(w.chart(1)->model().value(1, 1), 1500.0);
    }
    QVERIFY(w.chart(3)->rowCount() > 0);
}

void ResultsViewsTest::roiChartBars_data() {
    // A comparison's bar is its yearly savings in percent of the installation cost: 100 × 430 /
    // 5000 = 8.6 and 100 × 600 / 6000 = 10. The third, 775.0 / 70, is left as a division because
    // its decimals do not end.
    QTest::addColumn<Made>("made");
    QTest::addColumn<bool>("income");
    QTest::addColumn<bool>("loan");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QList<double>>("values");
    // Savings 430, 600, 775 over installation costs 5000, 6000, 7000.
    QTest::newRow("all made, both rates")
        << Made{true, true, true} << true << true
        << QStringList{"Income Interest", "Loan Interest", "Comparison I ROI", "Comparison II ROI",
                       "Comparison III ROI"}
        << QList<double>{4.5, 7.25, 8.6, 10, 775.0 / 70};
    QTest::newRow("none made") << Made{} << true << true
                               << QStringList{"Income Interest", "Loan Interest"}
                               << QList<double>{4.5, 7.25};
    QTest::newRow("none made, loan only")
        << Made{} << false << true << QStringList{"Loan Interest"} << QList<double>{7.25};
    // Comparisons not made and rates not ticked get no column at all, rather than one of zero, so
    // the second comparison's bar moves up to column 1.
    QTest::newRow("second only, no rates") << Made{false, true, false} << false << false
                                           << QStringList{"Comparison II ROI"} << QList<double>{10};
}

void ResultsViewsTest::roiChartBars() {
    QFETCH(Made, made);
    QFETCH(bool, income);
    QFETCH(bool, loan);
    QFETCH(QStringList, bars);
    QFETCH(QList<double>, values);
    ViewsWindow w;
    QVERIFY(w.load());
    w.enterComparisons(made);
    // enterComparisons has entered both rates in every row; these two boxes alone decide whether
    // their bars appear.
    w.c().chkdata(DataCheck::IncomeInterest)->setValue(income);
    w.c().chkdata(DataCheck::LoanInterest)->setValue(loan);
    w.click(0);
    QVERIFY(w.dialogs().prompts().isEmpty());
    Chart* chart = w.chart(2);
    QCOMPARE(chart->rowCount(), 1);
    QCOMPARE(ChartsWindow::columnLabels(chart), bars);
    // Must hold before the loop below, which indexes the expected values by the chart's own column
    // count; a mismatch ends the test here.
    QCOMPARE(chart->columnCount(), values.size());
    for (int column = 1; column <= chart->columnCount(); ++column)
        QCOMPARE(chart->model().value(1, column), values[column - 1]);
    QVERIFY(chart->isHidden()); // only "View Graph" shows it
}

void ResultsViewsTest::viewGraphButton() {
    ViewsWindow w;
    QVERIFY(w.load());
    CommandButton* button = w.c().vbt1(1);
    QCOMPARE(button->caption(), QStringLiteral("View Graph"));
    w.click(1);
    QCOMPARE(button->caption(), QStringLiteral("Close Graph"));
    QVERIFY(!w.chart(2)->isHidden());
    w.click(1);
    QCOMPARE(button->caption(), QStringLiteral("View Graph"));
    QVERIFY(w.chart(2)->isHidden());
}

void ResultsViewsTest::turningButtons() {
    ViewsWindow w;
    QVERIFY(w.load());
    Chart* annual = w.chart(1);
    const double elevation = annual->elevation();
    const double rotation = annual->rotation();
    // The changes are totals measured from the starting angles, not single steps. Buttons 0 and 1
    // take 5 from the elevation or add it, 2 and 3 do the same to the rotation, so the list ends
    // at -5 and +5.
    const std::pair<int, std::pair<double, double>> turns[] = {
        {0, {-5, 0}}, {0, {-10, 0}}, {1, {-5, 0}}, {2, {-5, -5}}, {3, {-5, 0}}, {3, {-5, 5}}};
    for (const auto& [button, change] : turns) {
        w.c().vaBtn1(button)->click();
        QCOMPARE(annual->elevation(), elevation + change.first);
        QCOMPARE(annual->rotation(), rotation + change.second);
    }
    // No bound: on and on.
    for (int i = 0; i < 40; ++i)
        w.c().vaBtn1(1)->click();
    // Forty steps of +5 make 200, on top of the -5 left by the list above.
    QCOMPARE(annual->elevation(), elevation + 195);

    w.click(13); // the cost per MBTUH chart is the one shown now
    const double mbtuh = w.chart(3)->rotation();
    w.c().vaBtn1(2)->click();
    QCOMPARE(w.chart(3)->rotation(), mbtuh - 5);
    QCOMPARE(annual->rotation(), rotation + 5);
    w.click(6); // only the results chart: nothing to turn
    w.c().vaBtn1(2)->click();
    QCOMPARE(w.chart(3)->rotation(), mbtuh - 5);
    QCOMPARE(w.chart(0)->rotation(), ChartSettings().rotation);
}

void ResultsViewsTest::printButtons() {
    ViewsWindow w;
    QVERIFY(w.load());
    // Drops whatever was recorded while loading, so that the names compared below come from these
    // clicks alone.
    w.calls = {};
    for (int index : {3, 4, 5, 8, 9, 12, 14})
        w.click(index);
    // With no button to click, the handler is called directly. The list of names below must not
    // grow from it.
    for (int index : {16, -1}) // no such button: nothing
        w.reports().vbt1Click(index);
    QCOMPARE(w.calls.names, (QStringList{"arcloss", "archartE", "arcROI", "arcophours", "archours",
                                         "arMBTUH", "arCostPerBin"}));
}

void ResultsViewsTest::failureShowsTheErrorNumber() {
    ViewsWindow w;
    QVERIFY(w.load());
    w.s().designHeatingBin = 1e6; // no 16-bit bin
    // The expected message has to be set up before the click that raises it; QVERIFY_ANSWERED then
    // checks that it did appear.
    w.dialogs().expectMessage(
        QStringLiteral("Error # 6 - Please report Error number if problem continues."));
    w.click(10);
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.shownCharts(), QList<int>{0}); // what was done before stays
}

// The four worked systems calculated; each view of the "Graphs" tab in 2-D and 3-D, and the ROI
// chart, as pictures.
void ResultsViewsTest::everyView() {
    ViewsWindow w;
    QVERIFY(w.load());
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    w.makeComparisons({true, true, true});
    w.body.show();
    // The checks on visibility and the grabbed pictures need a window that is really on screen, so
    // nothing goes on until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&w.body));
    job.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    w.c().SSTab1->setCurrentTab(4);
    const std::pair<int, const char*> views[] = {{7, "annual-cost"},        {13, "cost-per-mbtuh"},
                                                 {15, "fuel-cost-per-bin"}, {2, "heat-loss"},
                                                 {6, "operating-hours"},    {10, "hours-per-bin"}};
    // Option 0 is 2-D and 1 is 3-D. The loop ends on 3-D, which the turned picture after it relies
    // on.
    for (int option : {0, 1}) {
        w.c().optdata(option)->setValue(true);
        for (const auto& [button, name] : views) {
            w.click(button);
            // Lets pending layout and paint events run, so that the size and picture checked next
            // are those of the view just chosen.
            QCoreApplication::processEvents();
            const QList<int> shown = w.shownCharts();
            QCOMPARE(shown.size(), 1);
            Chart* chart = w.chart(shown.first());
            QVERIFY(chart->isVisible());
            QVERIFY(chart->width() > 400 && chart->height() > 300);
            QVERIFY2(colours(chart->grab().toImage()) > 20, name);
            save(w.body.grab().toImage(),
                 QStringLiteral("graphs-%1-%2").arg(option ? "3d" : "2d", QLatin1String(name)));
        }
    }
    // Turned with "U" and "L" three times each.
    w.click(7);
    // At 5 a click, this takes 15 off both the elevation and the rotation.
    for (int turn = 0; turn < 3; ++turn) {
        w.c().vaBtn1(0)->click();
        w.c().vaBtn1(2)->click();
    }
    QCoreApplication::processEvents();
    save(w.body.grab().toImage(), QStringLiteral("graphs-3d-annual-cost-turned"));

    w.c().SSTab1->setCurrentTab(5);
    w.click(1);
    QCoreApplication::processEvents();
    Chart* roi = w.chart(2);
    QVERIFY(roi->isVisible());
    // Two interest rates and three comparisons, the full set of bars as in the "all made, both
    // rates" row.
    QCOMPARE(roi->columnCount(), 5);
    // Over the results it shares its place with.
    QCOMPARE(w.body.childAt(roi->mapTo(&w.body, QPoint(roi->width() / 2, 8))), roi);
    QVERIFY(colours(w.chart(2)->grab().toImage()) > 20);
    save(w.body.grab().toImage(), QStringLiteral("roi-chart"));
}

QTEST_MAIN(ResultsViewsTest)
#include "tst_resultsviews.moc"

/*
 * Loads the window body through a fixture and reads its chart controls, first for their stored
 * titles and types, then for what can be seen once the body is up. The first test reads properties
 * alone and so never shows the body. The second has to show it, pick a tab and let pending events
 * run, in that order, before visibility and size mean anything.
 */
#include "BodyFixture.h"
#include "platform/TabControl.h"
#include "platform/chart/Chart.h"

#include <QtTest>

using namespace corvalith;

// The charts of the "Graphs" and "ROI" tabs as the window is laid out: their stored designs,
// which one shows, and the graph-type choices offered.
class ChartLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void storedDesigns();
    void startingViewAndChoices();
};

void ChartLayoutTest::storedDesigns() {
    BodyFixture f;
    QVERIFY(f.load());
    MainWindowControls& c = f.c();
    QCOMPARE(c.MSChart1.indexes(), (QList<int>{0, 1, 2, 3, 4}));
    Chart* roi = c.MSChart1(2);
    QCOMPARE(roi->title(), QStringLiteral("Return on Investment Cost Comparisons"));
    QCOMPARE(
        roi->footnote(),
        QStringLiteral(
            "Actual ROI's will vary depending on Life Style. These are estimated costs only."));
    QCOMPARE(roi->categoryAxisTitle(), QStringLiteral("Comparisons"));
    QCOMPARE(roi->valueAxisTitle(), QStringLiteral("% ROI & Interest"));
    QCOMPARE(roi->chartType(), ChartType::Bars2D);
    Chart* results = c.MSChart1(0);
    QCOMPARE(results->categoryAxisTitle(), QStringLiteral("Outside Air Temperature"));
    QCOMPARE(results->valueAxisTitle(), QStringLiteral("BTU Loss 1000's"));
    QCOMPARE(results->chartType(), ChartType::Bars2D);
    QCOMPARE(c.MSChart1(3)->chartType(), ChartType::Lines2D);
    QCOMPARE(c.MSChart1(4)->chartType(), ChartType::Lines2D);
}

void ChartLayoutTest::startingViewAndChoices() {
    BodyFixture f;
    QVERIFY(f.load());
    MainWindowControls& c = f.c();
    f.body().show();
    // In Qt a widget counts as visible only when its ancestors are shown too, so both the body and
    // the right tab page must be up before the checks below.
    c.SSTab1->setCurrentTab(4);
    QCoreApplication::processEvents();
    QVERIFY(c.MSChart1(1)->isVisible());
    // Chart 2 is left out here and checked after the switch to tab 5.
    for (int index : {0, 3, 4})
        QVERIFY(!c.MSChart1(index)->isVisible());
    // Both bounds are strict: a chart exactly 300 wide or 200 high fails.
    QVERIFY(c.MSChart1(1)->width() > 300 && c.MSChart1(1)->height() > 200);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(!c.vaBtn1(i)->isVisible(), "the turning buttons wait for \"3D\"");
    QVERIFY(c.optdata(0)->value());
    QVERIFY(c.optdata(0)->isVisible() && c.optdata(1)->isVisible());
    QVERIFY2(!c.optdata(2)->isVisible(), "\"Pie\" is never offered");

    c.SSTab1->setCurrentTab(5);
    QCoreApplication::processEvents();
    // Chart 2 starts hidden even after its check's own tab switch.
    QVERIFY(!c.MSChart1(2)->isVisible());
}

QTEST_MAIN(ChartLayoutTest)
#include "tst_chartlayout.moc"

// "Unit Information" with picked units, as the user sees it. With CORVALITH_SCREENSHOTS set
// the pictures are saved there to be looked at.
#include "SelectionFixture.h"

#include <QComboBox>
#include <QtTest>

using namespace corvalith;

namespace {

void save(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

bool shownOnScreen(QWidget* widget) {
    return widget->isVisible() && widget->width() > 0;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void twoStageHeatPump();
    void openLoopUnit();
    void waterLoopOfAStoredSystem();
};

void TestScreenshots::twoStageHeatPump() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    auto& body = f.body();
    body.resize(1280, 800);
    body.show();
    QVERIFY(QTest::qWaitForWindowExposed(&body));
    c.SSTab1->setCurrentTab(2);
    c.cmbfuel(7)->setText(QStringLiteral("Nat. Gas"));
    f.show(QStringLiteral("Air to Air Heat Pump"), 8);
    c.cmbfuel(4)->setText(QStringLiteral("Operate Heat Pump Down to EBP"));
    f.selection().ExistingCase8();
    c.cmbfuel(10)->setText(QStringLiteral("Sample Air Co."));
    f.selection().ExistingCase10();
    c.cmbfuel(9)->setText(QStringLiteral("SHP18-36"));
    f.selection().ExistingCase9();
    f.selection().ExistingCase11();
    c.SSTab3->setCurrentTab(0);
    QCoreApplication::processEvents();

    QCOMPARE(c.fptShow(3)->text(), QStringLiteral("Hybrid Heat Pump/Natural Gas Furnace"));
    QCOMPARE(f.box(31), QStringLiteral("15.6"));
    QCOMPARE(f.box(35), QStringLiteral("25"));
    for (int box : {31, 35, 26, 45})
        QVERIFY2(shownOnScreen(c.fpdseer(box)), qPrintable(QString::number(box)));
    QVERIFY(!shownOnScreen(c.fpdseer(37)) && !shownOnScreen(c.fpdseer(51)));
    QVERIFY(shownOnScreen(c.Frame25) && shownOnScreen(c.Frame22));
    save(body.grab().toImage(), QStringLiteral("unit-two-stage-heat-pump"));
}

void TestScreenshots::openLoopUnit() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    auto& body = f.body();
    body.resize(1280, 800);
    body.show();
    QVERIFY(QTest::qWaitForWindowExposed(&body));
    c.SSTab1->setCurrentTab(2);
    c.cmbfuel(7)->setText(QStringLiteral("Electric"));
    f.show(QStringLiteral("Ground Water Geothermal/Open Loop"), 8);
    c.cmbfuel(4)->setText(QStringLiteral("Operate Heat Pump Down to EBP"));
    f.selection().ExistingCase8();
    f.selection().ExistingCase11();
    c.SSTab3->setCurrentTab(1);
    QCoreApplication::processEvents();

    QCOMPARE(f.text(9), QStringLiteral("EEV-036"));
    QCOMPARE(c.Label15(15)->text(), QStringLiteral("50"));
    QVERIFY(shownOnScreen(c.fpdseer(49)) && shownOnScreen(c.fpdseer(50)));
    QVERIFY(!shownOnScreen(c.fpdseer(40)) && !c.Label15(16)->isVisible());
    QCOMPARE(c.fptShow(3)->text(),
             QStringLiteral("Ground Water Geothermal/Open Loop/Electric Furnace"));
    save(body.grab().toImage(), QStringLiteral("unit-open-loop"));
}

// The type the list does not offer shows in its combo all the same.
void TestScreenshots::waterLoopOfAStoredSystem() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    auto& c = f.c();
    auto& body = f.body();
    body.resize(1280, 800);
    body.show();
    QVERIFY(QTest::qWaitForWindowExposed(&body));
    c.SSTab1->setCurrentTab(2);
    f.show(QStringLiteral("Water Loop Geothermal"), 8);
    f.selection().ExistingCase8();
    QCoreApplication::processEvents();
    QCOMPARE(c.cmbfuel(8)->widget()->placeholderText(), QStringLiteral("Water Loop Geothermal"));
    QCOMPARE(c.Label15(15)->text(), QStringLiteral("68"));
    save(body.grab().toImage(), QStringLiteral("unit-water-loop"));
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"

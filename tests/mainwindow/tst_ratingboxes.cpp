// The rating boxes' value and validate handling and cmbManual Click.
#include "BodyFixture.h"
#include "form/FuelCombo.h"
#include "form/SeerBox.h"
#include "mainwindow/RatingBoxes.h"

#include <QLineEdit>
#include <QtTest>

using namespace corvalith;

class RatingBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void validateConvertsWithoutRefreshing();
    void everyChangeRefreshesTheSummary();
    void typedManualSeer_data();
    void typedManualSeer();
};

void RatingBoxesTest::conversions_data() {
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<int>("source"); // optunit 8 ARI/MFG or 12 Manual
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("expected");
    // The target starts at 777.
    QTest::newRow("electric first stage") << "Electric" << 8 << 23 << "10" << 21 << "34130";
    QTest::newRow("electric second stage") << "Electric" << 8 << 0 << "2.5" << 8 << "8532.5";
    QTest::newRow("gas first stage") << "Nat. Gas" << 8 << 23 << "10" << 21 << "777";
    QTest::newRow("none second stage") << "None" << 8 << 0 << "2" << 8 << "777";
    QTest::newRow("kW emptied") << "Electric" << 8 << 23 << "" << 21 << "777";
    QTest::newRow("manual SEER") << "Nat. Gas" << 12 << 25 << "13" << 2 << "11.375";
    QTest::newRow("ARI SEER") << "Nat. Gas" << 8 << 25 << "13" << 2 << "777";
    QTest::newRow("EER leaves SEER") << "Nat. Gas" << 12 << 2 << "9" << 25 << "777";
}

void RatingBoxesTest::conversions() {
    QFETCH(QString, fuel);
    QFETCH(int, source);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, target);
    QFETCH(QString, expected);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(fuel);
    c.optunit(source)->setValue(true);
    c.fpdseer(box)->setValue(1);
    c.fpdseer(target)->setValue(777);
    c.fpdseer(box)->setText(typed);
    QCOMPARE(c.fpdseer(target)->text(), expected);
}

void RatingBoxesTest::validateConvertsWithoutRefreshing() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
    c.fpdseer(SeerBox::FirstStageKw)->setValue(4);
    c.fpdseer(SeerBox::FirstStage)->setValue(1); // overwritten by hand after the kW
    // The test's own handling records apart from the window's.
    RoomCalls calls;
    RecordingSelection selection(f.body().context(), calls);
    RatingBoxes boxes(c, selection);
    boxes.fpdseerValidate(SeerBox::FirstStageKw);
    QCOMPARE(c.fpdseer(SeerBox::FirstStage)->text(), QStringLiteral("13652"));
    QCOMPARE(calls.count(QStringLiteral("RefreshSystemSummary")), 0);
    // Leaving the box raises the same handling.
    c.fpdseer(SeerBox::FirstStage)->setValue(1);
    bool cancel = false;
    emit c.fpdseer(SeerBox::FirstStageKw)->validate(cancel);
    QCOMPARE(c.fpdseer(SeerBox::FirstStage)->text(), QStringLiteral("13652"));
}

void RatingBoxesTest::everyChangeRefreshesTheSummary() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // The test's own handling records apart from the window's.
    RoomCalls calls;
    RecordingSelection selection(f.body().context(), calls);
    RatingBoxes boxes(c, selection);
    // The fuel's own handling writes boxes too: chosen before counting.
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
    boxes.connect();
    c.fpdseer(SeerBox::Hspf)->setValue(8.5);
    QCOMPARE(calls.count(QStringLiteral("RefreshSystemSummary")), 1);
    c.fpdseer(SeerBox::Hspf)->setValue(8.5); // no change, no event
    QCOMPARE(calls.count(QStringLiteral("RefreshSystemSummary")), 1);
    // A conversion refreshes once for the box typed and once for the box it writes.
    c.fpdseer(SeerBox::FirstStageKw)->setValue(3);
    QCOMPARE(calls.count(QStringLiteral("RefreshSystemSummary")), 3);
    c.cmbManual->setListIndex(2);
    QCOMPARE(calls.count(QStringLiteral("RefreshSystemSummary")), 4);
}

void RatingBoxesTest::typedManualSeer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seer");
    QTest::addColumn<QString>("eer");
    QTest::addColumn<QString>("message"); // %1 the SEER box's caption
    // SEER 10 with the EER of its record, 8.8, not 10 × 0.875.
    QTest::newRow("refused") << "1O"
                             << "10"
                             << "8.8"
                             << "%1: \"1O\" is not a number. Type decimals after a point, as in "
                                "0.15, and no other characters.";
    QTest::newRow("typed again as it was") << "10"
                                           << "10"
                                           << "8.8"
                                           << "";
    QTest::newRow("a new SEER") << "13"
                                << "13"
                                << "11.375"
                                << "";
}

// An entry the SEER box refuses, or one that ends where it began, leaves the EER as it was.
void RatingBoxesTest::typedManualSeer() {
    QFETCH(QString, typed);
    QFETCH(QString, seer);
    QFETCH(QString, eer);
    QFETCH(QString, message);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.SSTab1->setCurrentTab(2);
    f.body().show();
    f.body().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.body()));
    c.optunit(12)->setValue(true);
    NumberBox* box = c.fpdseer(SeerBox::Seer);
    box->setValue(10);
    c.fpdseer(SeerBox::Eer)->setValue(8.8);
    if (!message.isEmpty())
        f.world.dialogs().expectMessage(message.arg(box->caption()));
    box->setFocus(Qt::TabFocusReason);
    box->editor()->selectAll();
    QTest::keyClicks(box->editor(), typed);
    c.fpdseer(SeerBox::Eer)->setFocus(Qt::TabFocusReason);
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(box->text(), seer);
    QCOMPARE(c.fpdseer(SeerBox::Eer)->text(), eer);
}

QTEST_MAIN(RatingBoxesTest)
#include "tst_ratingboxes.moc"

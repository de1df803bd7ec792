// What the main window shows after "Calculate" belongs to the system shown and to the inputs
// entered.
#include "CalculateFixture.h"
#include "fixtures/FourSystemJob.h"

#include <QtTest>

using namespace corvalith;

namespace {

constexpr int MotorField = 66;
constexpr int EcmContinuousField = 52;
constexpr int ConventionalContinuousField = 55;

// The four-system job, each slot with its own blower motor, calculated.
struct CalculatedJob {
    CalculateFixture f;
    FourSystemJob job{f.c(), f.s(), f.world.dialogs()};

    bool calculate(const QStringList& motors) {
        if (!f.load())
            return false;
        job.enter();
        // Both motors run the fan all year round, so each has a continuous-cycle cost.
        for (int column = 0; column < 4; ++column) {
            f.c().optsys(column)->setValue(true);
            f.c().cmbfuel(22)->setText(QStringLiteral("350"));
            f.c().cmbfuel(23)->setText(QStringLiteral("500"));
            job.inputs[column].highEfficiency.continuous = QStringLiteral("350");
            job.inputs[column].conventional.continuous = QStringLiteral("500");
            f.s().records.setField(MotorField, column, motors[column]);
        }
        job.calculate();
        return f.world.dialogs().allAnswered();
    }
};

} // namespace

class ShownFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void fanCostFollowsEverySwitch_data();
    void fanCostFollowsEverySwitch();
};

void ShownFiguresTest::fanCostFollowsEverySwitch_data() {
    QTest::addColumn<QStringList>("motors"); // field 66 of Existing to System III
    QTest::addColumn<QList<int>>("order");
    const QStringList alternating{"m", "v", "m", "v"};
    QTest::newRow("forwards") << alternating << QList<int>{0, 1, 2, 3};
    QTest::newRow("backwards") << alternating << QList<int>{3, 2, 1, 0};
    QTest::newRow("criss-cross") << alternating << QList<int>{1, 3, 0, 2, 1};
    QTest::newRow("efficient Existing")
        << QStringList{"v", "m", "m", "v"} << QList<int>{0, 2, 1, 3, 0};
}

void ShownFiguresTest::fanCostFollowsEverySwitch() {
    QFETCH(QStringList, motors);
    QFETCH(QList<int>, order);
    CalculatedJob calculated;
    QVERIFY(calculated.calculate(motors));
    auto& c = calculated.f.c();
    const auto& records = calculated.f.s().records;
    for (int slot : order) {
        c.optsys(slot)->setValue(true);
        const bool efficient = motors[slot] == QLatin1String("v");
        const QString stored =
            records.field(efficient ? EcmContinuousField : ConventionalContinuousField, slot);
        QVERIFY2(numbers::asNumber(stored) > 0, qPrintable(stored));
        QCOMPARE(c.fpccost(12)->text(), stored);
        QCOMPARE(c.Frame10->isHidden(), !efficient);
    }
}

QTEST_MAIN(ShownFiguresTest)
#include "tst_shownfigures.moc"

// Cutout without the economic search after it: the EBP bin it starts at 8 is what the cutoff
// bin's rules see.

#include "engine/BinCalculation.h"
#include "engine/WorkedExamples.h"

#include <QTest>

using namespace corvalith::engine;
using namespace corvalith::engine::worked;

class BalancePointsTest : public QObject {
    Q_OBJECT

private slots:
    void heatPumpWithoutFuel();
    void airConditionerHoldingHeatPumpTables_data();
    void airConditionerHoldingHeatPumpTables();
};

void BalancePointsTest::heatPumpWithoutFuel() {
    SystemInputs in = airToAirHeatPumpElectricInputs(); // down to EBP
    in.fuel = names::None;
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.tbpBin, qint16(14));
    QCOMPARE(r.ebpBin, qint16(8));
    QVERIFY(r.ratings.economicBalancePoint.isEmpty());
    // Without fuel no heating bin is priced and no cutoff bin is chosen.
    QCOMPARE(r.cutoffBin, qint16(0));
    QVERIFY(r.heatingRows.empty());
}

void BalancePointsTest::airConditionerHoldingHeatPumpTables_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("manual");
    QTest::addColumn<int>("cutoff");
    QTest::newRow("down to EBP") << QString(names::DownToEbp) << -1 << 8;
    QTest::newRow("down to TBP") << QString(names::DownToTbp) << -1 << 13;
    QTest::newRow("manual 11-15") << QString(names::ManualCutoff) << 2 << 10;
    QTest::newRow("no mode") << QString() << -1 << 0;
}

// The slot's tables are a heat pump's, its unit an air conditioner with a gas furnace: Cutout
// runs, the economic search does not, and every heating bin stays a furnace bin.
void BalancePointsTest::airConditionerHoldingHeatPumpTables() {
    QFETCH(QString, mode);
    QFETCH(int, manual);
    QFETCH(int, cutoff);
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.unitType = names::AirConditioner;
    in.heatPumpMode = mode;
    in.manualCutoffPosition = manual;
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.tbpBin, qint16(13));
    QCOMPARE(r.ebpBin, qint16(8));
    QCOMPARE(r.cutoffBin, qint16(cutoff));
    QCOMPARE(r.comparison.source, ComparisonColumns::Source::FurnaceCost);

    in.stageTables = notAvailableTables(); // no Cutout: the EBP bin stays at 21
    const SystemResult withoutTables = Existing(in);
    QCOMPARE(withoutTables.ebpBin, qint16(21));
    QCOMPARE(r.heatingRows.size(), withoutTables.heatingRows.size());
    for (size_t i = 0; i < r.heatingRows.size(); ++i)
        QCOMPARE(r.heatingRows[i].text(), withoutTables.heatingRows[i].text());
    QCOMPARE(r.costs.heating, withoutTables.costs.heating);
}

QTEST_APPLESS_MAIN(BalancePointsTest)
#include "tst_balance_points.moc"

// The bins a heat pump cannot carry alone, the missing economic balance point, the loads no
// equipment reaches and the low stage of a unit picked with per-bin data: each a decided
// departure from the letter of the calculation's description, with the jobs that showed it.

#include "engine/BinCalculation.h"
#include "engine/HeatAudit.h"
#include "engine/HeatingRows.h"
#include "engine/MeasuredJobs.h"
#include "engine/SampleStations.h"
#include "engine/WorkedExamples.h"

#include <QTest>
#include <cmath>

using namespace corvalith::engine;
using namespace corvalith::engine::worked;

namespace {

const stations::Station& station(const char* name) {
    static const std::vector<stations::Station> all =
        stations::sampleStations(QStringLiteral(CORVALITH_SAMPLE_BINS));
    const stations::Station* s = stations::stationNamed(all, QString::fromLatin1(name));
    Q_ASSERT(s);
    return *s;
}

// Atlanta, 40,000 BTU/h at 20 °F, a 3-ton single-stage heat pump (21.6 and 35.0 MBH, COP 2.5
// and 3.8 at 17 and 47 °F) down to the economic balance point, electricity at $0.11/kWh.
SystemInputs atlanta(measured::Backup backup) {
    SystemInputs in = measured::jobAt(station("GA Atlanta"));
    in.heatPumpMode = names::DownToEbp;
    in.ratings.high = measured::ratingsOf("21.6", "35", "2.5", "2.7");
    in.ratings.high.cop17 = "2.5";
    in.ratings.high.cop47 = "3.8";
    in.ratings.high.copTogglePressed = false;
    measured::setBackup(in, backup, "68260"); // 20 kW of strips
    return in;
}

// Duluth, 60,000 BTU/h at -15 °F, a two-stage closed loop (36 MBH at COP 3.6, low stage 27 MBH
// at 4.0) with 10 kW of strips, down to the economic balance point.
SystemInputs duluth() {
    SystemInputs in = measured::jobAt(station("MN Duluth"));
    in.unitType = names::ClosedLoop;
    in.eer = "16";
    in.heatPumpMode = names::DownToEbp;
    in.correctedHeatLoss = in.designHeatLoss = 60000;
    in.ratings.high = measured::ratingsOf("36", "36", "2.93", "2.93");
    in.ratings.low = measured::ratingsOf("27", "27", "1.98", "1.98");
    measured::setBackup(in, measured::Backup::Strips, "34130");
    return in;
}

} // namespace

Q_DECLARE_METATYPE(measured::Backup)

class SharedBinsTest : public QObject {
    Q_OBJECT

private slots:
    void heatPumpRunsTheBinBackupSuppliesTheRest_data();
    void heatPumpRunsTheBinBackupSuppliesTheRest();
    void cheaperEverywhereLocksNothingOut();
    void coolingBeyondTheCapacityIsNotPriced();
    void lowStageFromItsRatingsBesidePerBinHighStage();
};

void SharedBinsTest::heatPumpRunsTheBinBackupSuppliesTheRest_data() {
    QTest::addColumn<measured::Backup>("backup");
    QTest::addColumn<double>("heating"); // the year's heating bins, -1: not checked
    QTest::newRow("Atlanta, 20 kW strips") << measured::Backup::Strips << 743.74;
    QTest::newRow("Atlanta, gas furnace") << measured::Backup::Gas << -1.0;
    QTest::newRow("Atlanta, LP furnace") << measured::Backup::Lp << -1.0;
}

void SharedBinsTest::heatPumpRunsTheBinBackupSuppliesTheRest() {
    QFETCH(measured::Backup, backup);
    QFETCH(double, heating);
    const SystemInputs in = atlanta(backup);
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    // The 22 °F bin (the design bin, 172 h): load 37.78 MBH, capacity 23.83 MBH.
    const auto rows = rowsAt(r, 22);
    QCOMPARE(rows.size(), size_t(2));
    const GridRow& hp = *rows[0];
    const GridRow& furnace = *rows[1];
    QCOMPARE(hp[5].value, 172.0);
    QCOMPARE(qRound(hp[4].value), 23833);
    QCOMPARE(hp[6].value, 1.0);
    QCOMPARE(hp[7].value, 172.0);
    QCOMPARE(qRound(furnace[3].value), 13944); // 37,778 less 23,833
    QVERIFY(std::fabs(furnace[7].value / furnace[5].value - furnace[6].value) < 1e-6);
    // 6.50 MMBTU needed, all of it paid for: 4.10 by the heat pump, 2.40 by the backup.
    const audit::BinHeat bin = audit::heatingBins(in, r).at(12);
    QCOMPARE(qRound(bin.needed / 10), 650);
    QVERIFY(std::fabs(bin.paid - bin.needed) < 1e-6 * bin.needed);
    QCOMPARE(qRound(hp[4].value * hp[7].value / 1e4), 410);
    if (heating >= 0)
        QCOMPARE(qRound(r.heatingCostTotal * 100), qRound(heating * 100));
    QVERIFY(r.unmetHeating.empty());
}

void SharedBinsTest::cheaperEverywhereLocksNothingOut() {
    const SystemInputs in = duluth();
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    // A heat pump cheaper than electric strips at every degree has no economic balance point:
    // the box stays empty, not the search's first degree.
    QVERIFY(r.ratings.economicBalancePoint.isEmpty());
    QCOMPARE(r.ebpBin, NothingLockedOutBin);
    // The -13, -8 and -3 °F bins (212, 152 and 210 h) run the unit on its 2 °F ratings all their
    // hours, the strips the rest: $1,006 of strips alone becomes $573.
    const double q2 = 36 * 0.9133, k2 = 2.93 * 0.947;
    double cost = 0, expected = 0, stripsAlone = 0;
    for (const int t : {-13, -8, -3}) {
        const auto rows = rowsAt(r, t);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0]->cellText(1), QStringLiteral("Two Stage HP high"));
        QVERIFY(std::fabs((*rows[0])[4].value - q2 * 1000) < 1e-6);
        QVERIFY((*rows[1])[6].value <= 1);
        const double hours = (*rows[0])[5].value;
        const double load = binLoadAt(r, in.correctedHeatLoss, (t + 38) / 5);
        expected += 0.11 * hours * k2 + hours * (load - q2) / 3.413 * 0.11;
        stripsAlone += hours * load / 3.413 * 0.11;
        cost += (*rows[0])[12].value + (*rows[1])[12].value;
    }
    QVERIFY(std::fabs(cost - expected) < 1e-3);
    QCOMPARE(qRound(cost), 573);
    QCOMPARE(qRound(stripsAlone), 1006);
    QVERIFY(r.unmetHeating.empty());

    // An air-source unit keeps to 0 °F and warmer: the strips heat the colder bins alone.
    SystemInputs air = atlanta(measured::Backup::Strips);
    air.stationHours = in.stationHours;
    air.heatingDesignBox = in.heatingDesignBox;
    const SystemResult a = Existing(air);
    QCOMPARE(a.ebpBin, NothingLockedOutBin);
    QVERIFY(a.ratings.economicBalancePoint.isEmpty());
    QCOMPARE(rowsAt(a, -3).front()->cellText(1), QStringLiteral("Furnace"));
    QCOMPARE(rowsAt(a, 2).front()->cellText(1), QStringLiteral("Heat Pump"));
}

void SharedBinsTest::coolingBeyondTheCapacityIsNotPriced() {
    // Houston, design 93 °F, gain and capacity 36,000 BTU/h: the 97 °F bin (52 h) asks 43,043
    // BTU/h. The unit runs the 52 hours and removes its capacity; the rest is named, not priced.
    SystemInputs in = measured::jobAt(station("TX Houston"));
    in.unitType = names::AirConditioner;
    in.fuel = names::None;
    in.correctedHeatGain = 36000;
    in.coolingBtuh = "36000";
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.coolingRows.size(), size_t(9));
    const GridRow& bin97 = r.coolingRows[5];
    QCOMPARE(bin97.cellText(0), QStringLiteral("27.5 / 97"));
    QCOMPARE(qRound(bin97[3].value / 52), 43043);
    QCOMPARE(bin97[5].value, 52.0);
    QVERIFY(std::fabs(bin97[8].value - 52 * 36 / 14.0 * 0.12) < 1e-9);
    QCOMPARE(r.unmetCooling.size(), size_t(1));
    QCOMPARE(r.unmetCooling.front().bin, qint16(27));
    QCOMPARE(qRound(r.unmetCooling.front().heat), qRound(52 * (43.043478 - 36)));
    const auto warning = std::find_if(r.warnings.begin(), r.warnings.end(), [](const auto& w) {
        return w.kind == MessageKind::UnmetCooling;
    });
    QVERIFY(warning != r.warnings.end());
    QCOMPARE(warning->text, QStringLiteral("Caution - Your System 1 cooling unit cannot carry the "
                                           "cooling load of the 97 °F bin: 0.37 MMBTU a year is "
                                           "not removed and not priced."));
}

void SharedBinsTest::lowStageFromItsRatingsBesidePerBinHighStage() {
    // Picked from the rating database with per-bin high-stage values; the "Low" page shows 15.2
    // and 24.8 MBH at 1.45 and 1.7 kW, the low-stage tables came as "NA".
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.stageTables.lowCapacity = notAvailableTables().lowCapacity;
    in.stageTables.lowPower = notAvailableTables().lowPower;
    const SystemResult r = Existing(in);
    QVERIFY(std::fabs(r.stageTables.lowCapacity[11].toDouble() - 15.2) < 1e-12);
    QVERIFY(std::fabs(r.stageTables.lowCapacity[17].toDouble() - 24.8) < 1e-12);
    QCOMPARE(r.stageTables.highCapacity, in.stageTables.highCapacity);
    QVERIFY(rowsOfType(r, QStringLiteral("Two Stage HP low")) > 0);

    // Without low-stage ratings the unit stays single-stage.
    in.ratings.low = {};
    const SystemResult single = Existing(in);
    QCOMPARE(single.stageTables.lowCapacity[8], QStringLiteral("NA"));
    QCOMPARE(rowsOfType(single, QStringLiteral("Two Stage HP low")), 0);
}

QTEST_APPLESS_MAIN(SharedBinsTest)
#include "tst_shared_bins.moc"

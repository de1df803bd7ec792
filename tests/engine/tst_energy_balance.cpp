// Every bin's rows pay for the bin's load times its hours, or the calculation names the part no
// equipment reaches: over random jobs of every unit type, stage count, fuel, mode and station,
// and over the measured jobs from Atlanta to Duluth.

#include "engine/BinCalculation.h"
#include "engine/HeatAudit.h"
#include "engine/MeasuredJobs.h"
#include "engine/SampleStations.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace corvalith::engine;

namespace {

// The sample is loaded on the first call and kept in a function-local static, so later calls
// return the same vector and a reference into it, such as the one next() takes, stays valid for
// the whole run.
const std::vector<stations::Station>& allStations() {
    static const std::vector<stations::Station> all =
        stations::sampleStations(QStringLiteral(CORVALITH_SAMPLE_BINS));
    return all;
}

// The tolerance scales with the expected value but has a floor: at the default 1e-6 an expected
// 50,000 may be off by 0.05, while an expected 0 still allows 0.000001.
bool near(double actual, double expected, double relative = 1e-6) {
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

// All draws come from one seeded generator, so a seed fixes the whole sequence of jobs. Adding,
// removing or reordering a draw shifts what later fields and jobs receive, and with them the path
// counts randomJobsConserveHeat() demands.
class RandomJob {
public:
    explicit RandomJob(quint32 seed) : m_random(seed) {}

    SystemInputs next() {
        const stations::Station& s = allStations()[m_random.bounded(int(allStations().size()))];
        // The measured job fills every field first; whatever is not drawn below keeps its value
        // from there.
        SystemInputs in = measured::jobAt(s);
        const QString* types[] = {&names::AirConditioner, &names::AirToAir, &names::ClosedLoop,
                                  &names::OpenLoop, &names::WaterLoop};
        in.unitType = *types[m_random.bounded(5)];
        const QString* fuels[] = {&names::Electric, &names::NatGas, &names::LpGas, &names::FuelOil};
        in.fuel = *fuels[m_random.bounded(4)];
        const QString* modes[] = {&names::DownToEbp, &names::DownToTbp, &names::ManualCutoff};
        in.heatPumpMode = *modes[m_random.bounded(3)];
        // The upper bound is exclusive, so the position runs from -1 to 12.
        in.manualCutoffPosition = m_random.bounded(-1, 13);
        in.correctedHeatLoss = between(15000, 90000);
        in.designHeatLoss = in.correctedHeatLoss * between(0.9, 1.2);
        in.correctedHeatGain = between(12000, 50000);
        in.coolingBtuh = m_random.bounded(4) == 0 ? "" : number(between(18000, 60000));
        in.firstStageOutput = number(between(10000, 120000));
        // Scaled from the first-stage box, which must already be set: 50,000 there gives a second
        // stage of 60,000 to 90,000. About two jobs in three get "0" instead.
        in.secondStageOutput =
            m_random.bounded(3) == 0 ? number(in.firstStageOutput.value * between(1.2, 1.8)) : "0";
        in.afue = number(between(78, 98));
        in.modulating = m_random.bounded(4) == 0 ? 1 : 0;
        // Drawn ahead of the fuel branches because each of them needs it; electric heat uses the
        // same figure in both price places.
        const double electricRate = between(0.06, 0.2);
        if (in.fuel == names::Electric)
            in.rates = {electricRate, 3413, electricRate};
        else if (in.fuel == names::NatGas)
            in.rates = {between(0.6, 2), 100000, electricRate};
        else if (in.fuel == names::LpGas)
            in.rates = {between(1.5, 3.5), 91500, electricRate};
        else
            in.rates = {between(2, 4.5), 138500, electricRate};
        in.ratings.high = stage(between(8, 45), between(1.8, 3.2));
        if (m_random.bounded(2) == 0)
            in.ratings.low = stage(in.ratings.high.capacity17.value * between(0.55, 0.8),
                                   in.ratings.high.cop17.value * between(1, 1.2));
        // Has to come after both rating stages are set, since the tables are worked out from them.
        if (m_random.bounded(4) == 0)
            pickedWithPerBinHighStage(in);
        return in;
    }

private:
    double between(double low, double high) {
        return low + (high - low) * m_random.generateDouble();
    }
    static BoxValue number(double v) { return BoxValue::of(std::round(v * 100) / 100); }

    StageRatings stage(double capacity17, double cop17) {
        StageRatings s;
        s.capacity17 = number(capacity17);
        s.capacity47 = number(capacity17 * between(1.3, 1.9));
        s.cop17 = number(cop17);
        s.cop47 = number(cop17 * between(1.2, 1.6));
        // With the toggle released, CompleteCopKw() derives kW from capacity and COP, so these are
        // non-zero starting values rather than drawn ratings.
        s.kw17 = "1";
        s.kw47 = "1";
        s.copTogglePressed = false;
        return s;
    }

    // A unit from the rating database with its high stage's per-bin values in the tables.
    void pickedWithPerBinHighStage(SystemInputs& in) {
        in.outdoorSource = OutdoorSource::AriMfgData;
        RatingValues boxes = in.ratings;
        StageTables tables = measured::notAvailable();
        // Averagehp() works on a copy of the ratings and on scratch tables. Just the two
        // high-stage tables are carried over, so the job's ratings and low-stage tables stay as
        // they were.
        Averagehp(boxes, tables);
        in.stageTables.highCapacity = tables.highCapacity;
        in.stageTables.highPower = tables.highPower;
    }

    QRandomGenerator m_random;
};

// The runtime cell may hold text or a number, so both forms are read; text that does not parse
// counts as 0.
double rowRuntime(const GridRow& row) {
    return row[6].kind == GridCell::Kind::Text ? row.cellText(6).toDouble() : row[6].value;
}

// A bin can have several entries, which are added up; a bin without any gives 0.
double unmetIn(const std::vector<UnmetLoad>& unmet, int bin) {
    double heat = 0;
    for (const UnmetLoad& load : unmet)
        heat += load.bin == bin ? load.heat : 0;
    return heat;
}

bool warns(const SystemResult& r, MessageKind kind) {
    for (const EngineMessage& message : r.warnings)
        if (message.kind == kind)
            return true;
    return false;
}

// The heating rows of a job conserve heat; no row runs more than its bin.
void checkHeating(const SystemInputs& in, const SystemResult& r, int job) {
    const QByteArray where = QByteArray("job ") + QByteArray::number(job);
    // Two balances per bin: a need of 1,000 with 200 unmet must show 800 paid, and the heat
    // delivered must match the heat paid for.
    for (const auto& [b, bin] : audit::heatingBins(in, r)) {
        const double unmet = unmetIn(r.unmetHeating, b);
        QVERIFY2(near(bin.paid + unmet, bin.needed), where + " bin " + QByteArray::number(b));
        QVERIFY2(near(bin.delivered, bin.paid), where + " bin " + QByteArray::number(b));
    }
    for (const GridRow& row : r.heatingRows) {
        QVERIFY2(rowRuntime(row) <= 1, where);
        // The tiny factor absorbs floating-point rounding when the two columns are equal.
        QVERIFY2(row[7].value <= row[5].value * (1 + 1e-12), where);
    }
    // Checked both ways: an unmet load without a warning fails, and so does a warning without an
    // unmet load.
    QCOMPARE(warns(r, MessageKind::UnmetHeating), !r.unmetHeating.empty());
}

// The cooling rows price what the unit removes, within its hours.
void checkCooling(const SystemInputs& in, const SystemResult& r) {
    for (const GridRow& row : r.coolingRows) {
        // The cast comes before the division, so this is integer division: 72 gives 110 / 5 = 22,
        // 76 still gives 22, and 77 gives 23.
        const int bin = int(row[0].second + 38) / 5;
        QVERIFY(row[5].value <= row[2].value);
        // Column 3 is divided by 1,000 to match the unit of the unmet loads. With 3,000,000 there,
        // 500 unmet, an efficiency of 10 and a rate of 0.1, the cost must be 2,500 / 10 x 0.1 =
        // 25.
        const double removed = row[3].value / 1000 - unmetIn(r.unmetCooling, bin);
        const double efficiency =
            row[6].kind == GridCell::Kind::Text ? row.cellText(6).toDouble() : row[6].value;
        QVERIFY(near(row[8].value, removed / efficiency * in.summerRate.value, 1e-9));
    }
    QCOMPARE(warns(r, MessageKind::UnmetCooling), !r.unmetCooling.empty());
}

} // namespace

class EnergyBalanceTest : public QObject {
    Q_OBJECT

private slots:
    void randomJobsConserveHeat();
    void measuredJobsPayForTheirHeat();
};

void EnergyBalanceTest::randomJobsConserveHeat() {
    // Guards against a sample that loaded only in part, which would narrow the variety of the
    // jobs.
    QVERIFY(allStations().size() > 200);
    RandomJob jobs(59);
    int unmet = 0, shared = 0, belowZero = 0;
    for (int job = 0; job < 400; ++job) {
        const SystemInputs in = jobs.next();
        const SystemResult r = Existing(in);
        QVERIFY2(r.status == CalculationStatus::Done, qPrintable(r.message));
        checkHeating(in, r, job);
        checkCooling(in, r);
        // A failed QVERIFY inside a helper returns from that helper only, so the loop has to ask
        // whether to stop.
        if (QTest::currentTestFailed())
            return;
        // The search's lowest degree is never shown as an economic balance point.
        QVERIFY(r.ratings.economicBalancePoint.text != QLatin1String("1"));
        if (r.ebpBin == NothingLockedOutBin)
            QVERIFY(r.ratings.economicBalancePoint.isEmpty());
        // Counts jobs, whereas the two counters below count rows.
        unmet += r.unmetHeating.empty() ? 0 : 1;
        for (const GridRow& row : r.heatingRows) {
            // Counts a furnace row with a positive column 4 that directly follows a row of other
            // equipment. The test against front() must come before the pointer steps back, or the
            // first row would read ahead of the array.
            shared += row.cellText(1) == QLatin1String("Furnace") && row[4].value > 0 &&
                      &row != &r.heatingRows.front() &&
                      (&row - 1)->cellText(1) != QLatin1String("Furnace");
            belowZero += row[0].value < 0 && row.cellText(1) != QLatin1String("Furnace") &&
                         row.cellText(1) != QLatin1String("Electric Furnace");
        }
    }
    // The jobs reach the paths that matter: shared bins, unmet loads, heat pumps below 0 °F.
    QVERIFY(unmet > 10);
    QVERIFY(shared > 100);
    QVERIFY(belowZero > 10);
}

void EnergyBalanceTest::measuredJobsPayForTheirHeat() {
    const std::vector<measured::MeasuredJob> jobs = measured::measuredJobs(allStations());
    QCOMPARE(jobs.size(), size_t(84));
    for (const measured::MeasuredJob& job : jobs) {
        const SystemResult r = Existing(job.inputs);
        QVERIFY(r.status == CalculationStatus::Done);
        const audit::YearHeat year = audit::yearHeat(job.inputs, r);
        // The whole year is compared here, not each bin, and the paid heat may differ from the
        // need by less than half a percent: 99.6 for 100 passes, 99.4 does not.
        QVERIFY2(std::fabs(year.paid / year.needed - 1) < 0.005,
                 qPrintable(job.station + u' ' + job.system + u' ' + job.mode));
    }
}

QTEST_APPLESS_MAIN(EnergyBalanceTest)
#include "tst_energy_balance.moc"

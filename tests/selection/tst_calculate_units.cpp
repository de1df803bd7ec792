// Units loaded by the outdoor loader, then "Calculate": the window's results against the engine
// fed by hand from the records, and the reload of a system whose stage tables hold "NA".
#include "OutdoorRecords.h"
#include "SelectionFixture.h"
#include "engine/BinCalculation.h"
#include "engine/WorkedExamples.h"
#include "fixtures/JobEntry.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/SystemRecordLayout.h"

#include <QtTest>

using namespace corvalith;
namespace w = corvalith::engine::worked;

namespace {

const int CostFields[] = {50, 51, 52, 53, 54, 55, 49, 48}; // in costsOf's order

std::array<double, 8> costsOf(const engine::AnnualCosts& k) {
    return {k.ecmFurnace,  k.ecmCooling,     k.ecmContinuous, k.convFurnace,
            k.convCooling, k.convContinuous, k.cooling,       k.heating};
}

QStringList gridRows(const Grid& grid) {
    QStringList rows;
    for (int row = 1; row < grid.rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.cols(); ++col)
            cells << grid.text(row, col);
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

QStringList rowTexts(const std::vector<engine::GridRow>& rows) {
    QStringList texts;
    for (const auto& row : rows)
        texts << row.text();
    return texts;
}

engine::StageTables notAvailableTables() {
    return w::notAvailableTables();
}

// A job whose Existing system holds a worked example's furnace, blower and conditions; the
// outdoor unit is then loaded from the equipment databases.
struct UnitJob {
    SelectionFixture f;
    engine::SystemInputs in;

    explicit UnitJob(engine::SystemInputs example) : in(std::move(example)) {
        in.system = engine::SystemCode::Existing;
        if (!f.loaded)
            return;
        JobEntry entry(f.c(), f.s());
        entry.generalInformation(in);
        for (int column = 1; column < 4; ++column)
            entry.emptySystem(column);
        entry.system(0, in);
    }
    void load(const QString& type, int source, const QString& maker, const QString& model,
              const QString& coil) {
        f.show(type, source, maker, model, coil);
        // A heat-pump type ticks "Use HP rate"; the example prices with the winter rate.
        f.c().chkHPKW->setValue(0);
        f.selection().ExistingCase11();
    }
    // The unit as the engine should see it; the COP toggles are released by "Calculate".
    void outdoor(const QString& type, const char* seer, const char* eer, const char* btuh,
                 engine::OutdoorSource source) {
        in.unitType = type;
        in.seer = seer;
        in.eer = eer;
        in.coolingBtuh = btuh;
        in.outdoorSource = source;
        in.ratings.low.copTogglePressed = false;
        in.ratings.high.copTogglePressed = false;
    }
    // Calculates with "Calculate" and compares the Existing system with the engine's result.
    void calculateAndCompare(const engine::SystemResult& expected) {
        for (const auto& m : expected.warnings)
            f.world.dialogs().expectMessage(m.text);
        if (expected.status == engine::CalculationStatus::Refused)
            f.world.dialogs().expectMessage(expected.message);
        f.c().vbtopt(OptButton::Calculate)->click();
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(expected.status, engine::CalculationStatus::Done);
        QCOMPARE(gridRows(*f.c().vsfdata(2)), rowTexts(expected.coolingRows));
        QCOMPARE(gridRows(*f.c().vsfdata(9)), rowTexts(expected.heatingRows));
        const auto costs = costsOf(expected.costs);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(f.s().records.field(CostFields[i], 0), numbers::plainText(costs[i]));
        // The heat pump's cost and COP by degree: what the stage tables give.
        const Grid& comparison = *f.c().vsfdata(10);
        int heatPumpRows = 0;
        for (int t = 1; t <= 65; ++t) {
            const engine::ComparisonRow& row = expected.comparison.rows[t];
            if (!row.hasHeatPump)
                continue;
            ++heatPumpRows;
            QCOMPARE(comparison.text(t, 1), row.heatPumpCostText());
            QCOMPARE(comparison.text(t, 3), row.copText());
        }
        QCOMPARE(heatPumpRows > 0, engine::isHeatPumpType(in.unitType));
        QCOMPARE(f.box(41), expected.ratings.economicBalancePoint.text);
    }
    // Down to the economic balance point, so the heating bins follow the stage tables.
    void downToEconomicBalancePoint() {
        in.heatPumpMode = engine::names::DownToEbp;
        f.c().cmbfuel(FuelCombo::HeatPumpMode)->setText(in.heatPumpMode);
    }
};

// A stage given by capacity and COP, its kW completed as the builders complete them.
engine::StageRatings stage(const char* cap17, const char* cap47, const char* cop17,
                           const char* cop47) {
    engine::StageRatings s = w::stageOf(cap17, cap47, "", "", cop17, cop47, false);
    s.kw17 = engine::BoxValue::of(s.capacity17.value / (s.cop17.value * 3.413));
    s.kw47 = engine::BoxValue::of(s.capacity47.value / (s.cop47.value * 3.413));
    return s;
}

// The rating boxes of the outdoor unit shown, each as "box: text".
QStringList outdoorBoxes(SelectionFixture& f) {
    using L = SystemRecordLayout;
    std::vector<BoxField> boxes{L::CapacityBox,       L::EerBox,
                                L::HspfBox,           L::FurnaceBoxes[3],
                                L::ReferenceBoxes[0], L::ThermalBalanceBox,
                                L::EconomicBalanceBox};
    boxes.insert(boxes.end(), std::begin(L::StageBoxes), std::end(L::StageBoxes));
    boxes.insert(boxes.end(), std::begin(L::CopBoxes), std::end(L::CopBoxes));
    QStringList texts;
    for (const BoxField& b : boxes)
        texts << QStringLiteral("%1: %2").arg(b.box).arg(f.box(b.box));
    return texts;
}

} // namespace

class TestCalculateUnits : public QObject {
    Q_OBJECT
private slots:
    void twoStageAriHeatPump();
    void closedLoopUnit();
    void pastedTwoStageUnit_data();
    void pastedTwoStageUnit();
    void manufacturerAirConditioner();
    void manualAirConditioner();
    void reloadKeepsTheCoilShown();
    void reloadOfTypedRatings();
};

void TestCalculateUnits::twoStageAriHeatPump() {
    UnitJob job(w::twoStageHeatPumpGasFurnaceInputs());
    QVERIFY(job.f.loaded);
    job.f.add("data1.mdb", "arihp", records::ariHeatPump("SHP-2S", "SHA-2S", "", true));
    job.load("Air to Air Heat Pump", 8, "Sample Air Co.", "SHP-2S", "SHA-2S");

    job.outdoor("Air to Air Heat Pump", "16", "12.8", "30000", engine::OutdoorSource::AriMfgData);
    job.in.ratings.high = stage("22", "35", "2.5", "3.8");
    job.in.ratings.low = stage("15", "24", "2.8", "4.1");
    job.in.stageTables = notAvailableTables();
    engine::RatingValues ratings = job.in.ratings;
    QVERIFY(!engine::Averagehp(ratings, job.in.stageTables));
    QCOMPARE(job.in.stageTables.lowCapacity[11], QStringLiteral("15"));
    job.calculateAndCompare(engine::Existing(job.in));
}

void TestCalculateUnits::pastedTwoStageUnit_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("coil");
    QTest::addColumn<QString>("lowCapacity17");
    QTest::newRow("ARI/MFG Data, tables from the 17 and 47 F ratings") << 8 << "Sample Air Co."
                                                                       << "SHP-2S"
                                                                       << "SHA-2S"
                                                                       << "15";
    QTest::newRow("MFG Data, tables from the rating points") << 9 << "Sample Climate Works"
                                                             << "CWH-M36V"
                                                             << "CWA-M36V"
                                                             << "15.8";
}

// A two-stage heat pump pasted over another unit is the copied one in every rating box, in
// the stage tables and in what "Calculate" makes of it.
void TestCalculateUnits::pastedTwoStageUnit() {
    QFETCH(int, source);
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, coil);
    QFETCH(QString, lowCapacity17);
    UnitJob job(w::twoStageHeatPumpGasFurnaceInputs());
    QVERIFY(job.f.loaded);
    auto& c = job.f.c();
    auto& s = job.f.s();
    job.f.add("data1.mdb", "arihp", records::ariHeatPump("SHP-2S", "SHA-2S", "", true));
    // System I: the same furnace and blower under a single-stage heat pump of the samples.
    JobEntry(c, s).system(1, job.in);
    job.load("Air to Air Heat Pump", 8, "Sample Air Co.", "SHP15-36", "SHA-36");
    c.optsys(0)->setValue(true);
    job.load("Air to Air Heat Pump", source, maker, model, coil);
    QCOMPARE(job.f.box(SeerBox::LowCapacity17), lowCapacity17);
    const QStringList copied = outdoorBoxes(job.f);

    c.vbtopt(OptButton::CopyOutdoor)->click();
    c.optsys(1)->setValue(true);
    c.vbtopt(OptButton::PasteOutdoor)->click();
    QCOMPARE(outdoorBoxes(job.f), copied);
    QCOMPARE(job.f.tables(SystemSlot::SystemI), job.f.tables(SystemSlot::Existing));

    // Both systems cool with the same unit, smaller than the two warmest bins' loads.
    for (const char* system : {"Existing", "System 1"})
        job.f.world.dialogs().expectMessage(
            QStringLiteral("Caution - Your %1 cooling unit cannot carry the cooling load of the "
                           "92 °F and 97 °F bins: 0.26 MMBTU a year is not removed and not "
                           "priced.")
                .arg(QLatin1String(system)));
    c.vbtopt(OptButton::Calculate)->click();
    QVERIFY_ANSWERED(job.f.world.dialogs());
    QVERIFY(!s.records.field(48, 0).isEmpty());
    for (int field = 48; field <= 55; ++field)
        QVERIFY2(s.records.field(field, 1) == s.records.field(field, 0),
                 qPrintable(QStringLiteral("field %1").arg(field)));
    c.optsys(1)->setValue(true);
    const QStringList pasted = outdoorBoxes(job.f);
    c.optsys(0)->setValue(true);
    QCOMPARE(pasted, outdoorBoxes(job.f));
}

void TestCalculateUnits::closedLoopUnit() {
    UnitJob job(w::closedLoopGeothermalOilInputs());
    QVERIFY(job.f.loaded);
    job.load("Ground Loop Geothermal/Closed Loop", 8, "Sample Geo Systems", "SGV-048", "SGA-048");

    job.outdoor("Ground Loop Geothermal/Closed Loop", "", "17.8", "45330",
                engine::OutdoorSource::AriMfgData);
    job.in.ratings.high = stage("35.33", "35.33", "3.8", "3.8");
    job.in.ratings.low = stage("27.33", "27.33", "4.2", "4.2");
    job.in.stageTables = notAvailableTables();
    engine::RatingValues ratings = job.in.ratings;
    QVERIFY(!engine::AveragehpGeoClosed(ratings, job.in.stageTables));
    job.calculateAndCompare(engine::Existing(job.in));
}

// The record's fan letter does not reach the capacity box: the run hours come from the
// corrected heat gain.
void TestCalculateUnits::manufacturerAirConditioner() {
    UnitJob job(w::airConditionerGasFurnaceInputs());
    QVERIFY(job.f.loaded);
    job.load("Air Conditioner", 9, "Sample Air Co.", "SAC-M24", "SCA-M24");
    QCOMPARE(job.f.box(1), QString());

    job.outdoor("Air Conditioner", "14", "11.8", "", engine::OutdoorSource::MfgData);
    job.in.ratings = {};
    job.in.stageTables = notAvailableTables();
    const engine::SystemResult expected = engine::Existing(job.in);
    QVERIFY(expected.runHours.cooling > 0);
    job.calculateAndCompare(expected);
    QCOMPARE(job.f.c().fpdopt(OptBox::CoolingHours)->value(), expected.runHours.cooling);
}

// A manual unit's capacity runs the cooling bins and is kept in the record, whence the job
// summary and the proposal take it.
void TestCalculateUnits::manualAirConditioner() {
    UnitJob job(w::airConditionerGasFurnaceInputs());
    QVERIFY(job.f.loaded);
    job.load("Air Conditioner", 12, "Sample Manual Co.", "MAN-AC24", "MAN-C24");
    QCOMPARE(job.f.box(1), QStringLiteral("24000"));

    job.outdoor("Air Conditioner", "13", "", "24000", engine::OutdoorSource::Manual);
    job.in.ratings = {};
    job.in.stageTables = notAvailableTables();
    const engine::SystemResult expected = engine::Existing(job.in);
    engine::SystemInputs fromHeatGain = job.in;
    fromHeatGain.coolingBtuh = {};
    QVERIFY(engine::Existing(fromHeatGain).runHours.cooling != expected.runHours.cooling);
    job.calculateAndCompare(expected);
    QCOMPARE(job.f.c().fpdopt(OptBox::CoolingHours)->value(), expected.runHours.cooling);
    QCOMPARE(job.f.s().records.field(64, 0), QStringLiteral("24000"));
}

// The stage tables went to "NA" behind the unit shown (its second coil): the calculation
// reloads that coil's record, not the model's first one, and the coil stays.
void TestCalculateUnits::reloadKeepsTheCoilShown() {
    UnitJob job(w::twoStageHeatPumpGasFurnaceInputs());
    QVERIFY(job.f.loaded);
    job.f.show("Air to Air Heat Pump", 8, "Sample Air Co.", "SHP15-36", "");
    job.f.selection().ExistingCase9();
    QCOMPARE(job.f.items(11), (QStringList{"KH-36A", "SHA-36"}));
    job.f.c().cmbfuel(FuelCombo::IndoorCoil)->setText(QStringLiteral("SHA-36"));
    job.f.selection().ExistingCase11();
    job.f.tables(SystemSlot::Existing) = notAvailableTables();
    job.downToEconomicBalancePoint();

    job.outdoor("Air to Air Heat Pump", "15", "12", "36000", engine::OutdoorSource::AriMfgData);
    // What the editor shows of SHA-36, and its rating points.
    job.in.ratings.high = w::stageOf("21.6", "35", "2.53", "2.7", qPrintable(perKw(21.6, 2.53)),
                                     qPrintable(perKw(35, 2.7)), false);
    job.in.ratings.low = w::stageOf("", "", "", "", "", "", false);
    job.in.stageTables = notAvailableTables();
    engine::StageTables record = notAvailableTables();
    record.highCapacity = w::tableOf({"14.9", "17.13", "19.37", "21.6", "23.83", "26.07", "28.3",
                                      "30.53", "32.77", "35", "37.23", "39.47", "41.7", "43.93"});
    record.highPower = w::tableOf({"2.36", "2.43", "2.49", "2.53", "2.57", "2.6", "2.63", "2.66",
                                   "2.68", "2.7", "2.72", "2.73", "2.75", "2.76"});
    const engine::RatingValues shown = job.in.ratings;
    const auto reload = [&](engine::StageTables& tables, engine::RatingValues& ratings) {
        tables = record;
        ratings = shown;
    };
    job.calculateAndCompare(engine::Existing(job.in, reload));
    QCOMPARE(job.f.calls.count(QStringLiteral("ReloadOutdoorUnit")), 1);
    QCOMPARE(job.f.text(11), QStringLiteral("SHA-36"));
    QCOMPARE(job.f.items(11), (QStringList{"KH-36A", "SHA-36"}));
    QCOMPARE(job.f.tables(SystemSlot::Existing).highCapacity.cells, record.highCapacity.cells);
    QCOMPARE(job.f.box(40), QStringLiteral("21.6"));
}

// Ratings typed for a unit the database does not hold: the reload puts them back and builds
// the tables from them, rather than dividing by the "NA" of empty tables.
void TestCalculateUnits::reloadOfTypedRatings() {
    UnitJob job(w::airToAirHeatPumpElectricInputs());
    QVERIFY(job.f.loaded);
    job.f.show("Air to Air Heat Pump", 8, "Typed Co.", "T-1", "T-1C");
    job.in.outdoorSource = engine::OutdoorSource::AriMfgData;
    job.in.stageTables = notAvailableTables();
    job.f.tables(SystemSlot::Existing) = notAvailableTables();
    job.downToEconomicBalancePoint();
    job.in.ratings.low.copTogglePressed = false;
    job.in.ratings.high.copTogglePressed = false;
    const engine::RatingValues typed = job.in.ratings;
    const auto reload = [&](engine::StageTables& tables, engine::RatingValues& ratings) {
        ratings = typed;
        engine::Averagehp(ratings, tables);
    };
    job.calculateAndCompare(engine::Existing(job.in, reload));
    QCOMPARE(job.f.calls.count(QStringLiteral("ReloadOutdoorUnit")), 1);
    QCOMPARE(job.f.box(40), QStringLiteral("20"));
    QCOMPARE(job.f.box(44), QStringLiteral("2.6"));
    QCOMPARE(job.f.tables(SystemSlot::Existing).highCapacity[11], QStringLiteral("20"));
}

QTEST_MAIN(TestCalculateUnits)
#include "tst_calculate_units.moc"

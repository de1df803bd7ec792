// The decided behaviours where the calculation departs from the letter of its description,
// the refusals, and the guarded divisions.

#include "core/Numbers.h"
#include "engine/BinCalculation.h"
#include "engine/HeatingBins.h"
#include "engine/HeatingRows.h"
#include "engine/WorkedExamples.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace corvalith;
using namespace corvalith::engine;
using namespace corvalith::engine::worked;

namespace {

// Looks for NaN or infinity in the costs, the run hours and the grid cells, the traces an
// unguarded division would leave. A row is read only up to its count.
bool allFinite(const SystemResult& r) {
    const AnnualCosts& c = r.costs;
    for (double v : {c.ecmFurnace, c.ecmCooling, c.ecmContinuous, c.convFurnace, c.convCooling,
                     c.convContinuous, c.cooling, c.heating, r.runHours.heatPump,
                     r.runHours.furnace, r.runHours.cooling, r.heatingCostTotal})
        if (!std::isfinite(v))
            return false;
    for (const auto* grid : {&r.coolingRows, &r.heatingRows})
        for (const GridRow& row : *grid)
            for (int c = 0; c < row.count; ++c)
                if (!std::isfinite(row[c].value))
                    return false;
    return true;
}

// Gives all 14 cells one value. Tests then index the table by bin number, not by cell: [8] is the
// first cell, so the table covers bins 8 to 21.
StageTable filled(const char* value) {
    StageTable t;
    t.cells.fill(QString::fromLatin1(value));
    return t;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own inputs and Existing returns a new result, so the tests do
// not depend on their order.
class DecidedFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void coolingRunHoursAreEachBinsOwn();
    void noThermalBalancePoint();
    void noEconomicBalancePoint();
    void cutoffOfAnUnknownModeStartsFromZero();
    void backupOfAHairCostsAHair();
    void highStageRunsTheWholeBinWhateverTheBalancePoint();
    void lowStageWithoutLoadRunsZero();
    void electricFurnaceIsFullyEfficient();
    void coolingDesignTemperatureTooLow();
    void heatingDesignTemperatureTooHigh();
    void refusedCalculationLeavesNothing_data();
    void refusedCalculationLeavesNothing();
    void negativeFanHoursCostNothing();
    void designBinsOutOfRange();
    void zeroDivisorsFailNamingTheInput_data();
    void zeroDivisorsFailNamingTheInput();
    void stageTablesReloadedThroughTheCaller();
    void systemWithoutUnitOrFuel();
    void comparisonRowsBelowTheDesignTemperatureHidden();
};

// The total must be the sum of the rounded hours of the rows, not a rounding of the exact sum, so
// the rows are added up as whole numbers here.
void DecidedFaultsTest::coolingRunHoursAreEachBinsOwn() {
    const SystemResult r = Existing(airConditionerGasFurnaceInputs());
    qint32 total = 0;
    for (const GridRow& row : r.coolingRows) {
        // Clg Hours = Bin Load / 1000 / capacity (36 thousand BTU/h), halves to even.
        QCOMPARE(row[5].value, double(numbers::toLong(row[3].value / 1000 / 36)));
        total += qint32(row[5].value);
    }
    // 1.08 thousand BTU/h a degree is 27000 / (95 - 70); the quotient is 126.75, which rounds to
    // 127.
    QCOMPARE(r.coolingRows[1].cellText(5), QStringLiteral("127")); // 338 h x 12.5 x 1.08 / 36
    QCOMPARE(r.coolingHoursEntry, total);
    QCOMPARE(r.runHours.cooling, double(total));
}

// Bin 21 lies past the last heating bin, 20, and so stands for a balance point that was not found.
// In TBP mode the cutoff follows it there, which leaves no bin to the heat pump.
void DecidedFaultsTest::noThermalBalancePoint() {
    SystemInputs in = airToAirHeatPumpElectricInputs();
    const SystemResult found = Existing(in);
    QCOMPARE(found.tbpBin, qint16(14));
    in.heatPumpMode = names::DownToTbp;
    in.ratings.high = stageOf("0.2", "0.3", "2", "2.6"); // below even the 750 BTU/h at 65 °F
    in.ratings.thermalBalancePoint = "-6";               // shown by an earlier calculation
    const SystemResult none = Existing(in);
    QCOMPARE(none.tbpBin, qint16(21));
    // The -6 passed in must not survive as if this run had found it.
    QVERIFY(none.ratings.thermalBalancePoint.isEmpty());
    QCOMPARE(none.cutoffBin, qint16(21));
    QCOMPARE(rowsOfType(none, QStringLiteral("Heat Pump")), 0);
    // Nothing of the earlier calculation is kept.
    QCOMPARE(Existing(in).heatingCostTotal, none.heatingCostTotal);
}

// An EBP bin of 21 means the search found no bin where the heat pump is cheaper. That overrules
// the TBP bin in TBP mode, but not a cutoff the user picked by hand.
void DecidedFaultsTest::noEconomicBalancePoint() {
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.rates.price = 0.01;                  // gas so cheap the heat pump never wins
    in.ratings.economicBalancePoint = "20"; // shown by an earlier calculation
    const SystemResult tbpMode = Existing(in);
    QCOMPARE(tbpMode.ebpBin, qint16(21));
    QVERIFY(tbpMode.ratings.economicBalancePoint.isEmpty());
    QCOMPARE(tbpMode.tbpBin, qint16(13));
    QCOMPARE(tbpMode.cutoffBin, qint16(21)); // the heat pump never runs where never cheaper
    // One furnace row for each bin from 8, which holds the 0 °F design temperature, to 20.
    QCOMPARE(rowsOfType(tbpMode, QStringLiteral("Furnace")), 13);
    QCOMPARE(tbpMode.runHours.heatPump, 0.0);

    in.heatPumpMode = names::ManualCutoff;
    in.manualCutoffPosition = 0;
    const SystemResult manual = Existing(in);
    // Position 0 is bin 8 and each further position one bin more. The chosen bin stands although
    // the EBP bin is still 21, so the heat pump runs at a loss.
    QCOMPARE(manual.cutoffBin, qint16(8));
    QVERIFY(manual.runHours.heatPump > 0);
}

// An unknown mode picks no bin, so the cutoff stays at 0, below the coldest bin, and the heat pump
// may run in all of them. Only an EBP bin above the TBP bin raises it.
void DecidedFaultsTest::cutoffOfAnUnknownModeStartsFromZero() {
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.heatPumpMode = QString();
    const SystemResult r = Existing(in);
    QCOMPARE(r.cutoffBin, qint16(0)); // EBP bin 8 is below the TBP bin 13
    QCOMPARE(r.heatingRows.front().cellText(1), QStringLiteral("Two Stage HP high"));
    in.rates.price = 0.01;
    // Now the EBP bin is 21, above the TBP bin 13, and it becomes the cutoff even without a mode.
    QCOMPARE(Existing(in).cutoffBin, qint16(21));
    QCOMPARE(CutoffBin(QStringLiteral("Other"), 13, 8, 4), qint16(0));
    // The arguments are mode, TBP bin, EBP bin and manual position. With -1 no position is chosen,
    // so the EBP bin 15, being above 13, decides.
    QCOMPARE(CutoffBin(names::ManualCutoff, 13, 15, -1), qint16(15));
}

void DecidedFaultsTest::backupOfAHairCostsAHair() {
    // Bin 10 of the closed-loop unit: a capacity a hair below the load, so that Q / L is 1 in
    // single precision. The heat pump runs the bin; the furnace is priced for the hair only.
    SystemInputs in = closedLoopGeothermalOilInputs();
    // The first run completes the tables from the typed ratings. The second takes them as loaded
    // data, so that a single cell can be set exactly.
    const SystemResult base = Existing(in);
    const double load = binLoadAt(base, in.correctedHeatLoss, 10);
    in.outdoorSource = OutdoorSource::AriMfgData;
    in.stageTables = base.stageTables;
    in.stageTables.highCapacity[10] = numbers::plainText(load * (1 - 1e-12));
    // Guards the test itself: if the text form rounded the capacity back up to the load, there
    // would be no shortfall and no furnace row to examine.
    QVERIFY(numbers::asNumber(in.stageTables.highCapacity[10]) < load);
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    // Bin 10 is 5 x 10 - 38 = 12 °F. It is also the manual cutoff bin, 8 + 2, and the heat pump
    // still runs in the cutoff bin itself.
    const auto rows = rowsAt(r, 12);
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0]->cellText(1), QStringLiteral("Heat Pump"));
    // The run fraction is about 1 - 1e-12, and single precision cannot tell that from 1. A furnace
    // priced by the rounded fraction would see no partial load, hence the bounds on its row below.
    QCOMPARE(float((*rows[0])[6].value), 1.0f);
    QCOMPARE((*rows[0])[7].value, (*rows[0])[5].value);
    QCOMPARE(rows[1]->cellText(1), QStringLiteral("Furnace"));
    QVERIFY((*rows[1])[6].value < 1e-9);
    QVERIFY((*rows[1])[12].value < 1e-6); // not priced for the whole bin
    QVERIFY((*rows[1])[7].value < 1e-6);
}

// The capacity of 10 is far below the load in the bins checked, so the high stage can never cycle
// there. Its run time must be the full bin hours whether or not the bin lies above the thermal
// balance point.
void DecidedFaultsTest::highStageRunsTheWholeBinWhateverTheBalancePoint() {
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.heatPumpMode = names::ManualCutoff;
    in.manualCutoffPosition = 0; // cutoff bin 8
    in.stageTables.highCapacity = filled("10");
    // Only bin 8 gets a capacity above its load of about 46, which pins the balance point to the
    // coldest bin.
    in.stageTables.highCapacity[8] = QStringLiteral("100"); // thermal balance point at 1 °F
    in.stageTables.lowCapacity = filled("5");
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.tbpBin, qint16(8));
    // Bin 8 is the cutoff bin at the balance point, bin 9 lies above both: in each the high
    // stage delivers its 10 for all the hours, the furnace the rest of the load.
    for (const int bin : {9, 10}) {
        // Two rows a bin are expected, heat pump first and furnace second; the indexes below rely
        // on that order.
        const auto rows = rowsAt(r, 5 * bin - 38);
        QCOMPARE(rows.size(), size_t(2));
        const double load = binLoadAt(r, in.correctedHeatLoss, bin);
        QCOMPARE(rows[0]->cellText(1), QStringLiteral("Two Stage HP high"));
        QCOMPARE(rows[0]->cellText(6), QStringLiteral("1.00"));
        QCOMPARE((*rows[0])[7].value, (*rows[0])[5].value);
        // With a design load of 48 over 13 bins, bin 9 needs about 42.5 thousand BTU/h, which
        // leaves some 32.5 to the furnace.
        QCOMPARE((*rows[1])[3].value, (load - 10) * 1000);
        const double hours = (*rows[1])[5].value;
        const double efficiency = (*rows[1])[8].value;
        // 1.6 is the gas price, and 100 the 100000 BTU of a gas unit in thousands, to match the
        // load.
        const double priced = hours * (load - 10) * 1.6 / (efficiency * 100);
        QVERIFY(std::fabs((*rows[1])[12].value - priced) < 1e-6 * priced); // single precision
    }
}

// With no heat loss the load is 0 in each bin, so a run fraction worked out as a share of the load
// would divide by zero. The low stage still gets its row in all 13 bins, with no run time and no
// cost.
void DecidedFaultsTest::lowStageWithoutLoadRunsZero() {
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.fuel = names::Electric;
    in.rates = {0.1, 3413, 0.1};
    in.correctedHeatLoss = 0;
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QCOMPARE(r.cutoffBin, qint16(8));
    QCOMPARE(rowsOfType(r, QStringLiteral("Two Stage HP low")), 13);
    for (const GridRow& row : r.heatingRows) {
        QCOMPARE(row[6].value, 0.0);
        QCOMPARE(row[12].value, 0.0);
    }
    QCOMPARE(r.runHours.heatPump, 0.0);
}

// An AFUE of 50 is entered in both halves and must be ignored for electric heat, once beside a
// heat pump and once beside an air conditioner, since the two reach the comparison grid by
// different routes.
void DecidedFaultsTest::electricFurnaceIsFullyEfficient() {
    SystemInputs hp = airToAirHeatPumpElectricInputs();
    hp.afue = "50";
    const SystemResult r = Existing(hp);
    // 0.11 / 3413 x 1000000 is about 32.23 for a million BTU; applying the 50 would double it.
    for (int t = 1; t <= 65; ++t)
        QCOMPARE(r.comparison.rows[t].furnaceCost, 0.11 / (3413.0 * 100 / 100) * 1000000);

    SystemInputs ac = airConditionerGasFurnaceInputs();
    ac.fuel = names::Electric;
    ac.afue = "50";
    ac.rates = {0.12, 3413, 0.12};
    const SystemResult furnace = Existing(ac);
    QCOMPARE(furnace.comparison.source, ComparisonColumns::Source::FurnaceCost);
    for (int t = 1; t <= 65; ++t)
        QCOMPARE(furnace.comparison.rows[t].furnaceCost, 0.12 / (100.0 / 100 * 3413) * 1000000);
    for (const GridRow& row : furnace.heatingRows) {
        QCOMPARE(row.cellText(1), QStringLiteral("Electric Furnace"));
        QCOMPARE(row.cellText(8), QStringLiteral("100.00"));
    }
}

// The limit itself counts as too low: at 70 °F the span from 70 to the design temperature is zero,
// and the heat gain per degree would have no divisor. Only cooling is given up; the status stays
// Done and the heating results must equal those of the normal run.
void DecidedFaultsTest::coolingDesignTemperatureTooLow() {
    const SystemResult normal = Existing(airConditionerGasFurnaceInputs());
    SystemInputs in = airConditionerGasFurnaceInputs();
    in.coolingDesignBox = QStringLiteral("70");
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QVERIFY(r.coolingRows.empty());
    QCOMPARE(r.coolingCost, 0.0);
    QCOMPARE(r.costs.cooling, 0.0);
    QCOMPARE(r.runHours.cooling, 0.0);
    QCOMPARE(r.warnings.front().text,
             QStringLiteral("The cooling design temperature of 70 °F is not above 70 °F: no "
                            "cooling costs were calculated."));
    QCOMPARE(r.heatingRows.size(), normal.heatingRows.size());
    QCOMPARE(r.heatingCostTotal, normal.heatingCostTotal);
}

// The mirror case for heating, one degree past the limit. Cooling must come out as in the normal
// run.
void DecidedFaultsTest::heatingDesignTemperatureTooHigh() {
    const SystemResult normal = Existing(twoStageHeatPumpGasFurnaceInputs());
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.heatingDesignBox = QStringLiteral("66");
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QVERIFY(r.heatingRows.empty());
    QCOMPARE(r.costs.heating, 0.0);
    // Looked up by kind rather than taken from the front, because unmet-cooling warnings may also
    // be in the list.
    const auto design = std::find_if(r.warnings.begin(), r.warnings.end(), [](const auto& w) {
        return w.kind == MessageKind::DesignCondition;
    });
    QVERIFY(design != r.warnings.end());
    QCOMPARE(design->text,
             QStringLiteral("The heating design temperature of 66 °F is not below 65 °F: no "
                            "heating costs were calculated."));
    // Leaving those aside, the design warning must be the only one, so the skipped heating step
    // adds no follow-on messages.
    QCOMPARE(std::count_if(r.warnings.begin(), r.warnings.end(),
                           [](const auto& w) { return w.kind != MessageKind::UnmetCooling; }),
             1);
    QCOMPARE(r.coolingRows.size(), normal.coolingRows.size());
    QCOMPARE(r.costs.cooling, normal.costs.cooling);
}

// The heat-pump inputs carry no EER, so clearing the SEER in case 0 leaves no rating at all. An
// empty box and a typed 0 are refused alike.
void DecidedFaultsTest::refusedCalculationLeavesNothing_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("no SEER or EER") << 0 << "Please enter a SEER or EER Rating!";
    QTest::newRow("empty kW box") << 1 << "Capacity, KW or COP must be > 0.";
    QTest::newRow("zero capacity box") << 2 << "Capacity, KW or COP must be > 0.";
}

void DecidedFaultsTest::refusedCalculationLeavesNothing() {
    QFETCH(int, which);
    QFETCH(QString, message);
    SystemInputs in = airToAirHeatPumpElectricInputs();
    if (which == 0)
        in.seer = "";
    else if (which == 1)
        in.ratings.high.kw47 = "";
    else
        in.ratings.high.capacity17 = "0";
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Refused);
    QCOMPARE(r.message, message);
    QVERIFY(r.coolingRows.empty() && r.heatingRows.empty());
    QCOMPARE(r.costs.cooling, 0.0);
    QCOMPARE(r.costs.heating, 0.0);
    QCOMPARE(r.costs.convContinuous + r.costs.ecmContinuous, 0.0);
    // With no run hours to take off, the fan is left the whole year, 365 x 24 = 8760, yet a
    // refused calculation charges nothing for it.
    QCOMPARE(r.runHours.continuousFan(), 8760.0);
    QCOMPARE(r.comparison.source, ComparisonColumns::Source::None);
}

// Fan hours are what the year has left after the equipment has run, and they can go negative. The
// cost must then stop at 0 and not turn into a credit.
void DecidedFaultsTest::negativeFanHoursCostNothing() {
    // A heat pump too small for every bin runs all their hours, and so does a furnace too small
    // for the rest: together more hours than the year has.
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    in.heatPumpMode = names::ManualCutoff;
    in.manualCutoffPosition = 0;
    // The smallest bin load is about 1846 BTU/h, in bin 20, while the unit gives 200 at most and
    // the furnace 100. Both run all 6309 heating hours, 12618 together against 8760.
    in.stageTables.highCapacity = filled("0.2");
    in.stageTables.lowCapacity = filled("0.1");
    in.firstStageOutput = "100";
    in.secondStageOutput = "0";
    // Watts above zero, so that a cost of 0 can only come from the hours.
    in.highEfficiency.continuous = QStringLiteral("150");
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QVERIFY(r.runHours.continuousFan() < 0);
    QCOMPARE(r.costs.convContinuous, 0.0);
    QCOMPARE(r.costs.ecmContinuous, 0.0);
    // Only the continuous part is held at 0; the furnace fan is still charged for its hours.
    QVERIFY(r.costs.ecmFurnace > 0);
}

// Temperatures beyond the weather table fall into its end bins, 1 and 30, instead of indexing
// outside the 30 hours.
void DecidedFaultsTest::designBinsOutOfRange() {
    SystemInputs in = airConditionerGasFurnaceInputs();
    in.heatingDesignBox = QStringLiteral("-40");
    in.coolingDesignBox = QStringLiteral("120");
    const SystemResult r = Existing(in);
    QCOMPARE(r.designHeatingBin, 1.0);
    QCOMPARE(r.designCoolingBin, 30.0);
    QCOMPARE(r.heatingRows.size(), size_t(20));
    QCOMPARE(r.heatingRows.front().cellText(0), QStringLiteral("-33"));
    // The load line keeps the temperature as entered, not that of bin 1: 65 - (-40) = 105 degrees,
    // and 45000 / 105 = 428.57 gives 429.
    QCOMPARE(r.loadLine[65], numbers::toLong(45000.0 / 105));
}

void DecidedFaultsTest::zeroDivisorsFailNamingTheInput_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("named");
    QTest::newRow("cooling capacity") << 0 << "the cooling capacity";
    QTest::newRow("EER") << 1 << "the EER rating";
    QTest::newRow("SEER") << 2 << "the SEER rating";
    QTest::newRow("furnace output") << 3 << "the furnace output";
    QTest::newRow("AFUE") << 4 << "the furnace efficiency (AFUE)";
    QTest::newRow("BTU content") << 5 << "the BTU content of the fuel";
    QTest::newRow("heat-pump kW") << 6 << "the heat-pump input (kW)";
    QTest::newRow("electric backup output") << 7 << "the furnace output";
}

// A zero typed into a divisor must end as Failed with a message naming that input, and with no
// infinity or NaN in the figures already worked out.
void DecidedFaultsTest::zeroDivisorsFailNamingTheInput() {
    QFETCH(int, which);
    QFETCH(QString, named);
    SystemInputs in = airConditionerGasFurnaceInputs();
    switch (which) {
    case 0:
        in.coolingBtuh = "0";
        break;
    case 1:
        // The SEER of 13 is still there, so a filled EER box is used in preference to it even when
        // it holds 0.
        in.eer = "0";
        break;
    case 2:
        // The EER has to be emptied first, or the SEER would not be reached.
        in.eer = "";
        in.seer = "0";
        break;
    case 3:
        in.firstStageOutput = "0";
        break;
    case 4:
        in.afue = "0";
        break;
    case 5:
        in.rates.btuPerUnit = 0;
        break;
    case 6:
        in = twoStageHeatPumpGasFurnaceInputs();
        in.stageTables.highPower = filled("0");
        break;
    case 7:
        in = airToAirHeatPumpElectricInputs();
        in.firstStageOutput = "0";
        break;
    }
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Failed);
    QCOMPARE(r.errorNumber, 11);
    QCOMPARE(r.message, QStringLiteral("Division by zero: %1 is 0").arg(named));
    QVERIFY(allFinite(r));
    // Whichever step it stops at, its bin hours are the job's: the design bin holds its own
    // hours and those of every colder bin, as the grids of the systems worked out show them.
    const int design = int(r.designHeatingBin);
    qint32 cold = 0;
    for (int bin = 1; bin <= design; ++bin)
        cold += in.stationHours[bin - 1];
    // For the air conditioner jobs the design temperature of 5 °F is bin 9, which holds 10 + 39 +
    // 61 = 110 hours.
    QCOMPARE(r.binHours[design - 1], cold);
}

// Database equipment whose tables are still NA makes the engine ask its caller for them through
// the second argument. Without that function the calculation fails, but the result still tells
// that a reload was needed.
void DecidedFaultsTest::stageTablesReloadedThroughTheCaller() {
    SystemInputs in = twoStageHeatPumpGasFurnaceInputs();
    const StageTables loaded = in.stageTables;
    in.stageTables = notAvailableTables();
    in.ratings.thermalBalancePoint = "13";

    const SystemResult withoutModel = Existing(in);
    QCOMPARE(withoutModel.status, CalculationStatus::Failed);
    QVERIFY(withoutModel.stageTablesReloaded);

    int calls = 0;
    const SystemResult r = Existing(in, [&](StageTables& tables, RatingValues& boxes) {
        ++calls;
        // At the time of the call the tables are still unloaded and the old balance point of 13
        // has already been cleared. What the function writes into tables is what the run goes on
        // with.
        QCOMPARE(tables.highCapacity[9], QStringLiteral("NA"));
        QVERIFY(boxes.thermalBalancePoint.isEmpty());
        tables = loaded;
    });
    QCOMPARE(calls, 1);
    QCOMPARE(r.status, CalculationStatus::Done);
    QVERIFY(r.stageTablesReloaded);
    // Bin 8 is the first cell of the loaded table, which shows that the result carries the
    // reloaded tables back.
    QCOMPARE(r.stageTables.lowCapacity[8], QStringLiteral("11.5"));
    QVERIFY(r.ratings.thermalBalancePoint.isEmpty()); // Cutout did not run
    QCOMPARE(r.tbpBin, qint16(21));
    QCOMPARE(r.ebpBin, NothingLockedOutBin); // cheaper already at 1 °F
    QVERIFY(r.ratings.economicBalancePoint.isEmpty());
}

// Having no equipment is a valid job, not an error: it ends as Done with empty grids, and only the
// continuous fan costs anything, here 946.08.
void DecidedFaultsTest::systemWithoutUnitOrFuel() {
    SystemInputs in = airConditionerGasFurnaceInputs();
    in.unitType = names::None;
    in.fuel = names::None;
    const SystemResult r = Existing(in);
    QCOMPARE(r.status, CalculationStatus::Done);
    QVERIFY(r.coolingRows.empty() && r.heatingRows.empty());
    QCOMPARE(r.costs.cooling, 0.0);
    QCOMPARE(r.costs.heating, 0.0);
    QCOMPARE(r.costs.convCooling, 0.0);
    QCOMPARE(r.costs.convFurnace, 0.0);
    // The continuous fan runs the whole year: 8760 h x 900 W x 0.12 $/kWh.
    QCOMPARE(r.costs.convContinuous, 8760 * 900 * 0.12 / 1000);
    QCOMPARE(r.comparison.source, ComparisonColumns::Source::None);

    SystemInputs heatPump = airToAirHeatPumpElectricInputs();
    heatPump.fuel = names::None;
    // An old value in the box, which must be cleared even though no economic search runs to
    // replace it.
    heatPump.ratings.economicBalancePoint = "20"; // of a calculation with a furnace
    const SystemResult noFuel = Existing(heatPump);
    QVERIFY(noFuel.heatingRows.empty());
    QCOMPARE(noFuel.ebpBin, qint16(8)); // Cutout's start: no economic search without a furnace
    QVERIFY(noFuel.ratings.economicBalancePoint.isEmpty());
    QCOMPARE(noFuel.tbpBin, qint16(14));
    // Cooling does not depend on the fuel, so its rows are still worked out.
    QVERIFY(!noFuel.coolingRows.empty());
}

// The first row shown is the heating design temperature rounded to a whole degree, but never below
// 1: a design of 5 °F gives row 5, and 0 °F gives row 1.
void DecidedFaultsTest::comparisonRowsBelowTheDesignTemperatureHidden() {
    QCOMPARE(Existing(airConditionerGasFurnaceInputs()).comparisonFirstShownRow, 5);
    QCOMPARE(Existing(twoStageHeatPumpGasFurnaceInputs()).comparisonFirstShownRow, 1);
    SystemInputs in = airConditionerGasFurnaceInputs();
    in.heatingDesignBox = QStringLiteral("20.5");
    QCOMPARE(Existing(in).comparisonFirstShownRow, 20); // 20.5 rounds to the even 20
}

// Supplies a main without an application object, as the tests need no event loop. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(DecidedFaultsTest)
#include "tst_decided_faults.moc"

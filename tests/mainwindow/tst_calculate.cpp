#include "CalculateFixture.h"
#include "core/Numbers.h"
#include "data/Row.h"
#include "engine/BinCalculation.h"
#include "engine/WorkedExpected.h"
#include "fixtures/FourSystemJob.h"
#include "fixtures/JobEntry.h"
#include "fixtures/ReplaceCounter.h"
#include "form/BlowerData.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/SeerBox.h"
#include "form/SummaryKeys.h"
#include "form/SystemOption.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <algorithm>
#include <utility>

using namespace corvalith;
namespace w = corvalith::engine::worked;

using RecordFields = QList<std::pair<QString, QString>>;

namespace {

// Grid numbers indexed by system slot. The heating grids do not run in slot order: the existing
// system's is 9 and the other three follow from 6.
const int CoolingGrid[] = {2, 3, 4, 5};
const int HeatingGrid[] = {9, 6, 7, 8};
// Position i here must match position i in costsOf() and in the worked costs. The last two run
// backwards: 49 is cooling and 48 is heating.
const int CostBoxFields[] = {50, 51, 52, 53, 54, 55, 49, 48}; // in AnnualCosts order

// Must stay in step with FourSystemJob::workedInputs(), which gives the inputs for the same slot
// number.
w::ExpectedExample workedExpected(int slot) {
    switch (slot) {
    case 0:
        return w::airConditionerGasFurnace();
    case 1:
        return w::airToAirHeatPumpElectric();
    case 2:
        return w::twoStageHeatPumpGasFurnace();
    default:
        return w::closedLoopGeothermalOil();
    }
}

std::array<double, 8> costsOf(const engine::AnnualCosts& k) {
    return {k.ecmFurnace,  k.ecmCooling,     k.ecmContinuous, k.convFurnace,
            k.convCooling, k.convContinuous, k.cooling,       k.heating};
}

// The tolerance is relative for figures above 1 and absolute below: 2000 may differ by 0.000002,
// while an expected 0 still allows 1e-9. A NaN compares false and so fails.
bool near(double actual, double expected) {
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

// Row 0 is the caption row and is left out. The tab between cells keeps empty ones in place, so a
// value in the wrong column shows up as a difference.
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

// The files under a folder that this process has open.
QStringList openFilesUnder(const QString& folder) {
    // Linux reports open files by their resolved path, so the folder is resolved too. The closing
    // slash keeps a sibling such as "data2" from matching "data".
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QStringList open;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // The entries are links, some to pipes or sockets rather than files, which is why QDir::System
    // is needed to list them.
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = fd.symLinkTarget();
        if (target.startsWith(root))
            open << target;
    }
    return open;
}

QStringList rowTexts(const std::vector<engine::GridRow>& rows) {
    QStringList texts;
    for (const auto& row : rows)
        texts << row.text();
    return texts;
}

// The grid's rows against the worked example's figures: texts exactly, singles exactly as
// floats, doubles to 1e-9 relative.
void compareRows(const Grid& grid, const std::vector<std::vector<w::ExpectedCell>>& expected) {
    // The row count is checked first because a failed check returns at once, which keeps the loop
    // from reading rows the grid does not have. That return leaves only this helper; the calling
    // test goes on, although it is already marked as failed.
    QCOMPARE(grid.rows() - 1, int(expected.size()));
    for (int r = 0; r < int(expected.size()); ++r) {
        for (int col = 0; col < int(expected[r].size()); ++col) {
            const w::ExpectedCell& cell = expected[r][col];
            const QString text = grid.text(r + 1, col);
            const QString where = QStringLiteral("row %1 col %2: %3").arg(r + 1).arg(col).arg(text);
            // 't' is exact text, 'e' an empty cell and 'f' a single-precision value compared by
            // its printed form. Other kinds are doubles, where the text must be numeric before its
            // value is compared, so that a cell without a number cannot match through its
            // conversion.
            switch (cell.kind) {
            case 't':
                QVERIFY2(text == QString::fromUtf8(cell.text), qPrintable(where));
                break;
            case 'e':
                QVERIFY2(text.isEmpty(), qPrintable(where));
                break;
            case 'f':
                QVERIFY2(text == numbers::plainTextSingle(float(cell.value)), qPrintable(where));
                break;
            default:
                QVERIFY2(numbers::isNumeric(text) && near(numbers::asNumber(text), cell.value),
                         qPrintable(where));
            }
        }
    }
}

} // namespace

// Each test makes a window of its own, either a bare CalculateFixture or a FourSystemWindow with
// all four systems entered, so no figures carry over.
class TestCalculate : public QObject {
    Q_OBJECT

    // The window comes first: the job's base takes references into it.
    struct CalculateWindow {
        CalculateFixture f;
    };
    // The four-system job on a window of its own.
    struct FourSystemWindow : CalculateWindow, FourSystemJob {
        // C++ builds bases in the order of the base list, so f already exists when FourSystemJob
        // binds to its controls, records and dialogs. Swapping the two bases would hand it
        // references to an object not yet built.
        FourSystemWindow() : FourSystemJob(f.c(), f.s(), f.world.dialogs()) {}
        bool enter() {
            // The window has to be loaded before the job can be typed into it. The base's enter()
            // is called by its full name because this one hides it.
            if (!f.load())
                return false;
            FourSystemJob::enter();
            return true;
        }
        void calculate() { c.vbtopt(OptButton::Calculate)->click(); }
    };

private slots:
    void workedExample_data();
    void workedExample();
    void fourSystemJob();
    void nothingHeldAfterTheCommand();
    void designOutOfRangeShownOnce();
    void refusalLeavesZeroAndEmptyGrids_data();
    void refusalLeavesZeroAndEmptyGrids();
    void furnaceOutputZeroNamesTheCause();
    void fanTypeRequired();
    void fuelRateFill_data();
    void fuelRateFill();
    void blowerData_data();
    void blowerData();
};

void TestCalculate::workedExample_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("Existing: air conditioner, gas furnace") << 0;
    QTest::newRow("System I: air-to-air heat pump, electric, Celsius") << 1;
    QTest::newRow("System II: two-stage heat pump, gas furnace") << 2;
    QTest::newRow("System III: closed-loop geothermal, oil") << 3;
}

// One worked example in its slot, the other slots empty, calculated with "Calculate".
void TestCalculate::workedExample() {
    QFETCH(int, slot);
    CalculateFixture f;
    QVERIFY(f.load());
    const engine::SystemInputs in = FourSystemJob::workedInputs(slot);
    const w::ExpectedExample e = workedExpected(slot);
    JobEntry entry(f.c(), f.s());
    // The job-wide inputs go in first, then the other slots are emptied, and the system under test
    // is entered last. The end of the test expects the editor back on that system.
    entry.generalInformation(in);
    for (int column = 0; column < 4; ++column)
        if (column != slot)
            entry.emptySystem(column);
    entry.system(slot, in);
    // Checks the entry itself: if the window's corrected heat loss already differed from the
    // example's, the grids below would differ for a reason outside the calculation.
    QCOMPARE(f.c().fpdopt(OptBox::HeatLossCorrected)->value(), in.correctedHeatLoss);
    // The run-hour boxes follow this tab, so it has to show the tested slot for them to be
    // compared.
    f.c().gridTab->setCurrentTab(slot);
    // The dialogs come up inside click(), so their answers must be waiting beforehand.
    for (const char* warning : e.warnings)
        f.world.dialogs().expectMessage(QString::fromUtf8(warning));

    f.c().vbtopt(OptButton::Calculate)->click();

    QVERIFY_ANSWERED(f.world.dialogs());
    const Grid& cooling = *f.c().vsfdata(CoolingGrid[slot]);
    compareRows(cooling, e.coolingRows);
    // The cooling caption is compared only when the example has cooling rows.
    if (!e.coolingRows.empty())
        QCOMPARE(cooling.text(0, 6), QString::fromUtf8(e.coolingCaption));
    compareRows(*f.c().vsfdata(HeatingGrid[slot]), e.heatingRows);

    for (int i = 0; i < 8; ++i) {
        const QString field = f.s().records.field(CostBoxFields[i], slot);
        QVERIFY2(near(numbers::asNumber(field), e.costs[i]),
                 qPrintable(QStringLiteral("field %1: %2").arg(CostBoxFields[i]).arg(field)));
    }
    const auto& [heatPump, furnace, coolingHours] = e.runHours;
    QVERIFY(near(f.c().fpdopt(OptBox::HeatPumpHours)->value(), heatPump));
    QVERIFY(near(f.c().fpdopt(OptBox::FurnaceHours)->value(), furnace));
    QVERIFY(near(f.c().fpdopt(OptBox::CoolingHours)->value(), coolingHours));
    // Fan hours are what remains of a year of 365 x 24 = 8760 hours: with 1500 heat pump, 500
    // furnace and 1000 cooling hours, 5760 would be left.
    QVERIFY(near(f.c().fpdopt(OptBox::FanHours)->value(),
                 8760 - ((coolingHours + furnace) + heatPump)));
    // binHours in the window's state is read from index 1, the example's list from 0, hence the
    // shift by one.
    for (int bin = 1; bin <= 30; ++bin)
        QCOMPARE(f.s().binHours[bin], e.binHours[bin - 1]);

    // The editor ends on the system that was shown, with its balance points.
    QVERIFY(f.c().optsys(slot)->value());
    QCOMPARE(f.c().cmbfuel(FuelCombo::OutdoorType)->text(), in.unitType);
    QCOMPARE(f.c().fpdseer(SeerBox::ThermalBalance)->text(), QString::fromUtf8(e.tbpText));
    QCOMPARE(f.c().fpdseer(SeerBox::EconomicBalance)->text(), QString::fromUtf8(e.ebpText));

    const Grid& comparison = *f.c().vsfdata(10);
    // Each system has its own group in the comparison grid, starting at column 1, 5, 9 or 13: heat
    // pump cost, furnace cost and COP.
    const int base = slot == 0 ? 1 : 1 + 4 * slot;
    // A system without a heat pump has its first and third columns hidden; the furnace cost stays.
    const bool heatPump_ = engine::isHeatPumpType(in.unitType);
    QCOMPARE(comparison.isColHidden(base), !heatPump_);
    QCOMPARE(comparison.isColHidden(base + 2), !heatPump_);
    // A negative figure in the example stands for an empty cell, as the COP check below also has
    // it. The degree serves directly as the row number.
    const auto money = [](double v) { return v < 0 ? QString() : numbers::currencyText(v); };
    for (const w::ExpectedComparison& row : e.comparison) {
        QCOMPARE(comparison.text(row.degree, base), money(row.heatPumpCost));
        QCOMPARE(comparison.text(row.degree, base + 1), money(row.furnaceCost));
        QCOMPARE(comparison.text(row.degree, base + 2),
                 row.cop < 0 ? QString() : numbers::formatPattern(row.cop, QStringLiteral("0.00")));
    }
}

// All four systems in one job: what the window gathers for each slot is what that slot holds,
// the run-hour boxes follow gridTab, the editor returns to the shown system, and the whole
// command is fast.
void TestCalculate::fourSystemJob() {
    // Checks first that one system calculated alone fills only its own results, then the full
    // command with all four.
    FourSystemWindow job;
    QVERIFY(job.enter());
    auto& c = job.f.c();
    auto& s = job.f.s();
    const auto expected = job.oracle();
    for (const auto& result : expected)
        QCOMPARE(result.status, engine::CalculationStatus::Done);

    // System I calculated alone while gridTab shows System 2: its boxes show System II's hours,
    // none yet, so they are empty (not 8760 fan hours of nothing).
    c.optsys(SystemOption::SystemI)->setValue(true);
    c.gridTab->setCurrentTab(2);
    // CalcClick() works on the system in the editor alone, so only System I's messages are
    // scripted.
    job.script(job.messagesOf({expected[1], {}, {}, {}}));
    job.f.command().CalcClick();
    // System I's hours are stored although the boxes, which follow gridTab, have nothing to show.
    QVERIFY(s.runHours(SystemSlot::SystemI).heatPump > 0);
    for (int box :
         {OptBox::HeatPumpHours, OptBox::FurnaceHours, OptBox::CoolingHours, OptBox::FanHours})
        QVERIFY2(c.fpdopt(box)->isEmpty(), qPrintable(c.fpdopt(box)->text()));

    // The editor starts on System II, so finding it there afterwards shows that the command came
    // back after going through all four slots.
    c.optsys(SystemOption::SystemII)->setValue(true);
    const QStringList messages = job.messagesOf(expected);
    job.script(messages);
    job.calculate();
    QVERIFY_ANSWERED(job.f.world.dialogs());

    for (int slot = 0; slot < 4; ++slot) {
        // The oracle's figures are compared as exact text and exact doubles, without the tolerance
        // used for the worked examples.
        QCOMPARE(gridRows(*c.vsfdata(CoolingGrid[slot])), rowTexts(expected[slot].coolingRows));
        QCOMPARE(gridRows(*c.vsfdata(HeatingGrid[slot])), rowTexts(expected[slot].heatingRows));
        const auto costs = costsOf(expected[slot].costs);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(s.records.field(CostBoxFields[i], slot), numbers::plainText(costs[i]));
        const engine::RunHours& hours = s.runHours(SystemSlot(slot));
        QCOMPARE(hours.heatPump, expected[slot].runHours.heatPump);
        QCOMPARE(hours.furnace, expected[slot].runHours.furnace);
        QCOMPARE(hours.cooling, expected[slot].runHours.cooling);
    }
    // gridTab still stands on 2 from the first part, so the boxes must now show System II's hours.
    const engine::RunHours& second = expected[2].runHours;
    QCOMPARE(c.fpdopt(OptBox::HeatPumpHours)->value(), second.heatPump);
    QCOMPARE(c.fpdopt(OptBox::FurnaceHours)->value(), second.furnace);
    QCOMPARE(c.fpdopt(OptBox::CoolingHours)->value(), second.cooling);
    QCOMPARE(c.fpdopt(OptBox::FanHours)->value(), second.continuousFan());
    QVERIFY(c.optsys(SystemOption::SystemII)->value());
    QCOMPARE(c.Frame1->caption(), QStringLiteral("System II"));
    // The option button alone would not prove that the editor was refilled; these two values come
    // from System II's own entries.
    QCOMPARE(c.fpdseer(SeerBox::FirstStage)->text(), QStringLiteral("40000"));
    QVERIFY(c.optcomp(0)->value());
}

// A Calculate and a slot switch keep their files open only while they run, and a Calculate's
// many summary writes replace the settings file once.
void TestCalculate::nothingHeldAfterTheCommand() {
    FourSystemWindow job;
    QVERIFY(job.enter());
    auto& c = job.f.c();
    const QString dataFolder = job.f.world.dataFolder();
    {
        // A file opened on purpose must be found, otherwise the empty lists below could just mean
        // that the search does not work. The QFile closes at the end of this block.
        QFile open(job.f.world.dataFile(QStringLiteral("furnace.mdb")));
        QVERIFY(open.open(QIODevice::ReadOnly));
        QCOMPARE(openFilesUnder(dataFolder).size(), 1);
    }
    QCOMPARE(openFilesUnder(dataFolder), QStringList());
    const QFileInfo settings(job.f.world.settingsPath());
    // Created after the job is entered and before Calculate, so that only the command's own
    // replacements of the settings file are counted.
    ReplaceCounter replaces(settings.absolutePath(), settings.fileName());
    QVERIFY(replaces.isValid());

    job.script(job.messagesOf(job.oracle()));
    job.calculate();
    QVERIFY_ANSWERED(job.f.world.dialogs());
    QCOMPARE(openFilesUnder(dataFolder), QStringList());
    QCOMPARE(replaces.count(), 1);
    // Both the ROI figures and the systems' costs went in with that one replace.
    const SettingsFile file = job.f.world.settings();
    QVERIFY(!file.read(SummaryKeys::section(),
                       SummaryKeys::comparisonKey(SummaryKeys::Comparison[0], 1))
                 .isEmpty());
    QVERIFY(!file.read(SummaryKeys::section(),
                       SummaryKeys::sizePrefix(0) + QLatin1String(SummaryKeys::Costs[0].name))
                 .isEmpty());

    // Checked after each switch, so a file held by one cannot go unnoticed because the next one
    // closes it.
    for (int slot : {3, 0, 1}) {
        c.optsys(slot)->setValue(true);
        QCOMPARE(openFilesUnder(dataFolder), QStringList());
    }
}

void TestCalculate::designOutOfRangeShownOnce() {
    FourSystemWindow job;
    QVERIFY(job.enter());
    // The same text goes into the window and into the job's inputs, so that the oracle meets the
    // same limit: cooling needs a design temperature above 70, and 70 itself is already refused.
    job.f.c().fpdopt(OptBox::CoolingDesign)->setText(QStringLiteral("70"));
    for (auto& in : job.inputs)
        in.coolingDesignBox = QStringLiteral("70");
    const auto expected = job.oracle();
    const QString warning = QStringLiteral("The cooling design temperature of 70 °F is not above "
                                           "70 °F: no cooling costs were calculated.");
    const QStringList messages = job.messagesOf(expected);
    // All four systems share the design temperature, yet the warning is expected once, not four
    // times.
    QCOMPARE(messages.count(warning), 1);
    job.script(messages);
    job.calculate();
    QVERIFY_ANSWERED(job.f.world.dialogs());
    for (int slot = 0; slot < 4; ++slot) {
        // One row means captions only. Heating does not depend on the cooling design temperature,
        // so its grids and costs must still be there.
        QCOMPARE(job.f.c().vsfdata(CoolingGrid[slot])->rows(), 1);
        QVERIFY(job.f.c().vsfdata(HeatingGrid[slot])->rows() > 1);
        QCOMPARE(job.f.s().records.field(49, slot),
                 numbers::plainText(expected[slot].costs.cooling));
        QVERIFY(numbers::asNumber(job.f.s().records.field(48, slot)) > 0);
    }
}

// The first case empties two boxes because either rating would be enough for the calculation to go
// on; the second needs only one emptied.
void TestCalculate::refusalLeavesZeroAndEmptyGrids_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("emptied");
    QTest::addColumn<QString>("message");
    QTest::newRow("no SEER or EER")
        << 1 << QList<int>{25, 2} << QStringLiteral("Please enter a SEER or EER Rating!");
    QTest::newRow("no kW at 17 F")
        << 3 << QList<int>{43} << QStringLiteral("Capacity, KW or COP must be > 0.");
}

void TestCalculate::refusalLeavesZeroAndEmptyGrids() {
    QFETCH(int, slot);
    QFETCH(QList<int>, emptied);
    QFETCH(QString, message);
    FourSystemWindow job;
    QVERIFY(job.enter());
    auto& c = job.f.c();
    // Taken while the inputs are complete, so it still holds the right figures for the other three
    // systems after the boxes are cleared.
    const auto first = job.oracle();
    job.script(job.messagesOf(first));
    // A full calculation comes first so that there are costs and rows for the refusal to clear; on
    // a fresh window, zeros and empty grids would prove little.
    job.calculate();
    QVERIFY(c.vsfdata(HeatingGrid[slot])->rows() > 1);

    // The rating boxes belong to whichever system is in the editor, so the slot is chosen before
    // they are cleared.
    c.optsys(slot)->setValue(true);
    for (int box : emptied)
        c.fpdseer(box)->clear();
    // The second run's messages are not scripted, so they must not fail the test on arrival; their
    // texts are counted afterwards.
    job.f.world.dialogs().setFailTest(false);
    job.calculate();
    QCOMPARE(job.f.world.dialogs().messageTexts().count(message), 1);
    for (int field = 48; field <= 55; ++field)
        QCOMPARE(job.f.s().records.field(field, slot), QStringLiteral("0"));
    QCOMPARE(c.vsfdata(CoolingGrid[slot])->rows(), 1);
    QCOMPARE(c.vsfdata(HeatingGrid[slot])->rows(), 1);
    QCOMPARE(job.f.s().runHours(SystemSlot(slot)).heatPump, 0.0);
    // The other systems are still calculated.
    for (int other = 0; other < 4; ++other)
        if (other != slot) {
            QCOMPARE(job.f.s().records.field(48, other),
                     numbers::plainText(first[other].costs.heating));
            QVERIFY(c.vsfdata(HeatingGrid[other])->rows() > 1);
        }
    QVERIFY(c.optsys(slot)->value());
}

void TestCalculate::furnaceOutputZeroNamesTheCause() {
    FourSystemWindow job;
    QVERIFY(job.enter());
    auto& c = job.f.c();
    auto& s = job.f.s();
    c.optsys(SystemOption::SystemII)->setValue(true);
    c.fpdseer(SeerBox::FirstStage)->setText(QStringLiteral("0"));
    c.fpdseer(SeerBox::SecondStage)->setText(QStringLiteral("0"));
    // Moves the editor away from System II, so that finding it there at the end shows that the
    // command brought up the system at fault.
    c.optsys(SystemOption::Existing)->setValue(true);
    // System III's costs as an earlier calculation left them.
    for (int field = 48; field <= 55; ++field)
        s.records.setField(field, 3, QStringLiteral("7"));
    // Only the window got the zero stages, not the job's inputs, so this serves for System I,
    // whose entries did not change.
    const auto expected = job.oracle();
    job.f.world.dialogs().setFailTest(false);
    job.calculate();

    const QStringList shown = job.f.world.dialogs().messageTexts();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last(), QStringLiteral("BTU Output of Furnace must be greater than 0"));
    QCOMPARE(shown.count(shown.last()), 1);
    QVERIFY(c.optsys(SystemOption::SystemII)->value());
    QCOMPARE(c.Frame1->caption(), QStringLiteral("System II"));
    QCOMPARE(s.records.field(48, 1), numbers::plainText(expected[1].costs.heating));
    for (int field = 48; field <= 55; ++field)
        QCOMPARE(s.records.field(field, 3), QStringLiteral("7"));
    QCOMPARE(c.vsfdata(HeatingGrid[3])->rows(), 1);
}

void TestCalculate::fanTypeRequired() {
    FourSystemWindow job;
    QVERIFY(job.enter());
    auto& c = job.f.c();
    c.cmbfuel(FuelCombo::ContinuousEcmWatts)->setText(QString());
    c.cmbfuel(FuelCombo::ContinuousConventionalWatts)->setText(QString());
    // A full copy of the records, made after the combos are emptied, so that a write to any field
    // by the refused command would show.
    const SystemRecordTable before = job.f.s().records;
    job.f.world.dialogs().expectMessage(QStringLiteral("Please select Indoor Fan Type"));
    job.calculate();
    QVERIFY_ANSWERED(job.f.world.dialogs());
    QVERIFY(job.f.s().records == before);
    for (int slot = 0; slot < 4; ++slot)
        QCOMPARE(c.vsfdata(HeatingGrid[slot])->rows(), 1);
    QVERIFY(c.optsys(SystemOption::SystemIII)->value());
}

// The heat pump flag picks the electric rate, 0.2 or 0.1, whatever the fuel is. For electric heat
// that rate is also the price, while LP gas keeps its own 2.2 and still gets an electric rate of
// 0.2.
void TestCalculate::fuelRateFill_data() {
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<bool>("heatPumpRate");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("btu");
    QTest::addColumn<double>("rate");
    QTest::newRow("electric, HP rate") << "Electric" << true << 0.2 << 3413.0 << 0.2;
    QTest::newRow("electric, winter rate") << "Electric" << false << 0.1 << 3413.0 << 0.1;
    QTest::newRow("gas") << "Nat. Gas" << false << 1.1 << 100000.0 << 0.1;
    QTest::newRow("LP") << "LP Gas" << true << 2.2 << 91500.0 << 0.2;
    QTest::newRow("oil") << "Fuel Oil" << false << 3.3 << 140000.0 << 0.1;
    QTest::newRow("none keeps price and BTU") << "None" << true << 7.0 << 8.0 << 0.2;
    QTest::newRow("empty keeps price and BTU") << "" << false << 7.0 << 8.0 << 0.1;
}

void TestCalculate::fuelRateFill() {
    QFETCH(QString, fuel);
    QFETCH(bool, heatPumpRate);
    CalculateFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // Each box gets a different value, so a price read from the wrong box cannot pass: 11 and 16
    // are the two electric rates, then gas, LP and oil.
    const std::pair<int, double> prices[] = {{11, 0.2}, {16, 0.1}, {1, 1.1}, {2, 2.2}, {3, 3.3}};
    for (const auto& [box, value] : prices)
        c.fpccost(box)->setValue(value);
    const std::pair<int, double> btus[] = {{4, 3413}, {5, 100000}, {6, 91500}, {7, 140000}};
    for (const auto& [box, value] : btus)
        c.fpdopt(box)->setValue(value);
    c.chkHPKW->setValue(heatPumpRate ? 1 : 0);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(fuel);
    // Markers left from before: with no fuel, 7 and 8 must survive, but the 9 is replaced in each
    // row because the electric rate is always filled.
    f.s().fuelRates(SystemSlot::SystemII) = {7, 8, 9};
    f.command().fillFuelRates(SystemSlot::SystemII);
    QFETCH(double, price);
    QFETCH(double, btu);
    QFETCH(double, rate);
    QCOMPARE(f.s().fuelRates(SystemSlot::SystemII).price, price);
    QCOMPARE(f.s().fuelRates(SystemSlot::SystemII).btuPerUnit, btu);
    QCOMPARE(f.s().fuelRates(SystemSlot::SystemII).electricRate, rate);
}

namespace {
Row recordOf(const RecordFields& fields) {
    // Every field of the furnace and outdoor tables that the blower data reads, null unless
    // given.
    QStringList all = {"fan", "htgcfm", "clgcfm", "clgcont", "indoorfanwatts"};
    for (const char* size : {"15", "20", "25", "30", "35", "40", "50"})
        all << QString::fromLatin1(size) + "cfm" << QString::fromLatin1(size) + "cont";
    auto names = std::make_shared<QStringList>(all);
    QVector<QVariant> values(all.size());
    // A field given as {} ends up null just like one left out; the rows write it to make the gap
    // plain.
    for (const auto& [name, value] : fields)
        if (!value.isNull())
            values[all.indexOf(name)] = value;
    return Row(names, values);
}

// The blower combos in the form of expected: "index=text[items]", or "index=text" where only
// the text counts.
QString combos(const MainWindowControls& c, const QString& expected) {
    QStringList parts;
    // The result takes its indices and its form from the expected text, so the two strings can be
    // compared whole and a failure shows all the listed combos together. A space separates
    // entries, so texts and items must not contain one.
    for (const QString& part : expected.split(u' ')) {
        const int index = part.section(u'=', 0, 0).toInt();
        QString actual = QStringLiteral("%1=%2").arg(index).arg(c.cmbfuel(index)->text());
        if (part.contains(u'['))
            actual += u'[' + c.cmbfuel(index)->items().join(u',') + u']';
        parts << actual;
    }
    return parts.join(u' ');
}
} // namespace

void TestCalculate::blowerData_data() {
    QTest::addColumn<QString>("step"); // "F" Fandata, "A" ARIFandata, "AF" both in turn
    QTest::addColumn<int>("ariWatts");
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<RecordFields>("record");
    QTest::addColumn<QString>("expected");
    using Fields = QList<std::pair<QString, QString>>;
    // The number in a field name is tons times ten. With 15cfm null the choices start at 2 tons,
    // which gives 800 and 400 CFM, and 3 tons gives 1200 and 600. The 410 stored under 20cfm shows
    // up in combos 21 and 3, and the 150 under 20cont in 22.
    const Fields variable = {{"fan", "v"},      {"15cfm", {}},     {"15cont", {}},
                             {"20cfm", "410"},  {"20cont", "150"}, {"30cfm", "600"},
                             {"30cont", "200"}, {"htgcfm", "500"}, {"indoorfanwatts", "380"}};
    // No size has a value, so the combos end up empty, and even the htgcfm of 500 is not taken
    // over.
    const Fields none = {{"fan", "v"}, {"15cfm", {}}, {"htgcfm", "500"}};
    const Fields multi = {{"fan", "m"},
                          {"clgcfm", "700"},
                          {"htgcfm", "450"},
                          {"clgcont", "300"},
                          {"indoorfanwatts", "390"}};
    QTest::newRow("variable speed, sizes from 2 tons")
        << "F" << 0 << "Nat. Gas" << variable
        << "18=800[800,1200] 2=800[800,1200] 21=410[410,600] 3=410[410,600] 22=150[150,200] "
           "17=400[400,600] 20=500[] 19=[] 24=[] 25=[] 23=[]";
    QTest::newRow("variable speed, no size offered")
        << "F" << 0 << "Nat. Gas" << none
        << "18=[] 2=[] 21=[] 3=[] 22=[] 17=[] 20=[] 19=[] 24=[] 25=[] 23=[]";
    QTest::newRow("multi-speed")
        << "F" << 0 << "Nat. Gas" << multi
        << "18=[] 2=[] 21=[] 3=[] 22=[] 17=[] 20=[] 19=[] 24=700[] 25=450[] 23=300[] 1=450[]";
    // The furnace pick comes second and still fills 22, 17 and 20, but 21 keeps the 380 from the
    // first step, and 18, 2 and 3 stay empty.
    QTest::newRow("ARI watts kept by a later furnace pick")
        << "AF" << 1 << "Nat. Gas" << variable
        << "18=[] 2=[] 21=380[] 3=[] 22=150[150,200] 17=400[400,600] 20=500[]";
    // With the box unticked the step must change nothing, so these are the starting texts that the
    // test puts in.
    QTest::newRow("ARI watts not used")
        << "A" << 0 << "None" << multi << "24=900 25=600 23=900 22=150 0=1/2";
    // The 390 watts go to 24, the other blower texts listed are emptied, and the horsepower in
    // combo 0 is left alone.
    QTest::newRow("ARI watts without furnace")
        << "A" << 1 << "None" << multi << "24=390[] 21=[] 25=[] 23=[] 22=[] 20=[] 1=[] 0=1/2";
}

void TestCalculate::blowerData() {
    QFETCH(QString, step);
    QFETCH(int, ariWatts);
    QFETCH(QString, fuel);
    QFETCH(RecordFields, record);
    QFETCH(QString, expected);
    CalculateFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // The window's first texts, as the design gives them.
    const std::pair<int, const char*> texts[] = {{20, "300"}, {21, "600"}, {22, "150"},
                                                 {25, "600"}, {24, "900"}, {23, "900"}};
    // Starting from filled combos makes clearing visible; in empty ones, a step that forgot to
    // clear would go unnoticed.
    for (const auto& [index, text] : texts)
        c.cmbfuel(index)->setText(QString::fromLatin1(text));
    c.cmbfuel(FuelCombo::HeatPumpHp)->setText(QStringLiteral("1/2"));
    c.chkari(0)->setValue(ariWatts);
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(fuel);
    BlowerData blowers(c);
    const Row row = recordOf(record);
    // For "AF" the order matters: Fandata() has to find the ticked box and the watts that
    // ARIFandata() left behind.
    if (step.contains(u'A'))
        blowers.ARIFandata(row);
    if (step.contains(u'F'))
        blowers.Fandata(row);

    const QString actual = combos(c, expected);
    QCOMPARE(actual, expected);
}

// QTEST_MAIN supplies main() with an application object, which the windows built by these tests
// need.
QTEST_MAIN(TestCalculate)
#include "tst_calculate.moc"

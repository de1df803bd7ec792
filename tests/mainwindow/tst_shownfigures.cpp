// What the main window shows after "Calculate" belongs to the system shown and to the inputs
// entered.
#include "CalculateFixture.h"
#include "core/Error.h"
#include "fixtures/FourSystemJob.h"
#include "form/AriCheck.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/FanCheck.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/RoiBox.h"
#include "form/StartTemperatures.h"
#include "form/SystemOption.h"
#include "form/SystemRecordField.h"
#include "form/SystemRecordLayout.h"

#include <QComboBox>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

using namespace corvalith;

namespace {

// Record fields are addressed by number. Field 66 holds the slot's motor code, which the tests set
// to "v" or "m".
constexpr int MotorField = 66;
// Where a "v" slot keeps its continuous-cycle cost; other slots use the field below. Both lie
// within fields 48 to 55, so ResultsOnScreen collects them among the cost fields too.
constexpr int EcmContinuousField = 52;
constexpr int ConventionalContinuousField = 55;

// The user's pick of the city shown: the station's design temperatures replace the typed ones.
void pickShownCity(MainWindowControls& c) {
    // Emitting activated by hand repeats a pick of the entry already chosen. Setting the combo's
    // current index to the same value would emit no change signal, so nothing would run.
    QComboBox* cities = c.cmbbindata(0)->widget();
    emit cities->activated(cities->currentIndex());
}

// The four-system job, each slot with its own blower motor, calculated.
struct CalculatedJob {
    // The fixture has to stay declared before the job: members are initialised in declaration
    // order, and the job is built from the fixture's controls, state and dialogs.
    CalculateFixture f;
    FourSystemJob job{f.c(), f.s(), f.world.dialogs()};

    // stationDesign: on the station's design temperatures rather than typed ones.
    bool calculate(const QStringList& motors, bool stationDesign = false) {
        // A failed load returns false before anything is entered, so the caller's QVERIFY reports
        // it.
        if (!f.load())
            return false;
        // The entering comes before the city pick, since the pick has to overwrite the typed
        // design temperatures and not the other way round.
        job.enter();
        if (stationDesign) {
            pickShownCity(f.c());
            // The pick changed only the form, so the texts it left in the two design boxes are
            // copied into the inputs of all four systems. Otherwise the job's own inputs would
            // still hold the typed temperatures.
            for (engine::SystemInputs& in : job.inputs) {
                in.heatingDesignBox = f.c().fpdopt(OptBox::HeatingDesign)->text();
                in.coolingDesignBox = f.c().fpdopt(OptBox::CoolingDesign)->text();
            }
        }
        // Both motors run the fan all year round, so each has a continuous-cycle cost.
        for (int column = 0; column < 4; ++column) {
            // The wattage boxes edit the system shown, so its option is set before they are
            // filled. With the two lines swapped, the watts would go to the system shown before.
            f.c().optsys(column)->setValue(true);
            f.c().cmbfuel(FuelCombo::ContinuousEcmWatts)->setText(QStringLiteral("350"));
            f.c().cmbfuel(FuelCombo::ContinuousConventionalWatts)->setText(QStringLiteral("500"));
            // The same two wattages go into the job's inputs, which have to agree with what was
            // entered on the form.
            job.inputs[column].highEfficiency.continuous = QStringLiteral("350");
            job.inputs[column].conventional.continuous = QStringLiteral("500");
            // The motor code goes straight into the record, not through a control; motors is
            // indexed by slot and so needs four entries.
            f.s().records.setField(MotorField, column, motors[column]);
        }
        job.calculate();
        return f.world.dialogs().allAnswered();
    }
};

// Every result "Calculate" shows: present after it, all gone once an input changed.
struct ResultsOnScreen {
    // Slot after slot, eight texts each: the field sits at column * 8 + field - 48, so field 52 of
    // column 2 is entry 2 * 8 + 4 = 20 of 32. The fixed order lets two snapshots be compared entry
    // by entry.
    QStringList costFields; // fields 48 to 55 of the four records
    QStringList costBoxes;  // the shown system's annual and motor cost boxes, the totals
    int gridRows = 0;       // the data rows of the eight bin grids
    QString runHours;       // the shown system's heat-pump, furnace, cooling and fan hours
    int chartRows = 0;
    QStringList balanceFields; // the thermal and economic balance points of the four records
    QStringList balanceBoxes;  // and of the shown system

    // Takes a snapshot of texts and row counts, so one taken before a change can be compared with
    // one taken after it, though both read the same controls.
    static ResultsOnScreen of(MainWindowControls& c, const MainWindowState& s) {
        ResultsOnScreen r;
        for (int column = 0; column < 4; ++column)
            for (int field = 48; field <= 55; ++field)
                r.costFields << s.records.field(field, column);
        for (int box : {15, 17, 21, 22, 23, 24, 25, 26})
            r.costBoxes << c.fpccost(box)->text();
        for (int column = 0; column < 4; ++column)
            r.costBoxes << c.fpcsys(column)->text();
        // One row of each grid is its heading and doesn't count: a grid of 21 rows adds 20, and
        // one with only the heading adds 0.
        for (int grid = 2; grid <= 9; ++grid)
            r.gridRows += c.vsfdata(grid)->rows() - 1;
        // The four texts are joined without separators, because the checks ask only whether the
        // whole is empty, and it is empty only when all four boxes are.
        for (int box : {12, 3, 2, 8})
            r.runHours += c.fpdopt(box)->text();
        // Sums the rows of all charts in the array, chart 2 of the comparisons among them, so a
        // zero sum means the comparisons' chart was emptied as well.
        for (int chart : c.MSChart1.indexes())
            r.chartRows += c.MSChart1(chart)->rowCount();
        // The thermal point is taken first. allShown() relies on this order when it reads the
        // first of balanceBoxes as the shown system's thermal balance point.
        for (const BoxField& point :
             {SystemRecordLayout::ThermalBalanceBox, SystemRecordLayout::EconomicBalanceBox}) {
            for (int column = 0; column < 4; ++column)
                r.balanceFields << s.records.field(point.field, column);
            r.balanceBoxes << c.fpdseer(point.box)->text();
        }
        return r;
    }
    // Not the opposite of allShown(): a half-emptied screen is true here and false there. To prove
    // that everything went, test !anyShown(); !allShown() would accept a single missing figure.
    bool anyShown() const {
        // An empty list counts as not filled, as any_of over no elements is false.
        const auto filled = [](const QStringList& texts) {
            return std::any_of(texts.begin(), texts.end(),
                               [](const QString& t) { return !t.isEmpty(); });
        };
        return filled(costFields) || filled(costBoxes) || gridRows > 0 || !runHours.isEmpty() ||
               chartRows > 0 || filled(balanceFields) || filled(balanceBoxes);
    }
    // Every kind of result there, a balance point for the heat pumps shown and kept.
    bool allShown() const {
        // All 32 cost fields must be filled, while one row, one chart row or one hours text is
        // enough for the other kinds. Of the eight balance fields two suffice, since not all slots
        // need have a balance point. The cost boxes are not asked for here.
        return std::none_of(costFields.begin(), costFields.end(),
                            [](const QString& t) { return t.isEmpty(); }) &&
               gridRows > 0 && !runHours.isEmpty() && chartRows > 0 &&
               !balanceBoxes.first().isEmpty() &&
               std::count_if(balanceFields.begin(), balanceFields.end(),
                             [](const QString& t) { return !t.isEmpty(); }) >= 2;
    }
};

// One row of resultsFollowTheInputs: what is done to the form after "Calculate", and whether the
// results must survive it.
struct Change {
    const char* name;
    std::function<void(MainWindowControls&)> make;
    // True: nothing that anyShown() looks at may remain. False: the cost fields, grid rows and
    // balance fields must be the same as before the change.
    bool clears;
    // Needed by rows that pick the city again and expect the results to stay: the pick then writes
    // the temperatures already there. Over typed ones the same pick is a real change and clears.
    bool stationDesign = false; // calculated on the station's design temperatures
};

// Built on the first call and kept, so the index a data row carries finds the same entry when the
// test looks it up.
const std::vector<Change>& changes() {
    static const std::vector<Change> list{
        {"the station",
         [](MainWindowControls& c) {
             // Entry 0 gives way to 1 and any other entry to 0, so the index really changes. The
             // list needs at least two cities.
             ComboBox* cities = c.cmbbindata(0);
             cities->setListIndex(cities->listIndex() == 0 ? 1 : 0);
         },
         true},
        {"the heat loss",
         [](MainWindowControls& c) { c.fpdopt(OptBox::HeatLoss)->setValue(52000); }, true},
        {"no heat loss", [](MainWindowControls& c) { c.fpdopt(OptBox::HeatLoss)->setValue(0); },
         true},
        {"the heat gain Cfactor",
         [](MainWindowControls& c) { c.fpdopt(OptBox::HeatGainCfactor)->setValue(0.9); }, true},
        {"the winter rate",
         [](MainWindowControls& c) { c.fpccost(CostBox::WinterElectric)->setValue(0.2); }, true},
        {"the gas price",
         [](MainWindowControls& c) { c.fpccost(CostBox::NaturalGas)->setValue(1.5); }, true},
        {"the heating design temperature",
         [](MainWindowControls& c) {
             // Relative to the typed value, so the box changes whatever the job entered there.
             c.fpdopt(OptBox::HeatingDesign)
                 ->setValue(c.fpdopt(OptBox::HeatingDesign)->value() + 5);
         },
         true},
        {"the start of heating",
         [](MainWindowControls& c) { c.fpdopt(OptBox::StartHeating)->setValue(60); }, true},
        {"the liquid unit", [](MainWindowControls& c) { c.optLiquid(1)->setValue(true); }, true},
        // Changes that end where the calculation found the input.
        {"the same station picked again", pickShownCity, false, true},
        // The calculation reads the start temperatures as whole degrees.
        {"a start of heating that rounds to the same whole degree",
         [](MainWindowControls& c) {
             NumberBox* start = c.fpdopt(StartTemperatures::Heating);
             // The whole degree as the calculation reads it, taken before the box is touched, to
             // compare with afterwards.
             const qint16 degrees = StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
             // A start of 60 becomes 60.3 and still reads as 60. A start of 60.4 would become 60.7
             // and read as 61, which the comparison below reports as a row that no longer tests
             // what its name says.
             start->setValue(start->value() + 0.3);
             QCOMPARE(StartTemperatures::fahrenheit(c, StartTemperatures::Heating), degrees);
         },
         false},
        {"the temperature unit", [](MainWindowControls& c) { c.optTemp(1)->setValue(true); }, false,
         true},
        // The switch picks the city again, which writes the station's design temperatures.
        {"the temperature unit over typed design temperatures",
         [](MainWindowControls& c) { c.optTemp(1)->setValue(true); }, true},
        {"another system shown",
         [](MainWindowControls& c) { c.optsys(SystemOption::SystemIII)->setValue(true); }, false},
        // Read only when a unit is picked, never by the calculation.
        {"the ARI fan watts tick",
         [](MainWindowControls& c) {
             // Flipped from its present state, so the row makes a change whether the box starts
             // ticked or not.
             CheckBox* tick = c.chkari(AriCheck::ContinuousFanWatts);
             tick->setValue(tick->value() ? 0 : 1);
         },
         false},
    };
    return list;
}

// An input of a system's record, changed through the editor while that system is shown:
// "same" writes it back as it is, "other" gives it another value.
struct RecordInput {
    // Forms the data row's name together with the system's caption. The two functions get the
    // controls as an argument because the list is also built in the data function, where no form
    // exists yet.
    QString name;
    std::function<void(MainWindowControls&)> same;
    std::function<void(MainWindowControls&)> other;
};

// Every field of a system record the calculation reads, with the control that holds it.
QList<RecordInput> recordInputs() {
    using L = SystemRecordLayout;
    // A new list on each call, but in a fixed order, so the index stored in a data row still
    // points to the same input in the test.
    QList<RecordInput> list;
    // Adds one number box. The inner functions copy b, because they run long after the loop
    // variable it refers to is gone.
    const auto box = [&](const BoxField& b) {
        list.append(
            {QStringLiteral("fpdseer(%1) field %2").arg(b.box).arg(b.field),
             [b](MainWindowControls& c) { c.fpdseer(b.box)->setText(c.fpdseer(b.box)->text()); },
             [b](MainWindowControls& c) {
                 NumberBox* box = c.fpdseer(b.box);
                 // The + 1 makes a zero change too: 0 becomes 1 and 10 becomes 12. Scaling alone
                 // would leave 0 as it was, and the row would wait for a clearing that nothing
                 // caused.
                 box->setValue(box->isEmpty() ? 1 : box->value() * 1.1 + 1);
             }});
    };
    for (const BoxField& b : {L::SecondStageBox, L::ThermalBalanceBox, L::EconomicBalanceBox,
                              L::EerBox, L::CapacityBox})
        box(b);
    for (const BoxField& b : L::FurnaceBoxes)
        if (b.field != SystemRecordField::kw1)
            box(b);
    for (const BoxField& b : L::StageBoxes)
        box(b);
    for (const BoxField& b : L::CopBoxes)
        box(b);
    // Adds one combo box. index names the control; field serves only the row's name.
    const auto combo = [&](int index, int field, QString other) {
        list.append({QStringLiteral("cmbfuel(%1) field %2").arg(index).arg(field),
                     [index](MainWindowControls& c) {
                         c.cmbfuel(index)->setText(c.cmbfuel(index)->text());
                     },
                     [index, other](MainWindowControls& c) {
                         ComboBox* combo = c.cmbfuel(index);
                         // With three entries, the last one shown and the other text missing, (2 +
                         // 1) % 3 picks entry 0. The list needs two entries for this to be a
                         // change. A combo without entries takes the other text directly, or
                         // "None" if it already shows that text.
                         const QStringList items = combo->items();
                         // A list that lacks the other text gives its next entry.
                         if (!items.isEmpty() && !items.contains(other))
                             combo->setListIndex((combo->listIndex() + 1) % int(items.size()));
                         else
                             combo->setText(combo->text() == other ? QStringLiteral("None")
                                                                   : other);
                     }});
    };
    combo(FuelCombo::OutdoorType, SystemRecordField::typeac, engine::names::AirConditioner);
    combo(FuelCombo::HeatPumpMode, SystemRecordField::hpMode, engine::names::DownToTbp);
    combo(FuelCombo::IndoorFuel, SystemRecordField::fueltype, engine::names::LpGas);
    // These combos have the same number as their record field, hence watts twice. 777 differs from
    // the 350 and 500 that calculate() enters for the continuous cycle, so those rows make a real
    // change.
    for (int watts : {FuelCombo::FurnaceEcmWatts, FuelCombo::CoolingEcmWatts,
                      FuelCombo::ContinuousEcmWatts, FuelCombo::HeatPumpEcmWatts,
                      FuelCombo::FurnaceConventionalWatts, FuelCombo::CoolingConventionalWatts,
                      FuelCombo::ContinuousConventionalWatts, FuelCombo::HeatPumpConventionalWatts})
        combo(watts, watts, QStringLiteral("777"));
    // An option has no text to write back, so its "same" does nothing, and only the change is put
    // to the test.
    for (int option = L::FirstSource; option < L::FirstSource + L::SourceCount; ++option)
        list.append(
            {QStringLiteral("optunit(%1)").arg(option), [](MainWindowControls&) {},
             [option](MainWindowControls& c) {
                 // The other option of its group.
                 static const std::pair<int, int> others[] = {{8, 12},  {9, 8},   {12, 8},
                                                              {10, 11}, {11, 13}, {13, 11}};
                 // The pairs keep to two groups, 8, 9, 12 and 10, 11, 13. An option already on is
                 // replaced by its partner, otherwise it is switched on itself: the row for 9 sets
                 // 8 if 9 is on, else 9. An option without a pair would change nothing, and its
                 // row would fail.
                 for (const auto& [from, to] : others)
                     if (from == option)
                         c.optunit(c.optunit(option)->value() ? to : option)->setValue(true);
             }});
    list.append({QStringLiteral("chkHPKW field 69"),
                 [](MainWindowControls& c) { c.chkHPKW->setValue(c.chkHPKW->value()); },
                 [](MainWindowControls& c) { c.chkHPKW->setValue(c.chkHPKW->value() ? 0 : 1); }});
    list.append({QStringLiteral("cmbManual field 68"),
                 [](MainWindowControls& c) { c.cmbManual->setListIndex(c.cmbManual->listIndex()); },
                 [](MainWindowControls& c) {
                     // Entry 2 gives way to 3 and any other to 2, so the list must have at least
                     // four entries.
                     c.cmbManual->setListIndex(c.cmbManual->listIndex() == 2 ? 3 : 2);
                 }});
    list.append({QStringLiteral("fpbMod field 79"),
                 [](MainWindowControls& c) { c.fpbMod->setValue(c.fpbMod->value()); },
                 [](MainWindowControls& c) { c.fpbMod->setValue(c.fpbMod->value() ? 0 : 1); }});
    return list;
}

// An input of the job, or of what the comparisons read: "same" writes it back as it is,
// "other" changes it alone.
struct JobInput {
    // Like RecordInput, but the functions also get the window's state, since the stage tables can
    // be changed only there.
    QString name;
    std::function<void(MainWindowControls&, MainWindowState&)> same;
    std::function<void(MainWindowControls&, MainWindowState&)> other;
};

// The control is looked up through the function each time it is used, as no form exists when the
// list is built.
JobInput numberBox(const QString& name, std::function<NumberBox*(MainWindowControls&)> of) {
    return {name, [of](MainWindowControls& c, MainWindowState&) { of(c)->setText(of(c)->text()); },
            [of](MainWindowControls& c, MainWindowState&) {
                // One more than the present value: a factor of 0.9 becomes 1.9, and a 0 changes as
                // well.
                NumberBox* box = of(c);
                box->setValue(box->value() + 1);
            }};
}

JobInput checkBox(const QString& name, std::function<CheckBox*(MainWindowControls&)> of) {
    return {
        name, [of](MainWindowControls& c, MainWindowState&) { of(c)->setValue(of(c)->value()); },
        [of](MainWindowControls& c, MainWindowState&) { of(c)->setValue(of(c)->value() ? 0 : 1); }};
}

// Every input of the job the calculation reads besides the records: the station, the design
// conditions, loads and factors, the prices and BTU contents, the fan flags, and the stage
// tables, which no box shows.
QList<JobInput> jobInputs() {
    // The rows here expect the whole screen to be emptied. An input that only the comparisons read
    // belongs in comparisonInputs(), where the systems' costs must stay.
    QList<JobInput> list;
    for (int box :
         {OptBox::HeatingDesign, OptBox::CoolingDesign, OptBox::StartCooling, OptBox::StartHeating,
          OptBox::HeatLoss, OptBox::HeatGain, OptBox::HeatLossCfactor, OptBox::HeatGainCfactor,
          OptBox::ElectricBtu, OptBox::GasBtu, OptBox::PropaneBtu, OptBox::OilBtu})
        list << numberBox(QStringLiteral("fpdopt(%1)").arg(box),
                          [box](MainWindowControls& c) { return c.fpdopt(box); });
    for (int box : {CostBox::SummerElectric, CostBox::WinterElectric, CostBox::HeatPumpElectric,
                    CostBox::NaturalGas, CostBox::Propane, CostBox::FuelOil})
        list << numberBox(QStringLiteral("fpccost(%1)").arg(box),
                          [box](MainWindowControls& c) { return c.fpccost(box); });
    for (int flag :
         {FanCheck::AriHeatPump, FanCheck::GamaFurnace, FanCheck::MfgFurnace, FanCheck::MfgHeatPump,
          FanCheck::ManualFurnace, FanCheck::ManualHeatPump, FanCheck::AriAirConditioner,
          FanCheck::MfgAirConditioner, FanCheck::ManualAirConditioner})
        list << checkBox(QStringLiteral("chkfan(%1)").arg(flag),
                         [flag](MainWindowControls& c) { return c.chkfan(flag); });
    list.append({QStringLiteral("the station"),
                 [](MainWindowControls& c, MainWindowState&) {
                     // Sets the index it already has, which must not count as a new station.
                     c.cmbbindata(0)->setListIndex(c.cmbbindata(0)->listIndex());
                 },
                 [](MainWindowControls& c, MainWindowState&) {
                     ComboBox* cities = c.cmbbindata(0);
                     cities->setListIndex(cities->listIndex() == 0 ? 1 : 0);
                 }});
    // A table changed where no box shows it: the next change of a control tells, here one
    // that only the comparisons read.
    list.append(
        {QStringLiteral("System II's stage tables"), [](MainWindowControls&, MainWindowState&) {},
         [](MainWindowControls& c, MainWindowState& s) {
             // Written directly into the state, so no control signals the change.
             s.stageTables(SystemSlot::SystemII).highCapacity[engine::StageTable::FirstRow] =
                 QStringLiteral("41.5");
             // On its own, a new income rate leaves the systems' cost fields alone, as
             // everyComparisonInputIsWatched checks. If they are emptied here, it is the changed
             // table that was noticed.
             NumberBox* rate = c.fpdroi(RoiBox::IncomeRate);
             rate->setValue(rate->value() + 1);
         }});
    return list;
}

// What the comparisons read besides the systems' costs: the rates, the figures asked for, and
// the comparison shown's Compare tick, systems and installation costs.
QList<JobInput> comparisonInputs() {
    // Changing one of these must empty the comparisons' figures and leave the systems' cost
    // fields, unlike the inputs of jobInputs().
    QList<JobInput> list;
    for (int box : {RoiBox::IncomeRate, RoiBox::LoanRate})
        list << numberBox(QStringLiteral("fpdroi(%1)").arg(box),
                          [box](MainWindowControls& c) { return c.fpdroi(box); });
    for (int box : {CostBox::InstallationFrom, CostBox::InstallationTo})
        list << numberBox(QStringLiteral("fpccost(%1)").arg(box),
                          [box](MainWindowControls& c) { return c.fpccost(box); });
    for (int check :
         {DataCheck::Roi, DataCheck::Payback, DataCheck::IncomeInterest, DataCheck::LoanInterest,
          DataCheck::RoiCooling, DataCheck::RoiHeating, DataCheck::RoiFan, DataCheck::Compare})
        list << checkBox(QStringLiteral("chkdata(%1)").arg(check),
                         [check](MainWindowControls& c) { return c.chkdata(check); });
    for (int side : {0, 1})
        list.append({QStringLiteral("cmbcpr(%1)").arg(side),
                     [side](MainWindowControls& c, MainWindowState&) {
                         c.cmbcpr(side)->setListIndex(c.cmbcpr(side)->listIndex());
                     },
                     [side](MainWindowControls& c, MainWindowState&) {
                         ComboBox* systems = c.cmbcpr(side);
                         // Two entries on, wrapping round: of four systems, entry 3 gives way to
                         // (3 + 2) % 4 = 1. A list of only two entries would come back to the same
                         // one.
                         systems->setListIndex((systems->listIndex() + 2) % systems->count());
                     }});
    return list;
}

// The comparisons' figures on screen: the savings and ROI boxes, the ROI chart's rows.
QString comparisonFigures(MainWindowControls& c) {
    // Sixteen texts in fixed order: three savings, twelve ROI boxes and the chart's row count. An
    // empty box still adds its separator, so a figure that moved to another box changes the
    // string.
    QStringList texts;
    for (int n = 0; n < 3; ++n)
        texts << c.fpccost(CostBox::Savings + n)->text();
    // The constants name the first box of a run of three, so n steps through box, box + 1 and box
    // + 2.
    for (int box : {RoiBox::Roi, RoiBox::Payback, RoiBox::IncomeInterest, RoiBox::LoanInterest})
        for (int n = 0; n < 3; ++n)
            texts << c.fpdroi(box + n)->text();
    texts << QString::number(c.MSChart1(2)->rowCount());
    return texts.join(QLatin1Char(' '));
}

} // namespace

// Each test function builds its own CalculatedJob, so a row starts from a freshly calculated form
// and nothing a previous row changed carries over.
class ShownFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void fanCostFollowsEverySwitch_data();
    void fanCostFollowsEverySwitch();
    void resultsFollowTheInputs_data();
    void resultsFollowTheInputs();
    void nextCalculateShowsThemAgain();
    void everyRecordInputIsWatched_data();
    void everyRecordInputIsWatched();
    void everyJobInputIsWatched_data();
    void everyJobInputIsWatched();
    void everyComparisonInputIsWatched_data();
    void everyComparisonInputIsWatched();
};

void ShownFiguresTest::fanCostFollowsEverySwitch_data() {
    QTest::addColumn<QStringList>("motors"); // field 66 of Existing to System III
    QTest::addColumn<QList<int>>("order");
    // Existing and System II get "m", the two others "v", so going through the slots in order
    // changes the kind of motor at every step.
    const QStringList alternating{"m", "v", "m", "v"};
    QTest::newRow("forwards") << alternating << QList<int>{0, 1, 2, 3};
    QTest::newRow("backwards") << alternating << QList<int>{3, 2, 1, 0};
    // Also goes between slots with the same motor, 1 to 3 and 0 to 2, where the frame stays as it
    // is but the cost must still follow, and returns to slot 1 at the end.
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
    // The box must show the selected slot's own stored cost, whichever slot was shown before. In
    // "forwards", slot 0 is compared with its field 55 and slot 1 with its field 52.
    for (int slot : order) {
        c.optsys(slot)->setValue(true);
        const bool efficient = motors[slot] == QLatin1String("v");
        const QString stored =
            records.field(efficient ? EcmContinuousField : ConventionalContinuousField, slot);
        // Without this, an empty field and an empty box would match, and the test would pass with
        // no cost shown.
        QVERIFY2(numbers::asNumber(stored) > 0, qPrintable(stored));
        QCOMPARE(c.fpccost(CostBox::ContinuousFan)->text(), stored);
        // Frame10 is on view only for a "v" motor: in "forwards" it is hidden at slot 0 and shown
        // at slot 1.
        QCOMPARE(c.Frame10->isHidden(), !efficient);
    }
}

void ShownFiguresTest::resultsFollowTheInputs_data() {
    // The column carries only the index into changes(); the functions themselves are fetched from
    // the list by the test.
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(changes().size()); ++i)
        QTest::newRow(changes()[i].name) << i;
}

void ShownFiguresTest::resultsFollowTheInputs() {
    QFETCH(int, change);
    CalculatedJob calculated;
    QVERIFY(calculated.calculate({"m", "v", "m", "v"}, changes()[change].stationDesign));
    auto& c = calculated.f.c();
    auto& s = calculated.f.s();
    const ResultsOnScreen before = ResultsOnScreen::of(c, s);
    // The results must be complete before the change, or finding them gone afterwards would prove
    // nothing.
    QVERIFY(before.allShown());

    changes()[change].make(c);
    // A QCOMPARE that fails inside a change returns only from that function, so the failure has to
    // be picked up here to end the test.
    if (QTest::currentTestFailed())
        return;
    const ResultsOnScreen after = ResultsOnScreen::of(c, s);
    if (changes()[change].clears) {
        QVERIFY2(!after.anyShown(),
                 qPrintable(after.costFields.join(' ') + " | " + after.costBoxes.join(' ') + " | " +
                            after.runHours + " | " + after.balanceFields.join(' ') + " | " +
                            after.balanceBoxes.join(' ')));
        // The command epilogue stores the empty boxes: every total it works out is 0.
        c.vbtopt(OptButton::CloseMotorDefaults)->click();
        const ResultsOnScreen stored = ResultsOnScreen::of(c, s);
        // The cost fields must still be empty after the command. A total of 0 written into a
        // record would make them differ.
        QCOMPARE(stored.costFields, after.costFields);
        QCOMPARE(stored.gridRows, 0);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(c.fpcsys(column)->value(), 0.0);
    } else {
        // The boxes of the shown system are left out of this comparison, since one of the rows
        // switches to another system. The records and grids must not depend on which one is shown.
        QCOMPARE(after.costFields, before.costFields);
        QCOMPARE(after.gridRows, before.gridRows);
        QCOMPARE(after.balanceFields, before.balanceFields);
    }
}

void ShownFiguresTest::nextCalculateShowsThemAgain() {
    CalculatedJob calculated;
    QVERIFY(calculated.calculate({"m", "v", "m", "v"}));
    auto& c = calculated.f.c();
    auto& s = calculated.f.s();
    // A cleared form must be able to calculate again: empty the results, calculate with the new
    // heat loss, then empty them once more.
    c.fpdopt(OptBox::HeatLoss)->setValue(52000);
    QVERIFY(!ResultsOnScreen::of(c, s).anyShown());
    // The job's inputs have to follow the changed box by hand. The corrected loss is the product
    // with the form's factor: a factor of 0.9 would give 46800.
    for (auto& in : calculated.job.inputs) {
        in.designHeatLoss = 52000;
        in.correctedHeatLoss = 52000 * c.fpdopt(OptBox::HeatLossCfactor)->value();
    }
    // Only the calculation is repeated. Entering the job again would put the first heat loss back.
    calculated.job.calculate();
    QVERIFY_ANSWERED(calculated.f.world.dialogs());
    QVERIFY(ResultsOnScreen::of(c, s).allShown());
    // A later change empties them again.
    c.fpccost(CostBox::SummerElectric)->setValue(0.3);
    QVERIFY(!ResultsOnScreen::of(c, s).anyShown());
}

void ShownFiguresTest::everyRecordInputIsWatched_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("column");
    const QList<RecordInput> inputs = recordInputs();
    // The inputs are tried on two slots, both calculated with a "v" motor, which gives two rows
    // for each entry of recordInputs().
    for (int column : {1, 3})
        for (int i = 0; i < int(inputs.size()); ++i)
            QTest::newRow(
                qPrintable(SystemRecordLayout::caption(column) + QLatin1Char(' ') + inputs[i].name))
                << i << column;
}

// Written back as it is, an input keeps the figures; changed alone, it empties them.
void ShownFiguresTest::everyRecordInputIsWatched() {
    QFETCH(int, input);
    QFETCH(int, column);
    CalculatedJob calculated;
    QVERIFY(calculated.calculate({"m", "v", "m", "v"}));
    auto& c = calculated.f.c();
    auto& s = calculated.f.s();
    // The editor changes the record of the system shown, so the slot is selected first. The check
    // after "same" therefore also fails if the switch itself emptied the results.
    c.optsys(column)->setValue(true);
    const RecordInput in = recordInputs()[input];
    // An Error thrown by a control's handler is turned into a failure that tells which of the two
    // steps raised it and why.
    try {
        in.same(c);
    } catch (const Error& e) {
        QFAIL(qPrintable(QStringLiteral("same: ") + e.description()));
    }
    QVERIFY2(ResultsOnScreen::of(c, s).allShown(), "emptied by a value written back as it was");
    try {
        in.other(c);
    } catch (const Error& e) {
        QFAIL(qPrintable(QStringLiteral("other: ") + e.description()));
    }
    // The editor's heating cost box may show the "0" a new fuel's handler writes.
    const ResultsOnScreen after = ResultsOnScreen::of(c, s);
    // Checks the kinds of result one by one instead of !anyShown(). Besides the heating cost box,
    // a balance point box that the row itself has just filled would count as a figure still shown.
    QVERIFY2(std::all_of(after.costFields.begin(), after.costFields.end(),
                         [](const QString& t) { return t.isEmpty(); }),
             qPrintable(after.costFields.join(QLatin1Char(' '))));
    QCOMPARE(after.gridRows, 0);
    QCOMPARE(after.runHours, QString());
    QCOMPARE(after.chartRows, 0);
}

void ShownFiguresTest::everyJobInputIsWatched_data() {
    QTest::addColumn<int>("input");
    const QList<JobInput> inputs = jobInputs();
    for (int i = 0; i < int(inputs.size()); ++i)
        QTest::newRow(qPrintable(inputs[i].name)) << i;
}

// Written back as it is, a job input keeps the figures; changed alone, it empties them.
void ShownFiguresTest::everyJobInputIsWatched() {
    QFETCH(int, input);
    CalculatedJob calculated;
    QVERIFY(calculated.calculate({"m", "v", "m", "v"}));
    auto& c = calculated.f.c();
    auto& s = calculated.f.s();
    // The list is built anew here; the index fits because jobInputs() adds its entries in a fixed
    // order.
    const JobInput in = jobInputs()[input];
    in.same(c, s);
    QVERIFY2(ResultsOnScreen::of(c, s).allShown(), "emptied by a value written back as it was");
    in.other(c, s);
    // Stricter than the record test: here the cost boxes and balance points must be gone too.
    QVERIFY2(!ResultsOnScreen::of(c, s).anyShown(), "kept after the input changed");
}

void ShownFiguresTest::everyComparisonInputIsWatched_data() {
    QTest::addColumn<int>("input");
    const QList<JobInput> inputs = comparisonInputs();
    for (int i = 0; i < int(inputs.size()); ++i)
        QTest::newRow(qPrintable(inputs[i].name)) << i;
}

// Written back as it is, a comparison input keeps the comparisons' figures; changed alone, it
// empties them and keeps the systems' own.
void ShownFiguresTest::everyComparisonInputIsWatched() {
    QFETCH(int, input);
    CalculatedJob calculated;
    QVERIFY(calculated.calculate({"m", "v", "m", "v"}));
    auto& c = calculated.f.c();
    auto& s = calculated.f.s();
    const QString figures = comparisonFigures(c);
    // The comparison chart must have rows at the start, or its being empty at the end would say
    // nothing.
    QVERIFY2(c.MSChart1(2)->rowCount() > 0, qPrintable(figures));
    const JobInput in = comparisonInputs()[input];
    in.same(c, s);
    QCOMPARE(comparisonFigures(c), figures);
    // Taken after "same" and just before "other", so a difference at the end can come only from
    // the change.
    const ResultsOnScreen systems = ResultsOnScreen::of(c, s);
    in.other(c, s);
    QCOMPARE(c.MSChart1(2)->rowCount(), 0);
    for (int n = 0; n < 3; ++n)
        QCOMPARE(c.fpccost(CostBox::Savings + n)->text(), QString());
    // The systems' costs don't depend on rates or installation costs, so these fields must be the
    // same texts as before.
    QCOMPARE(ResultsOnScreen::of(c, s).costFields, systems.costFields);
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ShownFiguresTest)
#include "tst_shownfigures.moc"

// What "Calculate" asks of the job-wide inputs, and the fuel unit switches that must leave the
// cost as it was.
#include "CalculateFixture.h"
#include "core/Numbers.h"
#include "fixtures/FourSystemJob.h"
#include "fixtures/JobEntry.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/SystemRecordLayout.h"

#include <QtTest>
#include <cmath>

using namespace corvalith;

namespace {

const QString EmptyBox = QStringLiteral(
    "%1 is empty. Please enter it on the General Information tab before calculating.");
const QString ZeroLoad =
    QStringLiteral("%1 is 0: the %2 costs are worked out from the design %3 of the home. Please "
                   "enter it on the General Information tab before calculating.");

// The window comes first: the job takes references into it.
struct JobWindow {
    CalculateFixture f;
};
struct FourSystems : JobWindow, FourSystemJob {
    FourSystems() : FourSystemJob(f.c(), f.s(), f.world.dialogs()) {}
    bool enter() {
        if (!f.load())
            return false;
        FourSystemJob::enter();
        return true;
    }
    QString heatingCost(int column) const {
        return s.records.field(SystemRecordLayout::HeatingCostBox.field, column);
    }
};

long cents(const QString& cost) {
    return std::lround(numbers::converted(cost) * 100);
}

} // namespace

class JobInputsTest : public QObject {
    Q_OBJECT
private slots:
    void missingInputStopsTheCalculation_data();
    void missingInputStopsTheCalculation();
    void onlyWhatTheSystemsUseIsAsked();
    void unitSwitchKeepsTheCost_data();
    void unitSwitchKeepsTheCost();
};

void JobInputsTest::missingInputStopsTheCalculation_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("entered"); // "" empties the box
    QTest::addColumn<QString>("message");
    QTest::newRow("heating design temperature emptied")
        << int(OptBox::HeatingDesign) << "" << EmptyBox.arg("Outdoor Design Temperature (Heating)");
    QTest::newRow("cooling design temperature emptied")
        << int(OptBox::CoolingDesign) << "" << EmptyBox.arg("Outdoor Design Temperature (Cooling)");
    QTest::newRow("heat loss emptied") << int(OptBox::HeatLoss) << "" << EmptyBox.arg("Heat Loss");
    QTest::newRow("heat loss cfactor emptied")
        << int(OptBox::HeatLossCfactor) << "" << EmptyBox.arg("Heat Loss Cfactor");
    QTest::newRow("heat loss 0") << int(OptBox::HeatLoss) << "0"
                                 << ZeroLoad.arg("Heat Loss", "heating", "heat loss");
    QTest::newRow("heat gain emptied") << int(OptBox::HeatGain) << "" << EmptyBox.arg("Heat Gain");
    QTest::newRow("heat gain cfactor emptied")
        << int(OptBox::HeatGainCfactor) << "" << EmptyBox.arg("Heat Gain Cfactor");
    QTest::newRow("heat gain 0") << int(OptBox::HeatGain) << "0"
                                 << ZeroLoad.arg("Heat Gain", "cooling", "heat gain");
}

// The box is named, and nothing is worked out from a 0 that nobody entered.
void JobInputsTest::missingInputStopsTheCalculation() {
    QFETCH(int, box);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    FourSystems job;
    QVERIFY(job.enter());
    job.c.fpdopt(box)->setText(entered);
    const SystemRecordTable before = job.s.records;
    job.d.expectMessage(message);
    job.c.vbtopt(OptButton::Calculate)->click();
    QVERIFY_ANSWERED(job.d);
    QCOMPARE(job.s.records, before);
    QCOMPARE(job.c.vsfdata(9)->rows(), 1); // Existing's heating bins: the header alone
}

// A job that heats with no fuel needs no heat loss and, without a heat pump, no heating design
// temperature; the shown system counts as the screen shows it, saved or not.
void JobInputsTest::onlyWhatTheSystemsUseIsAsked() {
    JobWindow w;
    QVERIFY(w.f.load());
    auto& c = w.f.c();
    engine::SystemInputs in = engine::worked::airConditionerGasFurnaceInputs();
    JobEntry entry(c, w.f.s());
    entry.generalInformation(in);
    for (int column = 3; column >= 1; --column)
        entry.emptySystem(column);
    in.fuel = engine::names::None;
    entry.system(0, in);
    c.fpdopt(OptBox::HeatLoss)->setValue(0);
    c.fpdopt(OptBox::HeatingDesign)->clear();
    c.vbtopt(OptButton::Calculate)->click();
    QVERIFY(w.f.world.dialogs().prompts().isEmpty());
    QVERIFY(!w.f.s().records.field(SystemRecordLayout::CoolingCostBox.field, 0).isEmpty());

    c.cmbfuel(FuelCombo::IndoorFuel)->setText(engine::names::NatGas);
    w.f.world.dialogs().expectMessage(EmptyBox.arg("Outdoor Design Temperature (Heating)"));
    c.vbtopt(OptButton::Calculate)->click();
    QVERIFY_ANSWERED(w.f.world.dialogs());
}

void JobInputsTest::unitSwitchKeepsTheCost_data() {
    QTest::addColumn<bool>("gas");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("column"); // the system heated with that fuel
    QTest::newRow("therm to cubic feet") << true << 1 << 0;
    QTest::newRow("therm to gigajoule") << true << 2 << 0;
    QTest::newRow("gallon to liter") << false << 1 << 3;
}

void JobInputsTest::unitSwitchKeepsTheCost() {
    QFETCH(bool, gas);
    QFETCH(int, option);
    QFETCH(int, column);
    FourSystems job;
    QVERIFY(job.enter());
    job.calculate();
    const QString before = job.heatingCost(column);
    QVERIFY(cents(before) > 0);
    (gas ? job.c.optGas : job.c.optLiquid)(option)->setValue(true);
    job.calculate();
    QVERIFY_ANSWERED(job.d);
    QCOMPARE(cents(job.heatingCost(column)), cents(before));
}

QTEST_MAIN(JobInputsTest)
#include "tst_jobinputs.moc"

// The "ROI" tab's comparison pairing on the real window: picks, typed costs, ticks and
// switching comparisons, and what the comparison table and the ROI cost table keep.
#include "ReportsWindow.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/ProgramWrite.h"

#include <QtTest>

using namespace corvalith;

namespace {
// The values serve as columns of the record table and as indexes into the ROI costs, where a
// system's operating cost is at its value and its installation cost at 4 plus its value.
// Reordering them would break both.
enum System { Existing, SystemI, SystemII, SystemIII };

// Operating costs with every "Include" part ticked: 1575, 1145, 975, 800; without heating:
// 475, 345, 275, 200.
void enterCosts(ReportsWindow& w) {
    // The arguments are cooling, heating and the two fan costs: 400 + 1100 + 30 + 45 = 1575, and
    // 475 once heating is taken out.
    w.setCosts(Existing, "400", "1100", "30", "45");
    w.setCosts(SystemI, "300", "800", "20", "25");
    w.setCosts(SystemII, "250", "700", "10", "15");
    w.setCosts(SystemIII, "200", "600");
}

// A window with costs entered and the ROI tab showing. ready() reports failure as a bool so that
// the calling test can stop at its own QVERIFY.
struct Loaded : ReportsWindow {
    bool ready() {
        if (!load())
            return false;
        enterCosts(*this);
        return showRoiTab();
    }
};

// The number fills %1 first; the two texts then go in together, so a percent sign inside the
// description cannot be taken for a place marker.
QString errorBox(int number, const QString& description, const QString& procedure) {
    return QStringLiteral("Error: %1\r\n%2\r\nApp: Corvalith\r\nModule: frmopt\r\nProcedure: %3")
        .arg(number)
        .arg(description, procedure);
}
} // namespace

class PairingTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnComparisonOne();
    void installationCostFollowsItsSystem();
    void operatingCostRecomputedByTheIncludeTicks();
    void pickedFromSystemShowsItsCosts();
    void typedNameIsStoredAndChangesNothing();
    void costsAreWholeDollars_data();
    void costsAreWholeDollars();
    void compareTickBelongsToItsComparison();
    void guardKeepsCodeWritesOutOfTheTables();
    void amountBeyond32BitsChangesNoTable();
    void totalsFollowTheGraphTicks();
};

void PairingTest::startsOnComparisonOne() {
    Loaded w;
    QVERIFY(w.ready());
    QVERIFY(w.c().optcomp(0)->value());
    // Comparisons count from 1, but their option buttons count from 0.
    QCOMPARE(w.s().currentComparison, 1);
    // The first pick recomputes the costs and shows them by system.
    w.pick(1, SystemII);
    // The first four entries are the operating costs of the four systems, the last four their
    // installation costs, still 0 because none has been typed.
    QCOMPARE(w.s().roiCosts, (RoiCostTable{1575, 1145, 975, 800, 0, 0, 0, 0}));
    QCOMPARE(w.c().fpccost(CostBox::OperatingTo)->text(), QStringLiteral("975"));
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), QStringLiteral("0"));
    QCOMPARE(w.s().comparisons.cell(7, 1), QStringLiteral("System II"));
    QVERIFY(!w.s().SystemLoadInProgress());
}

void PairingTest::installationCostFollowsItsSystem() {
    Loaded w;
    QVERIFY(w.ready());
    // System II is made the to-system of comparisons 3 and 1 before any cost is typed, so one
    // entry has two comparisons to reach.
    w.showComparison(3);
    w.pick(1, SystemII);
    w.showComparison(1);
    w.pick(1, SystemII);
    w.type(w.c().fpccost(CostBox::InstallationTo), "4500");
    QCOMPARE(w.s().roiCosts[4 + SystemII], 4500);
    QCOMPARE(w.s().comparisons.cell(9, 1), QStringLiteral("4500"));
    // One cost a system: Comparison III, not shown, has it at once for its ROI.
    QCOMPARE(w.s().comparisons.cell(9, 3), QStringLiteral("4500"));

    // Switching fills the boxes from the comparison being shown, with costs looked up by its
    // systems' names.
    w.showComparison(3);
    QCOMPARE(w.c().cmbcpr(1)->text(), QStringLiteral("System II"));
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), QStringLiteral("4500"));
    QCOMPARE(w.c().fpccost(CostBox::OperatingTo)->text(), QStringLiteral("975"));
    // Comparison II still pairs Existing with System I, which has no installation cost.
    w.showComparison(2);
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), QStringLiteral("0"));
    w.showComparison(1);
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), QStringLiteral("4500"));
    QCOMPARE(w.s().comparisons.cell(9, 3), QStringLiteral("4500"));
    QVERIFY(!w.s().SystemLoadInProgress());
}

void PairingTest::operatingCostRecomputedByTheIncludeTicks() {
    Loaded w;
    QVERIFY(w.ready());
    w.pick(0, Existing);
    // A typed operating cost replaces the calculated one in the table, but only until the next
    // change of an "Include" tick calculates it again.
    w.type(w.c().fpccost(CostBox::OperatingFrom), "999");
    QCOMPARE(w.s().roiCosts[Existing], 999);

    CheckBox* heating = w.c().chkdata(DataCheck::RoiHeating);
    // Setting the value from code runs the same handling as a click. The 999 is overwritten by
    // 1575 - 1100 = 475, and the to-system goes to 1145 - 800 = 345.
    heating->setValue(0);
    QCOMPARE(w.c().fpccost(CostBox::OperatingFrom)->text(), QStringLiteral("475"));
    QCOMPARE(w.c().fpccost(CostBox::OperatingTo)->text(), QStringLiteral("345"));
    QCOMPARE(w.s().comparisons.cell(10, 1), QStringLiteral("475"));
    heating->setValue(1);
    QCOMPARE(w.c().fpccost(CostBox::OperatingFrom)->text(), QStringLiteral("1575"));
    QCOMPARE(w.s().roiCosts[Existing], 1575);
    // "A/C" and "Continuous Fan" take their parts out the same way.
    w.c().chkdata(DataCheck::RoiCooling)->setValue(0);
    w.c().chkdata(DataCheck::RoiFan)->setValue(0);
    QCOMPARE(w.c().fpccost(CostBox::OperatingFrom)->text(), QStringLiteral("1100"));
    // Only heating is left, and the table is recalculated for the four systems, not just for the
    // two on show.
    QCOMPARE(w.s().roiCosts, (RoiCostTable{1100, 800, 700, 600, 0, 0, 0, 0}));
}

void PairingTest::pickedFromSystemShowsItsCosts() {
    Loaded w;
    QVERIFY(w.ready());
    w.pick(1, SystemIII);
    // The cost is typed on the to side of comparison 1 and must appear on the from side of
    // comparison 2: it belongs to the system, whichever side the system is on.
    w.type(w.c().fpccost(CostBox::InstallationTo), "7000");
    w.showComparison(2);
    w.pick(0, SystemIII);
    QCOMPARE(w.s().comparisons.cell(6, 2), QStringLiteral("System III"));
    QCOMPARE(w.s().comparisons.cell(6, 1), QStringLiteral("Existing"));
    QCOMPARE(w.c().fpccost(CostBox::InstallationFrom)->text(), QStringLiteral("7000"));
    QCOMPARE(w.c().fpccost(CostBox::OperatingFrom)->text(), QStringLiteral("800"));
}

void PairingTest::typedNameIsStoredAndChangesNothing() {
    Loaded w;
    QVERIFY(w.ready());
    w.pick(1, SystemI);
    w.type(w.c().fpccost(CostBox::InstallationTo), "5200");
    // Kept to show that nothing below alters the cost table once the to box names no known system.
    const RoiCostTable costs = w.s().roiCosts;

    // Typing raises Change only: nothing is stored yet.
    w.c().cmbcpr(1)->widget()->setFocus();
    // The box is emptied first, since the keys would otherwise be added to the name already there.
    w.c().cmbcpr(1)->setText(QString());
    QTest::keyClicks(w.c().cmbcpr(1)->widget(), "Sys 2");
    QCOMPARE(w.c().cmbcpr(1)->text(), QStringLiteral("Sys 2"));
    QCOMPARE(w.s().comparisons.cell(7, 1), QStringLiteral("System I"));

    // The next store takes the text.
    w.showComparison(2);
    // Leaving a comparison stores what its boxes show, so the typed text arrives in row 7 without
    // having been picked from the list.
    QCOMPARE(w.s().comparisons.cell(7, 1), QStringLiteral("Sys 2"));
    w.showComparison(1);
    QCOMPARE(w.c().cmbcpr(1)->text(), QStringLiteral("Sys 2"));
    // "Sys 2" matches no system, so there is no table entry to look up and the boxes come back
    // from the comparison's own rows 9 and 11.
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), QStringLiteral("5200"));
    QCOMPARE(w.c().fpccost(CostBox::OperatingTo)->text(), QStringLiteral("1145"));

    // Later costs and refreshes leave the to-system's boxes and the cost table alone.
    w.type(w.c().fpccost(CostBox::InstallationTo), "6100");
    w.type(w.c().fpccost(CostBox::OperatingTo), "10");
    // Both ticks recalculate the operating costs. The to box keeps its typed 10 because no system
    // stands behind it, and with heating back the table equals the copy taken above.
    w.c().chkdata(DataCheck::RoiHeating)->setValue(0);
    w.c().chkdata(DataCheck::RoiHeating)->setValue(1);
    w.showComparison(2);
    w.showComparison(1);
    QCOMPARE(w.s().roiCosts, costs);
    QCOMPARE(w.c().fpccost(CostBox::InstallationTo)->text(), QStringLiteral("6100"));
    QCOMPARE(w.c().fpccost(CostBox::OperatingTo)->text(), QStringLiteral("10"));
    QCOMPARE(w.s().comparisons.cell(11, 1), QStringLiteral("10"));
    // The from-system still follows its costs.
    QCOMPARE(w.c().fpccost(CostBox::OperatingFrom)->text(), QStringLiteral("1575"));
}

void PairingTest::costsAreWholeDollars_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("1234.5 gives 1234") << "1234.5" << 1234;
    // Together with the row above this shows halves going to the even number, 1234 and 1236, where
    // ordinary rounding up would give 1235 and 1236.
    QTest::newRow("1235.5 gives 1236") << "1235.5" << 1236;
    QTest::newRow("0.5 gives 0") << "0.5" << 0;
    QTest::newRow("negative half to even") << "-2.5" << -2;
    QTest::newRow("an emptied box counts 0") << "" << 0;
}

void PairingTest::costsAreWholeDollars() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    Loaded w;
    QVERIFY(w.ready());
    // The boxes start with other amounts, so that an emptied box is a real change and a stored 0
    // is not just the starting value.
    w.c().fpccost(CostBox::InstallationFrom)->setValue(77);
    w.c().fpccost(CostBox::OperatingTo)->setValue(33);
    w.type(w.c().fpccost(CostBox::InstallationFrom), typed);
    QCOMPARE(w.s().roiCosts[4 + Existing], stored);
    // The comparison takes the system's cost as the table keeps it.
    QCOMPARE(w.s().comparisons.cell(8, 1), QString::number(stored));
    w.type(w.c().fpccost(CostBox::OperatingTo), typed);
    QCOMPARE(w.s().roiCosts[SystemI], stored);
}

void PairingTest::compareTickBelongsToItsComparison() {
    Loaded w;
    QVERIFY(w.ready());
    w.c().chkdata(DataCheck::Compare)->setValue(1);
    QCOMPARE(w.s().comparisons.cell(5, 1), QStringLiteral("1"));
    w.showComparison(2);
    // The tick box is shared by the three comparisons. Showing comparison 2 loads its own flag, 0,
    // and that write must not clear the flag of comparison 1.
    QCOMPARE(w.c().chkdata(DataCheck::Compare)->value(), 0);
    QCOMPARE(w.s().comparisons.cell(5, 2), QStringLiteral("0"));
    w.showComparison(1);
    QCOMPARE(w.c().chkdata(DataCheck::Compare)->value(), 1);
    w.c().chkdata(DataCheck::Compare)->setValue(0);
    QCOMPARE(w.s().comparisons.cell(5, 1), QStringLiteral("0"));
}

void PairingTest::guardKeepsCodeWritesOutOfTheTables() {
    Loaded w;
    QVERIFY(w.ready());
    w.pick(1, SystemI);
    const RoiCostTable costs = w.s().roiCosts;
    const QString row9 = w.s().comparisons.cell(9, 1);
    {
        // While this object lives, changes to the cost boxes count as the program's own and are
        // not stored. The inner braces end its life before the writes further down.
        const ProgramWrite loading(w.s(), ProgramWrite::Reason::SystemLoad);
        w.c().fpccost(CostBox::InstallationTo)->setValue(8000);
        w.c().fpccost(CostBox::InstallationFrom)->setValue(100);
        QCOMPARE(w.s().roiCosts, costs);
        QCOMPARE(w.s().comparisons.cell(9, 1), row9);
    }
    // Boxes other than the four paired ones never reach the tables.
    w.c().fpccost(CostBox::Savings)->setValue(123);
    QCOMPARE(w.s().roiCosts, costs);
    // The same kind of write from code does reach both tables now, so it is the guard that held
    // back the earlier ones, not the fact that code made them.
    w.c().fpccost(CostBox::InstallationTo)->setValue(8100);
    QCOMPARE(w.s().roiCosts[4 + SystemI], 8100);
    QCOMPARE(w.s().comparisons.cell(9, 1), QStringLiteral("8100"));
    // The from-system's cost is still the table's, not what code wrote into its box.
    QCOMPARE(w.s().comparisons.cell(8, 1), QString::number(costs[4 + Existing]));
}

void PairingTest::amountBeyond32BitsChangesNoTable() {
    Loaded w;
    QVERIFY(w.ready());
    w.pick(1, SystemI);
    w.type(w.c().fpccost(CostBox::InstallationTo), "5000");
    const RoiCostTable costs = w.s().roiCosts;
    const QString row9 = w.s().comparisons.cell(9, 1);

    // The expected message is registered before the write because the box is answered while
    // setValue is still running.
    w.dialogs().expectMessage(errorBox(6, "Overflow", "fpccost Change"));
    // 3e9 is above 2147483647, so the conversion fails before either table is touched, although
    // the box itself keeps the amount.
    w.c().fpccost(CostBox::InstallationTo)->setValue(3e9);
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Warning);
    QCOMPARE(w.dialogs().prompts().last().title, QStringLiteral("Error!"));
    QCOMPARE(w.s().roiCosts, costs);
    QCOMPARE(w.s().comparisons.cell(9, 1), row9);

    // Switching keeps the shown costs first: the switch stops there, leaving all as it was.
    w.dialogs().expectMessage(errorBox(6, "Overflow", "optcomp Click"));
    // The shown costs are stored before the switch, so the amount still in the box fails a second
    // time, now reported under the option button's procedure.
    w.showComparison(2);
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.s().currentComparison, 1);
    // The option button goes back to comparison 1, so that button and current number still agree,
    // and the loading mark checked below is released despite the error.
    QVERIFY(w.c().optcomp(0)->value());
    QCOMPARE(w.s().roiCosts, costs);
    QVERIFY(!w.s().SystemLoadInProgress());

    // The window goes on once the amount is put right.
    w.type(w.c().fpccost(CostBox::InstallationTo), "5500");
    QCOMPARE(w.s().roiCosts[4 + SystemI], 5500);
    w.showComparison(2);
    QCOMPARE(w.s().currentComparison, 2);
    QCOMPARE(w.s().comparisons.cell(9, 1), QStringLiteral("5500"));
}

void PairingTest::totalsFollowTheGraphTicks() {
    Loaded w;
    QVERIFY(w.ready());
    // System III now has fan costs of 12.4 + 0.2 = 12.6, rounded once to 13, which lifts its total
    // from 800 to 813.
    w.s().records.setField(52, SystemIII, "12.4");
    w.s().records.setField(55, SystemIII, "0.2");
    const auto totals = [&] {
        QStringList shown;
        for (int column = 0; column < 4; ++column)
            shown << w.c().fpcsys(column)->text();
        return shown;
    };
    w.reports().CalcCost();
    QCOMPARE(totals(), (QStringList{"1575", "1145", "975", "813"}));
    QCOMPARE(w.s().annualCosts, (std::array<qint32, 4>{1575, 1145, 975, 813}));

    w.c().chkdata(DataCheck::System + 1)->setValue(0); // System I
    QCOMPARE(totals(), (QStringList{"1575", "0", "975", "813"}));
    w.c().chkdata(DataCheck::GraphCooling)->setValue(0); // A/C
    QCOMPARE(totals(), (QStringList{"1175", "0", "725", "613"}));
    w.c().chkdata(DataCheck::GraphFan)->setValue(0); // Continuous Fan
    QCOMPARE(totals(), (QStringList{"1100", "0", "700", "600"}));
    w.c().chkdata(DataCheck::GraphHeating)->setValue(0); // Heating
    QCOMPARE(totals(), (QStringList{"0", "0", "0", "0"}));
    // Heating is ticked again so that the zeros further down come from the systems being left out
    // and not from having no cost part.
    w.c().chkdata(DataCheck::GraphHeating)->setValue(1);
    // The last system unticked leaves none for the charts, which says so.
    w.dialogs().expectMessage("You must select at least one system to display!");
    for (int column : {0, 2, 3})
        w.c().chkdata(column)->setValue(0);
    QCOMPARE(totals(), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(w.s().annualCosts, (std::array<qint32, 4>{}));
    // The ROI tab's own ticks play no part in the totals, nor the totals' in the ROI costs.
    QCOMPARE(w.s().roiCosts[SystemIII], 813);
}

QTEST_MAIN(PairingTest)
#include "tst_pairing.moc"

// The comparisons' arithmetic without a window: yearly totals, the systems a comparison names,
// and savings, ROI and payback.
#include "core/Error.h"
#include "form/ComparisonTable.h"
#include "form/SystemRecordTable.h"
#include "reports/ComparisonSystems.h"
#include "reports/CostTotals.h"
#include "reports/RoiFigures.h"

#include <QTest>

using namespace corvalith;

namespace {

// One system's cost cells: cooling (49), heating (48), the two continuous-fan costs (52, 55).
SystemRecordTable recordsWith(const QStringList& cells, int column = 0) {
    // The list is read in the order cooling, heating, first fan cost, second fan cost. A list
    // shorter than four leaves the remaining fields as empty text, because value() gives an empty
    // string past the end.
    SystemRecordTable records;
    const int fields[] = {49, 48, 52, 55};
    for (int i = 0; i < 4; ++i)
        records.setField(fields[i], column, cells.value(i));
    return records;
}

// Comparison n's rows 5 to 11: flag, from, to, installation from/to, operating from/to.
void setComparison(ComparisonTable& t, int n, const QStringList& rows) {
    // Rows past the end of the list are written as empty text, so passing {"0"} clears the flag
    // and also blanks whatever rows 6 to 11 held before.
    for (int row = 5; row <= 11; ++row)
        t.setCell(row, n, rows.value(row - 5));
}

} // namespace

// The data table stores Parts in a QVariant, which needs the type declared to Qt. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CostTotals::Parts)

class FiguresTest : public QObject {
    Q_OBJECT

private slots:
    void systemTotal_data();
    void systemTotal();
    void totalBeyond32BitsIsOverflow();
    void annualCostsOfIncludedSystemsOnly();
    void systemNames_data();
    void systemNames();
    void operatingCostRows();
    void roi_data();
    void roi();
    void missingInstallationStopsAtItsComparison();
    void figureBeyondADoubleIsOverflow();
};

void FiguresTest::systemTotal_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<CostTotals::Parts>("parts");
    QTest::addColumn<int>("total");
    const CostTotals::Parts all{true, true, true};
    // The two fan costs form one part and are added before rounding: 12.4 + 0.2 = 12.6 gives 13,
    // whereas rounding them singly would give 12 + 0 = 12.
    QTest::newRow("fan parts 12.4 and 0.2 add 12.6, then round")
        << QStringList{"", "", "12.4", "0.2"} << all << 13;
    // Cooling and heating are rounded on their own, halves to even: 0.5 gives 0 twice, so the
    // total is 0. Adding first would give 1.
    QTest::newRow("rounded after each addition: 0.5 then 0.5")
        << QStringList{"0.5", "0.5", "", ""} << all << 0;
    // Cooling 2.5 becomes 2 and heating 0.5 becomes 0. Rounding 2.5 upwards would show here as 3.
    QTest::newRow("halves to even: 2.5 gives 2, then 2.5 again gives 2")
        << QStringList{"2.5", "0.5", "", ""} << all << 2;
    // Each part made whole, then added: a total is the sum of the parts as printed.
    QTest::newRow("an odd whole part, then a half") << QStringList{"1", "0.5", "", ""} << all << 1;
    QTest::newRow("whole costs") << QStringList{"412", "1250", "30", "45"} << all << 1737;
    QTest::newRow("nothing ticked")
        << QStringList{"412", "1250", "30", "45"} << CostTotals::Parts{false, false, false} << 0;
    QTest::newRow("cooling only") << QStringList{"412.6", "1250", "30", "45"}
                                  << CostTotals::Parts{true, false, false} << 413;
    // 1250.5 lies halfway between two whole numbers and goes to the even one, 1250.
    QTest::newRow("heating only") << QStringList{"412", "1250.5", "30", "45"}
                                  << CostTotals::Parts{false, true, false} << 1250;
    QTest::newRow("fan only") << QStringList{"412", "1250", "30", "45"}
                              << CostTotals::Parts{false, false, true} << 75;
    // Text without a leading number counts as 0, while "12abc" in the first fan field still
    // contributes its 12.
    QTest::newRow("empty and text cells count 0")
        << QStringList{"", "n/a", "12abc", ""} << all << 12;
    // Halves go to even below zero too: -100.5 becomes -100, and -100 + 40 = -60.
    QTest::newRow("negative costs") << QStringList{"-100.5", "40", "", ""} << all << -60;
}

void FiguresTest::systemTotal() {
    QFETCH(QStringList, cells);
    QFETCH(CostTotals::Parts, parts);
    QFETCH(int, total);
    // The cells are written to column 2 and read back from column 2, so a total that ignored its
    // column argument would come out as 0 here.
    QCOMPARE(CostTotals::systemTotal(recordsWith(cells, 2), 2, parts), total);
}

void FiguresTest::totalBeyond32BitsIsOverflow() {
    // Three ways past the range: a sum one above the 32-bit maximum, a single fan part below the
    // minimum, and a number too large even for a double. The empty braces for the parts leave
    // cooling, heating and fan ticked.
    for (const QStringList& cells :
         {QStringList{"2147483647", "1", "", ""}, QStringList{"", "", "-3e9", ""},
          QStringList{"1e400", "", "", ""}}) {
        try {
            CostTotals::systemTotal(recordsWith(cells), 0, {});
            QFAIL(qPrintable(cells.join(' ') + " gave a total"));
        } catch (const Error& error) {
            QCOMPARE(error.number(), 6);
        }
    }
    // The largest 32-bit value itself is still a valid total; the error starts one above it.
    QCOMPARE(CostTotals::systemTotal(recordsWith({"2147483647", "", "", ""}), 0, {}), 2147483647);
}

void FiguresTest::annualCostsOfIncludedSystemsOnly() {
    SystemRecordTable records;
    for (int column = 0; column < 4; ++column)
        records.setField(49, column, QString::number(100 * (column + 1)));
    // Columns 1 and 3 hold 200 and 400 but are not included, so their totals are 0 and the other
    // systems keep their positions in the array.
    const auto totals = CostTotals::annualCosts(records, {true, false, true, false}, {});
    QCOMPARE(totals, (std::array<qint32, 4>{100, 0, 300, 0}));
    // Empty braces mean opposite things in the two arguments: no system is included, yet the cost
    // parts are ticked. The result is four zeros.
    QCOMPARE(CostTotals::annualCosts(records, {}, {}), (std::array<qint32, 4>{}));
}

void FiguresTest::systemNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("Existing") << "Existing" << 0;
    QTest::newRow("System I") << "System I" << 1;
    QTest::newRow("System II") << "System II" << 2;
    QTest::newRow("System III") << "System III" << 3;
    // Names match only when identical to the four spellings above; there is no trimming or case
    // folding, and -1 tells the caller that no system is meant.
    QTest::newRow("letter case counts") << "system ii" << -1;
    QTest::newRow("blank after") << "System I " << -1;
    QTest::newRow("typed short form") << "Sys 2" << -1;
    QTest::newRow("empty") << "" << -1;
}

void FiguresTest::systemNames() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(ComparisonSystems::indexOf(name), index);
}

void FiguresTest::operatingCostRows() {
    ComparisonTable t;
    // The "old" texts mark rows 10 and 11, so that a cell left alone can be told from one that was
    // written.
    setComparison(t, 1, {"1", "Existing", "System III", "", "", "old10", "old11"});
    setComparison(t, 2, {"0", "Sys 2", "System I", "", "", "old10", "old11"});
    setComparison(t, 3, {"0", "System II", "nothing", "", "", "old10", "old11"});
    // The first four numbers are operating costs by system index. Existing (0) gives 1500 and
    // System III (3) gives 650; an unknown name leaves its own row as it was while the other side
    // is still filled, even with the flag at 0.
    ComparisonSystems::fillOperatingCosts(t, {1500, 900, -40, 650, 0, 0, 0, 0});
    QCOMPARE(t.cell(10, 1), QStringLiteral("1500"));
    QCOMPARE(t.cell(11, 1), QStringLiteral("650"));
    QCOMPARE(t.cell(10, 2), QStringLiteral("old10"));
    QCOMPARE(t.cell(11, 2), QStringLiteral("900"));
    QCOMPARE(t.cell(10, 3), QStringLiteral("-40"));
    QCOMPARE(t.cell(11, 3), QStringLiteral("old11"));
}

void FiguresTest::roi_data() {
    // Comparison 1's rows 5 to 11 and ticks; expected savings, ROI, payback.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("savings");
    QTest::addColumn<double>("roi");
    QTest::addColumn<double>("payback");
    // Savings are 1500 - 900 = 600 on an extra investment of 5000 - 0. ROI is 600 / 5000 as a
    // percentage, 12, and payback is 5000 / 600, about 8.33.
    QTest::newRow("ordinary") << QStringList{"1",    "Existing", "System I", "0",
                                             "5000", "1500",     "900"}
                              << 600.0 << 12.0 << 5000.0 / 600;
    // Only the difference in installation cost is invested: 6000 - 2000 = 4000, so 200 a year
    // gives 5 percent and 20 years.
    QTest::newRow("from-system's installation cost counts")
        << QStringList{"1", "System I", "System II", "2000", "6000", "1200", "1000"} << 200.0 << 5.0
        << 20.0;
    QTest::newRow("negative savings: negative ROI and payback")
        << QStringList{"1", "Existing", "System I", "1000", "5000", "900", "1100"} << -200.0 << -5.0
        << -20.0;
    // The investment is 0 and would be the divisor of the ROI, so that figure stays at 0 while the
    // savings are still reported.
    QTest::newRow("equal installation costs: ROI stays 0")
        << QStringList{"1", "Existing", "System I", "4000", "4000", "1500", "900"} << 600.0 << 0.0
        << 0.0;
    QTest::newRow("zero savings: payback stays 0")
        << QStringList{"1", "Existing", "System I", "0", "4000", "900", "900"} << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero savings and equal costs")
        << QStringList{"1", "Existing", "System I", "4000", "4000", "900", "900"} << 0.0 << 0.0
        << 0.0;
    QTest::newRow("not flagged") << QStringList{"0",    "Existing", "System I", "0",
                                                "5000", "1500",     "900"}
                                 << 0.0 << 0.0 << 0.0;
    QTest::newRow("flag read as a number")
        << QStringList{"1.0", "Existing", "System I", "0", "5000", "1500", "900"} << 600.0 << 12.0
        << 5000.0 / 600;
    // An empty cell reads as 0 and trailing text is dropped: 1500 - 0 = 1500 saved on 5000, which
    // is 30 percent.
    QTest::newRow("cells by their leading number")
        << QStringList{"1", "Existing", "System I", "", "5000 dollars", "1500x", ""} << 1500.0
        << 30.0 << 5000.0 / 1500;
}

void FiguresTest::roi() {
    QFETCH(QStringList, rows);
    QFETCH(double, savings);
    QFETCH(double, roi);
    QFETCH(double, payback);
    ComparisonTable t;
    setComparison(t, 1, rows);
    setComparison(t, 2, {"0"});
    setComparison(t, 3, {"0"});
    // The four figures are on by default; only the two rates need setting. The interest results
    // simply carry these rates for a flagged comparison.
    RoiFigures::Options options;
    options.incomeRate = 4.5;
    options.loanRate = 7.25;
    const RoiFigures::Outcome outcome = RoiFigures::calculate(t, options);
    QCOMPARE(outcome.missingInstallation, 0);
    const RoiFigures::Result& r = outcome.results[0];
    QCOMPARE(r.savings, savings);
    QCOMPARE(r.roi, roi);
    QCOMPARE(r.payback, payback);
    const bool flagged = rows[0] != "0";
    QCOMPARE(r.incomeInterest, flagged ? 4.5 : 0.0);
    QCOMPARE(r.loanInterest, flagged ? 7.25 : 0.0);
    for (int n : {1, 2}) {
        QCOMPARE(outcome.results[n].savings, 0.0);
        QCOMPARE(outcome.results[n].incomeInterest, 0.0);
    }

    // Unticked figures stay 0.
    options.roi = options.payback = options.incomeInterest = options.loanInterest = false;
    // Savings have no option of their own, so they are still calculated when the other four
    // figures are switched off.
    const RoiFigures::Result none = RoiFigures::calculate(t, options).results[0];
    QCOMPARE(none.savings, savings);
    QCOMPARE(none.roi + none.payback + none.incomeInterest + none.loanInterest, 0.0);
}

void FiguresTest::missingInstallationStopsAtItsComparison() {
    ComparisonTable t;
    setComparison(t, 1, {"1", "Existing", "System I", "0", "5000", "1500", "900"});
    // An installation cost of exactly 1 counts as missing, because a cost has to be above 1.
    setComparison(t, 2, {"1", "Existing", "System II", "0", "1", "1500", "1000"});
    setComparison(t, 3, {"1", "Existing", "System III", "0", "8000", "1500", "700"});
    RoiFigures::Options options;
    options.incomeRate = 3;
    RoiFigures::Outcome outcome = RoiFigures::calculate(t, options);
    // The outcome names the comparison by its number from 1, with 0 for none, while results is
    // indexed from 0. Comparison 2 has its savings already, 1500 - 1000 = 500, but nothing after
    // them, and comparison 3 is not reached.
    QCOMPARE(outcome.missingInstallation, 2);
    QCOMPARE(outcome.results[0].roi, 12.0);
    QCOMPARE(outcome.results[0].incomeInterest, 3.0);
    QCOMPARE(outcome.results[1].savings, 500.0);
    QCOMPARE(outcome.results[1].roi, 0.0);
    QCOMPARE(outcome.results[1].incomeInterest, 0.0);
    QCOMPARE(outcome.results[2].savings, 0.0);

    // Payback alone asks for the cost too; with neither, nothing is missing.
    options.roi = false;
    QCOMPARE(RoiFigures::calculate(t, options).missingInstallation, 2);
    options.payback = false;
    outcome = RoiFigures::calculate(t, options);
    QCOMPARE(outcome.missingInstallation, 0);
    QCOMPARE(outcome.results[2].savings, 800.0);

    // Below 1 and empty are missing as well; just above 1 is not.
    options.roi = true;
    for (const auto& [cost, missing] :
         {std::pair{"0.5", 2}, std::pair{"", 2}, std::pair{"-100", 2}, std::pair{"1.01", 0}}) {
        t.setCell(9, 2, QString::fromLatin1(cost));
        QCOMPARE(RoiFigures::calculate(t, options).missingInstallation, missing);
    }
}

void FiguresTest::figureBeyondADoubleIsOverflow() {
    ComparisonTable t;
    setComparison(t, 1, {"1", "Existing", "System I", "0", "5000", "1e400", "0"});
    setComparison(t, 2, {"0"});
    setComparison(t, 3, {"0"});
    // True only for error 6. A calculation that returns normally, or one that fails with another
    // error number, gives false.
    const auto overflows = [&] {
        try {
            RoiFigures::calculate(t, {});
        } catch (const Error& error) {
            return error.number() == 6;
        }
        return false;
    };
    // The operating cost 1e400 is beyond the range of a double.
    QVERIFY(overflows());
    // Savings near the largest double over an investment below 1: no infinite ROI.
    setComparison(t, 1, {"1", "Existing", "System I", "1.5", "2", "1e308", "0"});
    // The investment is 2 - 1.5 = 0.5, and 1e308 / 0.5 = 2e308 exceeds the largest double, about
    // 1.8e308. The cost of 2 is above 1, so the calculation does not stop for a missing
    // installation cost.
    QVERIFY(overflows());
    setComparison(t, 1, {"1", "Existing", "System I", "-1e308", "1e308", "100", "0"});
    // Here the subtraction of the installation costs overflows: 1e308 - (-1e308) = 2e308.
    QVERIFY(overflows());
}

QTEST_GUILESS_MAIN(FiguresTest)
#include "tst_figures.moc"

// The savings calculator's arithmetic on figures held in a table: the payment at the exact
// monthly rate over the rounded term, a cash purchase, the savings over the life growing with
// inflation year on year, and what each failure leaves: the results before it, none worked out
// from a result it could not give.
#include "core/Error.h"
#include "core/Numbers.h"
#include "reports/SavingsCalculation.h"
#include "reports/SavingsFigures.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace corvalith;
using R = SavingsRole;

namespace {

// Lies away from every expected result, so a role still holding it was not written. check() uses
// the same value for roles a case does not list.
constexpr double Untouched = 777;

// Figures in a table; every result starts at Untouched so a step that did not run shows.
class Figures : public SavingsFigures {
public:
    // Fills the maps directly instead of through setValue(), so writes starts empty and later
    // holds the calculation's own writes only. The order matters: given figures replace Untouched,
    // then the empty roles are cleared and win over both.
    explicit Figures(const QMap<R, double>& given, const QList<R>& empty = {}) {
        // Relies on the roles being numbered without gaps from 0, with MonthlyInvestment as the
        // last one.
        for (int role = 0; role <= int(R::MonthlyInvestment); ++role)
            m_values[R(role)] = Untouched;
        for (auto it = given.begin(); it != given.end(); ++it)
            m_values[it.key()] = it.value();
        for (R role : empty)
            clear(role);
    }
    double value(R role) const override { return m_values.value(role); }
    // An infinite or NaN result fails the test here and is not stored. Storing a figure also ends
    // the role's empty state, which lets a payment fill results that an earlier failure left
    // blank.
    void setValue(R role, double value) override {
        QVERIFY2(std::isfinite(value), "a figure is always a number");
        m_values[role] = value;
        m_empty.remove(role);
        writes.append({role, value});
    }
    bool isEmpty(R role) const override { return m_empty.contains(role); }
    // An empty role reads as 0, so a calculation has to ask isEmpty() to tell it from a real 0.
    // Clearing is not recorded in writes.
    void clear(R role) override {
        m_values[role] = 0;
        m_empty.insert(role);
    }
    // Returns the values in the order they were written, repeats included.
    QList<double> writesOf(R role) const {
        QList<double> values;
        for (const auto& [written, value] : writes)
            if (written == role)
                values.append(value);
        return values;
    }

    QList<std::pair<R, double>> writes;

private:
    QMap<R, double> m_values;
    QSet<R> m_empty;
};

// Annuity payment with i as the monthly rate in fractions, 0.00005 for 0.06 % a year. It must not
// be 0, which would give 0 / 0; rows at 0 % state their payment as a number instead.
double level(double investment, double i, int term) {
    return numbers::roundHalfEven(investment * i / (1 - std::pow(1 + i, -term)), 4);
}

// The members are filled by position, so a row without an error can stop after the expected
// results. An error of 0 means the calculation returned normally.
struct Case {
    QMap<R, double> given;
    QMap<R, double> expected; // results not listed keep Untouched
    int error = 0;
    QList<R> emptied{};    // results left empty
    QList<R> givenEmpty{}; // results empty before
};

// Walks the result roles, which must lie together from MonthlyPayment to MonthlyInvestment.
// Emptiness is checked both ways: a role emptied without being listed fails just like one listed
// and still filled.
void check(const Figures& f, const Case& c) {
    for (int role = int(R::MonthlyPayment); role <= int(R::MonthlyInvestment); ++role) {
        const R r = R(role);
        QVERIFY2(
            f.isEmpty(r) == c.emptied.contains(r),
            qPrintable(QStringLiteral("role %1 %2").arg(role).arg(f.isEmpty(r) ? "empty" : "")));
        // The number behind an empty role is of no interest. A given figure without an expectation
        // is an input, such as the loan's FinancedCost of 1200 in the savings rows, and is not
        // compared.
        if (c.emptied.contains(r) || (c.given.contains(r) && !c.expected.contains(r)))
            continue;
        const double expected = c.expected.value(r, Untouched);
        // The 1 is added because a relative comparison cannot deal with an expected 0.
        QVERIFY2(qFuzzyCompare(f.value(r) + 1, expected + 1),
                 qPrintable(QStringLiteral("role %1: %2, not %3")
                                .arg(role)
                                .arg(f.value(r), 0, 'g', 15)
                                .arg(expected, 0, 'g', 15)));
    }
}

// Turns a thrown Error into its number so that a row can state it. The figures are passed by
// reference, so the results written before the failure are still there for check().
int run(void (*calculation)(SavingsFigures&), Figures& f) {
    try {
        calculation(f);
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class SavingsCalculationTest : public QObject {
    Q_OBJECT
private slots:
    // Each "_data" slot supplies the rows for the slot named like it; the last two tests run once,
    // without a table.
    void payment_data();
    void payment();
    void savings_data();
    void savings();
    void runningTotalIsWrittenEachYear();
    void cashPurchaseGivesEveryFigure();
};

void SavingsCalculationTest::payment_data() {
    QTest::addColumn<Case>("c");
    // A bank's annuity: $167.61 a month and $20,113.31 in all, not the $168.06 and $20,167.02
    // of a monthly rate rounded to 0.0058.
    QTest::newRow("$14,500 at 6.9 % over 120 months")
        << Case{{{R::InterestRate, 6.9}, {R::Term, 120}, {R::Investment, 14500}},
                {{R::MonthlyPayment, 167.6109},
                 {R::FinancedCost, 20113.308},
                 {R::TotalMonthlyPayment, 167.6109}}};
    // At 0 % the annuity formula would divide 0 by 0, so the investment is simply spread over the
    // term: 1200 / 12 = 100.
    QTest::newRow("0 % over 12 months")
        << Case{{{R::InterestRate, 0}, {R::Term, 12}, {R::Investment, 1200}},
                {{R::MonthlyPayment, 100}, {R::FinancedCost, 1200}, {R::TotalMonthlyPayment, 100}}};
    // A twelfth of 0.06 % is 0.00005, which four decimals would round away, leaving a flat 100 a
    // month. The exact rate gives about 100.0325.
    QTest::newRow("a rate below 0.005 % a month still costs interest")
        << Case{{{R::InterestRate, 0.06}, {R::Term, 12}, {R::Investment, 1200}},
                {{R::MonthlyPayment, level(1200, 0.00005, 12)},
                 {R::FinancedCost, numbers::roundHalfEven(level(1200, 0.00005, 12) * 12, 4)},
                 {R::TotalMonthlyPayment, level(1200, 0.00005, 12)}}};
    // The term is used in two ways: 12.5 rounds to 12 for the payment, 1200 / 12 = 100, but the
    // cost multiplies by the term as entered, 100 * 12.5 = 1250.
    QTest::newRow("term 12.5 pays over 12, finances 12.5")
        << Case{{{R::InterestRate, 0}, {R::Term, 12.5}, {R::Investment, 1200}},
                {{R::MonthlyPayment, 100}, {R::FinancedCost, 1250}, {R::TotalMonthlyPayment, 100}}};
    QTest::newRow("negative investment pays a positive amount")
        << Case{{{R::InterestRate, 0}, {R::Term, 12}, {R::Investment, -1200}},
                {{R::MonthlyPayment, 100}, {R::FinancedCost, 1200}, {R::TotalMonthlyPayment, 100}}};
    // The cost is built from the payment already rounded: 1000 / 7 becomes 142.8571, and seven of
    // those make 999.9997, not 1000.
    QTest::newRow("amounts to 4 decimals")
        << Case{{{R::InterestRate, 0}, {R::Term, 7}, {R::Investment, 1000}},
                {{R::MonthlyPayment, 142.8571},
                 {R::FinancedCost, 999.9997},
                 {R::TotalMonthlyPayment, 142.8571}}};
    // No term is a cash purchase, whatever the rate: nothing a month, the investment its cost.
    QTest::newRow("cash, a rate given")
        << Case{{{R::InterestRate, 7}, {R::Term, 0}, {R::Investment, 1000}},
                {{R::MonthlyPayment, 0}, {R::FinancedCost, 1000}, {R::TotalMonthlyPayment, 0}}};
    // The rounded term decides what counts as cash; 0.4 taken as it stands would be divided by.
    QTest::newRow("cash, term 0.4 rounds to 0")
        << Case{{{R::InterestRate, 0}, {R::Term, 0.4}, {R::Investment, 1000}},
                {{R::MonthlyPayment, 0}, {R::FinancedCost, 1000}, {R::TotalMonthlyPayment, 0}}};
    QTest::newRow("cash, a negative investment costs as much")
        << Case{{{R::InterestRate, 0}, {R::Term, 0}, {R::Investment, -1000}},
                {{R::MonthlyPayment, 0}, {R::FinancedCost, 1000}, {R::TotalMonthlyPayment, 0}}};
    // The expected zeros are real results: roles that had not been written would still hold
    // Untouched.
    QTest::newRow("cash, nothing invested")
        << Case{{{R::InterestRate, 0}, {R::Term, 0}, {R::Investment, 0}},
                {{R::MonthlyPayment, 0}, {R::FinancedCost, 0}, {R::TotalMonthlyPayment, 0}}};
    // Four results start empty and the payment fills its three. SavingsLessInvestment belongs to
    // the other calculation and must stay empty, neither filled nor reset.
    QTest::newRow("a payment over empty results fills its own") << Case{
        {{R::InterestRate, 0}, {R::Term, 12}, {R::Investment, 1200}},
        {{R::MonthlyPayment, 100}, {R::FinancedCost, 1200}, {R::TotalMonthlyPayment, 100}},
        0,
        {R::SavingsLessInvestment},
        {R::MonthlyPayment, R::FinancedCost, R::TotalMonthlyPayment, R::SavingsLessInvestment}};
}

void SavingsCalculationTest::payment() {
    QFETCH(Case, c);
    Figures f(c.given, c.givenEmpty);
    // The error number is compared first; check() then looks at what the run left, whether it
    // failed or not.
    QCOMPARE(run(&SavingsCalculation::PayCalc, f), c.error);
    check(f, c);
}

void SavingsCalculationTest::savings_data() {
    QTest::addColumn<Case>("c");
    // TotalMonthlyPayment is neither given nor expected in the rows built on this loan, so check()
    // also proves that CalcSavings leaves it at Untouched.
    const QMap<R, double> loan{{R::FirstYearSavings, 1000},
                               {R::Inflation, 2},
                               {R::FinancedCost, 1200},
                               {R::MonthlyPayment, 100}};
    // Works on its own copy of the map, so one row's changes do not reach the next.
    auto with = [](QMap<R, double> given, R role, double value) {
        given[role] = value;
        return given;
    };
    // The monthly average is 3060.4 / 36 = 85.0111, and the monthly investment is what the payment
    // exceeds it by: 100 - 85.0111 = 14.9889. Money is rounded to four decimals, the two returns
    // are not.
    QTest::newRow("3 years at 2 %: 1000 + 1020 + 1040.40")
        << Case{with(loan, R::Life, 3),
                {{R::TotalSavings, 3060.4},
                 {R::SavingsLessInvestment, 1860.4},
                 {R::AverageMonthlySavings, 85.0111},
                 {R::MonthlyInvestment, 14.9889},
                 {R::TotalRoi, 3060.4 / 1200 * 100},
                 {R::AnnualRoi, 3060.4 / 1200 * 100 / 3}}};
    // The financed cost is set to the total itself, so the difference is 0 and the total return
    // exactly 100. With no payment, the monthly investment is the average with its sign turned.
    QTest::newRow("$1,208 over 15 years at 3 %") << Case{{{R::FirstYearSavings, 1208},
                                                          {R::Inflation, 3},
                                                          {R::Life, 15},
                                                          {R::FinancedCost, 22467.488},
                                                          {R::MonthlyPayment, 0}},
                                                         {{R::TotalSavings, 22467.488},
                                                          {R::SavingsLessInvestment, 0},
                                                          {R::AverageMonthlySavings, 124.8194},
                                                          {R::MonthlyInvestment, -124.8194},
                                                          {R::TotalRoi, 100},
                                                          {R::AnnualRoi, 100.0 / 15}}};
    QTest::newRow("one year is the first year's savings")
        << Case{with(loan, R::Life, 1),
                {{R::TotalSavings, 1000},
                 {R::SavingsLessInvestment, -200},
                 {R::AverageMonthlySavings, 83.3333},
                 {R::MonthlyInvestment, 16.6667},
                 {R::TotalRoi, 1000.0 / 1200 * 100},
                 {R::AnnualRoi, 1000.0 / 1200 * 100}}};
    // Only whole years add savings, 1000 + 1020 = 2020, but the averages use the life as entered:
    // 2020 / 30 months = 67.3333, and the annual return divides by 2.5.
    QTest::newRow("life 2.5 counts 2 years, divides by 2.5")
        << Case{with(loan, R::Life, 2.5),
                {{R::TotalSavings, 2020},
                 {R::SavingsLessInvestment, 820},
                 {R::AverageMonthlySavings, 67.3333},
                 {R::MonthlyInvestment, 32.6667},
                 {R::TotalRoi, 2020.0 / 1200 * 100},
                 {R::AnnualRoi, 2020.0 / 1200 * 100 / 2.5}}};
    // Total and difference need no division by the life and are kept, 0 and 0 - 1200. The average
    // is the first step to fail, and it and the results after it are left empty.
    QTest::newRow("life 0 stops at the monthly savings, 0 / 0")
        << Case{with(loan, R::Life, 0),
                {{R::TotalSavings, 0}, {R::SavingsLessInvestment, -1200}},
                6,
                {R::AverageMonthlySavings, R::MonthlyInvestment, R::TotalRoi, R::AnnualRoi}};
    // Here 3060.4 is divided by 0, which gives error 11 where 0 / 0 above gives 6. FinancedCost is
    // listed as expected so that check() reads the given 0 back.
    QTest::newRow("no financed cost stops at the total ROI")
        << Case{with(with(loan, R::Life, 3), R::FinancedCost, 0),
                {{R::FinancedCost, 0},
                 {R::TotalSavings, 3060.4},
                 {R::SavingsLessInvestment, 3060.4},
                 {R::AverageMonthlySavings, 85.0111},
                 {R::MonthlyInvestment, 14.9889}},
                11,
                {R::TotalRoi, R::AnnualRoi}};
    // The run fails before there is a total, so all six results are empty, none left at Untouched.
    QTest::newRow("a life no count of years holds")
        << Case{with(loan, R::Life, 40000),
                {},
                6,
                {R::TotalSavings, R::SavingsLessInvestment, R::AverageMonthlySavings,
                 R::MonthlyInvestment, R::TotalRoi, R::AnnualRoi}};
    // As a payment that could not be worked out leaves them: nothing is subtracted from the
    // total or divided by.
    QTest::newRow("no payment worked out: what it gives stays empty")
        << Case{{{R::FirstYearSavings, 1384}, {R::Inflation, 3}, {R::Life, 20}},
                {{R::TotalSavings, 37188.5985}, {R::AverageMonthlySavings, 154.9525}},
                11,
                {R::MonthlyPayment, R::FinancedCost, R::TotalMonthlyPayment,
                 R::SavingsLessInvestment, R::MonthlyInvestment, R::TotalRoi, R::AnnualRoi},
                {R::MonthlyPayment, R::FinancedCost, R::TotalMonthlyPayment}};
}

void SavingsCalculationTest::savings() {
    QFETCH(Case, c);
    Figures f(c.given, c.givenEmpty);
    QCOMPARE(run(&SavingsCalculation::CalcSavings, f), c.error);
    check(f, c);
}

void SavingsCalculationTest::runningTotalIsWrittenEachYear() {
    // Four years, so that the growth shows in several steps: 1000, 1020, 1040.40 and 1061.208 are
    // added in turn.
    Figures f({{R::FirstYearSavings, 1000},
               {R::Inflation, 2},
               {R::Life, 4},
               {R::FinancedCost, 1200},
               {R::MonthlyPayment, 100}});
    SavingsCalculation::CalcSavings(f);
    // The total is first set to 0 and then written after each year, five writes for four years.
    // The parentheses keep the macro from taking the list's commas as separators between its
    // arguments.
    QCOMPARE(f.writesOf(R::TotalSavings), (QList<double>{0, 1000, 2020, 3060.4, 4121.608}));
    // The first write can be checked like this because the constructor's own filling is not
    // recorded.
    QCOMPARE(f.writes.first().first, R::TotalSavings);
    QCOMPARE(f.writes.last().first, R::AnnualRoi);
}

// A cash purchase as a refresh calculates it, payment first: $1,384 a year over 20 years at 3 %
// against an $11,500 investment, no term. Every figure stands, the savings less the investment
// and both returns worked out on the investment.
void SavingsCalculationTest::cashPurchaseGivesEveryFigure() {
    const Case cash{{{R::FirstYearSavings, 1384},
                     {R::Investment, 11500},
                     {R::Life, 20},
                     {R::Inflation, 3},
                     {R::InterestRate, 6.9},
                     {R::Term, 0}},
                    {{R::MonthlyPayment, 0},
                     {R::FinancedCost, 11500},
                     {R::TotalMonthlyPayment, 0},
                     {R::TotalSavings, 37188.5985},
                     {R::SavingsLessInvestment, 25688.5985},
                     {R::AverageMonthlySavings, 154.9525},
                     {R::MonthlyInvestment, -154.9525},
                     {R::TotalRoi, 37188.5985 / 11500 * 100},
                     {R::AnnualRoi, 37188.5985 / 11500 * 100 / 20}}};
    Figures f(cash.given);
    // PayCalc has to come first: CalcSavings reads the FinancedCost of 11500 and the
    // MonthlyPayment of 0 that it writes. The other way round, both would still be Untouched and
    // the difference would be taken from 777.
    QCOMPARE(run(&SavingsCalculation::PayCalc, f), 0);
    QCOMPARE(run(&SavingsCalculation::CalcSavings, f), 0);
    // Each result role is listed in the case, so none is passed over and none may still be
    // Untouched.
    check(f, cash);
}

QTEST_MAIN(SavingsCalculationTest)
#include "tst_savingscalculation.moc"

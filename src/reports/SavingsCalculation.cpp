#include "reports/SavingsCalculation.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "reports/SavingsFigures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace corvalith {

namespace {
using R = SavingsRole;
constexpr int CurrencyDecimals = 4;

constexpr R PaymentResults[] = {R::MonthlyPayment, R::FinancedCost, R::TotalMonthlyPayment};
constexpr R SavingsResults[] = {R::TotalSavings,
                                R::SavingsLessInvestment,
                                R::AverageMonthlySavings,
                                R::MonthlyInvestment,
                                R::TotalRoi,
                                R::AnnualRoi};

// The results worked out from other results, each after those it is worked out from.
struct Dependency {
    R result;
    R from[2];
};
constexpr Dependency Dependencies[] = {
    {R::FinancedCost, {R::MonthlyPayment, R::MonthlyPayment}},
    {R::TotalMonthlyPayment, {R::MonthlyPayment, R::MonthlyPayment}},
    {R::SavingsLessInvestment, {R::TotalSavings, R::FinancedCost}},
    {R::AverageMonthlySavings, {R::TotalSavings, R::TotalSavings}},
    {R::MonthlyInvestment, {R::MonthlyPayment, R::AverageMonthlySavings}},
    {R::TotalRoi, {R::TotalSavings, R::FinancedCost}},
    {R::AnnualRoi, {R::TotalRoi, R::TotalRoi}},
};

// A result worked out from an empty one would stand for a figure no step gave.
void emptyWhatEmptyResultsGive(SavingsFigures& f) {
    for (const Dependency& d : Dependencies)
        if (!f.isEmpty(d.result) && (f.isEmpty(d.from[0]) || f.isEmpty(d.from[1])))
            f.clear(d.result);
}

double currency(double amount) {
    return numbers::roundHalfEven(amount, CurrencyDecimals);
}

// Writes one calculation's results. A calculation that stops empties the result of the failing
// step and those after it, which would otherwise still show the figures of other inputs.
class Results {
public:
    Results(SavingsFigures& figures, std::span<const R> order) : f(figures), m_order(order) {}

    void put(R role, double value) {
        if (!std::isfinite(value))
            throw Error(ErrorNumber::Overflow);
        f.setValue(role, value);
        const auto at = std::find(m_order.begin(), m_order.end(), role);
        m_reached = std::max(m_reached, std::distance(m_order.begin(), at) + 1);
    }
    void putAmount(R role, double amount) {
        if (!std::isfinite(amount))
            throw Error(ErrorNumber::Overflow);
        put(role, currency(amount));
    }
    void stopped() {
        for (auto at = m_order.begin() + m_reached; at != m_order.end(); ++at)
            f.clear(*at);
    }

private:
    SavingsFigures& f;
    std::span<const R> m_order;
    std::ptrdiff_t m_reached = 0;
};

template <typename Steps> void calculate(SavingsFigures& f, std::span<const R> order, Steps steps) {
    Results results(f, order);
    try {
        steps(results);
    } catch (const Error&) {
        results.stopped();
        emptyWhatEmptyResultsGive(f);
        throw;
    }
    emptyWhatEmptyResultsGive(f);
}
} // namespace

void SavingsCalculation::PayCalc(SavingsFigures& f) {
    calculate(f, PaymentResults, [&](Results& out) {
        const double term = numbers::roundWholeHalfEven(f.value(R::Term));
        const double investment = currency(f.value(R::Investment));
        if (term == 0) {
            // Paid in cash: nothing a month, no interest, the investment is the whole cost.
            out.putAmount(R::MonthlyPayment, 0);
            out.putAmount(R::FinancedCost, std::fabs(investment));
            out.putAmount(R::TotalMonthlyPayment, 0);
            return;
        }
        // The exact monthly rate, as a lender's annuity takes it.
        const double i = f.value(R::InterestRate) / 100 / 12;
        const double payment = i == 0 ? numbers::divide(investment, term)
                                      : numbers::divide(investment * i, 1 - std::pow(1 + i, -term));
        out.putAmount(R::MonthlyPayment, std::fabs(payment));
        out.putAmount(R::FinancedCost, f.value(R::MonthlyPayment) * f.value(R::Term));
        out.putAmount(R::TotalMonthlyPayment, f.value(R::MonthlyPayment));
    });
}

void SavingsCalculation::CalcSavings(SavingsFigures& f) {
    calculate(f, SavingsResults, [&](Results& out) {
        // No first-year savings, no figure: the information is incomplete.
        if (f.isEmpty(R::FirstYearSavings))
            throw Error(ErrorNumber::Overflow);
        // A life beyond 16 bits is an overflow, as the count of years it is; found before the
        // total is started, so that no total stands for it.
        const int years = numbers::toInteger(f.value(R::Life));
        out.putAmount(R::TotalSavings, 0);
        const double p = f.value(R::Inflation) / 100;
        const double first = f.value(R::FirstYearSavings);
        // Each year's savings grow by the inflation of the year before: year k's are
        // first × (1 + p)^(k - 1).
        for (int k = 1; k <= years; ++k)
            out.putAmount(R::TotalSavings,
                          (k == 1 ? 0 : f.value(R::TotalSavings)) + first * std::pow(1 + p, k - 1));
        const double total = f.value(R::TotalSavings);
        const double life = f.value(R::Life);
        out.putAmount(R::SavingsLessInvestment, total - f.value(R::FinancedCost));
        out.putAmount(R::AverageMonthlySavings, numbers::divide(total, life * 12));
        out.putAmount(R::MonthlyInvestment,
                      f.value(R::MonthlyPayment) - f.value(R::AverageMonthlySavings));
        out.put(R::TotalRoi, numbers::divide(total, f.value(R::FinancedCost)) * 100);
        out.put(R::AnnualRoi, numbers::divide(f.value(R::TotalRoi), life));
    });
}

} // namespace corvalith

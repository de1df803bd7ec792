#include "reports/SavingsCalculation.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "reports/SavingsFigures.h"

#include <cmath>

namespace corvalith {

namespace {
using R = SavingsRole;
constexpr int CurrencyDecimals = 4;

double currency(double amount) {
    return numbers::roundHalfEven(amount, CurrencyDecimals);
}

void put(SavingsFigures& f, SavingsRole role, double value) {
    if (!std::isfinite(value))
        throw Error::overflow();
    f.setValue(role, value);
}

void putAmount(SavingsFigures& f, SavingsRole role, double amount) {
    if (!std::isfinite(amount))
        throw Error::overflow();
    put(f, role, currency(amount));
}
} // namespace

double SavingsCalculation::monthlyRate(double yearlyPercent) {
    return numbers::roundHalfEven(yearlyPercent / 100 / 12, 4);
}

void SavingsCalculation::PayCalc(SavingsFigures& f) {
    const double term = numbers::roundWholeHalfEven(f.value(R::Term));
    const double investment = currency(f.value(R::Investment));
    const double i = monthlyRate(f.value(R::InterestRate));
    const double payment = i == 0 ? numbers::divide(investment, term)
                                  : numbers::divide(investment * i, 1 - std::pow(1 + i, -term));
    putAmount(f, R::MonthlyPayment, std::fabs(payment));
    putAmount(f, R::FinancedCost, f.value(R::MonthlyPayment) * f.value(R::Term));
    putAmount(f, R::TotalMonthlyPayment, f.value(R::MonthlyPayment));
}

void SavingsCalculation::CalcSavings(SavingsFigures& f) {
    putAmount(f, R::TotalSavings, 0);
    const double p = f.value(R::Inflation) / 100;
    // A life beyond 16 bits is an overflow, as the count of years it is.
    const int years = numbers::toInteger(f.value(R::Life));
    const double first = f.value(R::FirstYearSavings);
    for (int k = 1; k <= years; ++k) {
        const double total = k == 1 ? first : f.value(R::TotalSavings) + first + first * k * p;
        putAmount(f, R::TotalSavings, total);
    }
    const double total = f.value(R::TotalSavings);
    const double life = f.value(R::Life);
    putAmount(f, R::SavingsLessInvestment, total - f.value(R::FinancedCost));
    putAmount(f, R::AverageMonthlySavings, numbers::divide(total, life * 12));
    putAmount(f, R::MonthlyInvestment,
              f.value(R::MonthlyPayment) - f.value(R::AverageMonthlySavings));
    put(f, R::TotalRoi, numbers::divide(total, f.value(R::FinancedCost)) * 100);
    put(f, R::AnnualRoi, numbers::divide(f.value(R::TotalRoi), life));
}

} // namespace corvalith

#pragma once

namespace corvalith {

// The figures of one comparison of the savings calculator, each held by a box.
enum class SavingsRole {
    FirstYearSavings,
    Investment,
    Life,      // years
    Inflation, // % a year
    MonthlyPayment,
    InterestRate, // % a year
    Term,         // months
    TotalSavings,
    SavingsLessInvestment,
    TotalRoi,  // %
    AnnualRoi, // %
    FinancedCost,
    TotalMonthlyPayment,
    AverageMonthlySavings,
    MonthlyInvestment,
};

// Where a savings calculation reads and writes its figures: a value written is read back as
// it was taken, so each step reads what an earlier one left.
class SavingsFigures {
public:
    virtual ~SavingsFigures() = default;

    virtual double value(SavingsRole role) const = 0;
    virtual void setValue(SavingsRole role, double value) = 0;
    // A figure left empty holds no result; it reads as 0.
    virtual bool isEmpty(SavingsRole role) const = 0;
    virtual void clear(SavingsRole role) = 0;
};

} // namespace corvalith

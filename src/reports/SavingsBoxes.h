#pragma once

#include "reports/SavingsFigures.h"

#include <optional>

namespace corvalith {

class NumberBox;
struct SavingsCalculatorControls;

// One comparison's figures as the savings calculator's boxes hold them (comparisons 1 to 3).
class SavingsBoxes : public SavingsFigures {
public:
    SavingsBoxes(const SavingsCalculatorControls& controls, int comparison)
        : c(controls), m_comparison(comparison) {}

    double value(SavingsRole role) const override;
    void setValue(SavingsRole role, double value) override;
    bool isEmpty(SavingsRole role) const override;
    void clear(SavingsRole role) override;
    NumberBox* box(SavingsRole role) const;

    // Which box holds a figure: a currency box (fpccost) or a number box (fdsrate), by index.
    struct Place {
        bool currency = false;
        int index = 0;
    };
    static Place place(SavingsRole role, int comparison);
    // The comparison and figure of a box, none for an index no figure has.
    struct Figure {
        int comparison = 0;
        SavingsRole role = SavingsRole::FirstYearSavings;
    };
    static std::optional<Figure> figureOf(bool currency, int index);

    // The roles in the order of the job summary's savings calculator names.
    static constexpr SavingsRole SummaryOrder[] = {
        SavingsRole::Investment,        SavingsRole::Life,
        SavingsRole::Inflation,         SavingsRole::MonthlyPayment,
        SavingsRole::InterestRate,      SavingsRole::Term,
        SavingsRole::TotalSavings,      SavingsRole::SavingsLessInvestment,
        SavingsRole::TotalRoi,          SavingsRole::AnnualRoi,
        SavingsRole::FinancedCost,      SavingsRole::AverageMonthlySavings,
        SavingsRole::MonthlyInvestment,
    };
    static constexpr int RoleCount = 15;

private:
    const SavingsCalculatorControls& c;
    int m_comparison;
};

} // namespace corvalith

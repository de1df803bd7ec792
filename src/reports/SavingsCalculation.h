#pragma once

namespace corvalith {

class SavingsFigures;

// The savings calculator's arithmetic on one comparison's figures. Amounts are currency: each
// written amount is rounded to 4 decimals, halves to even. A step that fails (a division by
// zero, a result no number can hold) raises the Error: 0 / 0 and too large a result are error
// 6, another division by zero error 11. The results the steps before it wrote stay; its own and
// those after it are emptied. Each calculation ends by emptying every result worked out from
// an empty one, so no figure stands for a step that gave none.
class SavingsCalculation {
public:
    // The level monthly payment that repays the investment over the term at the interest
    // rate, the financed cost and the total monthly payment. A term of 0 months is a cash
    // purchase: no payment, and the investment is the whole cost.
    static void PayCalc(SavingsFigures& figures);
    // The savings over the life, each year's grown by the inflation, the savings less the
    // financed cost, the monthly savings and investment and the two returns on investment.
    static void CalcSavings(SavingsFigures& figures);
};

} // namespace corvalith

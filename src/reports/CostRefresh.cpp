#include "reports/CostRefresh.h"

#include "core/Error.h"
#include "mainwindow/form/MainWindowControls.h"
#include "mainwindow/form/MainWindowState.h"
#include "reports/CostTotals.h"

namespace corvalith {

void CostRefresh::SystemCostCalc() {
    std::array<bool, 4> included{};
    for (int column = 0; column < 4; ++column)
        included[column] = c.chkdata(column)->value() != 0;
    const CostTotals::Parts parts{c.chkdata(7)->value() != 0, c.chkdata(6)->value() != 0,
                                  c.chkdata(5)->value() != 0};
    s.annualCosts = CostTotals::annualCosts(s.records, included, parts);
}

void CostRefresh::CalcCost() {
    try {
        SystemCostCalc();
        for (int column = 3; column >= 0; --column)
            c.fpcsys(column)->setText(QString::number(s.annualCosts[column]));
    } catch (const Error&) {
        // The refresh has no message of its own: what it could not redo stays as drawn.
    }
}

} // namespace corvalith

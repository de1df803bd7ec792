/*
 * Works out the four yearly totals from the records and ticks, keeps them in the window state,
 * then passes them to the charts and total boxes. CalcCost computes them before it touches either,
 * so a total that overflows leaves the stored totals, the charts and the boxes as they were.
 */
#include "reports/CostRefresh.h"

#include "core/Error.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ResultChart.h"
#include "reports/CostCharts.h"
#include "reports/CostTicks.h"
#include "reports/CostTotals.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

void CostRefresh::SystemCostCalc() {
    const CostTicks ticks = CostTicks::of(c);
    s.annualCosts = CostTotals::annualCosts(s.records, ticks.included, ticks.parts);
}

void CostRefresh::CalcCost() {
    try {
        SystemCostCalc();
        m_charts.setTypes({ResultChart::AnnualCost, ResultChart::CostPerMbtuh});
        for (int column = 3; column >= 0; --column) {
            m_charts.annualCost(column, s.annualCosts[column]);
            c.fpcsys(column)->setText(QString::number(s.annualCosts[column]));
        }
        m_charts.drawAfterTotals();
    } catch (const Error& error) {
        // Never a chart half drawn without a word.
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("CalcCost"));
    }
}

} // namespace corvalith

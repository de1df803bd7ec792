/*
 * Builds a list of labelled bars from the ticks, the rate boxes and the ROI result boxes, then
 * copies it into a chart as one row with a column for each bar. It reads the ROI from the boxes,
 * so they must be filled before drawing.
 */
#include "reports/RoiChart.h"

#include "core/Numbers.h"
#include "form/ComparisonTable.h"
#include "form/DataCheck.h"
#include "form/MainWindowControls.h"
#include "form/ResultChart.h"
#include "form/RoiBox.h"

namespace corvalith {

void RoiChart::draw(MainWindowControls& c, const ComparisonTable& comparisons) {
    draw(*c.MSChart1(ResultChart::Roi), c, comparisons);
}

void RoiChart::clear(MainWindowControls& c) {
    c.MSChart1(ResultChart::Roi)->setRowCount(0);
    c.MSChart1(ResultChart::Roi)->setColumnCount(0);
}

void RoiChart::draw(Chart& chart, const MainWindowControls& c, const ComparisonTable& comparisons) {
    QList<std::pair<QString, double>> bars;
    if (c.chkdata(DataCheck::IncomeInterest)->value() != 0)
        bars.append({QStringLiteral("Income Interest"), c.fpdroi(RoiBox::IncomeRate)->value()});
    if (c.chkdata(DataCheck::LoanInterest)->value() != 0)
        bars.append({QStringLiteral("Loan Interest"), c.fpdroi(RoiBox::LoanRate)->value()});
    const char* names[] = {"Comparison I ROI", "Comparison II ROI", "Comparison III ROI"};
    for (int n = 1; n <= 3; ++n)
        if (numbers::asNumber(comparisons.cell(5, n)) == 1)
            bars.append(
                {QString::fromLatin1(names[n - 1]), c.fpdroi(RoiBox::Roi + n - 1)->value()});

    chart.setColumnCount(int(bars.size()));
    chart.setRowCount(1);
    chart.setRow(1);
    for (int column = 1; column <= bars.size(); ++column) {
        chart.setColumn(column);
        chart.setColumnLabel(bars[column - 1].first);
        chart.setData(numbers::plainText(bars[column - 1].second));
    }
}

} // namespace corvalith

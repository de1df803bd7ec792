/*
 * Fills the main window's three cost charts: annual cost, cost per MBTUH and fuel cost per bin.
 * The annual chart gets one system's total per annualCost() call; drawAfterTotals() then adds its
 * texts and draws the other two from the grids, through MbtuhChartFigures and BinCostFigures. A
 * chart is written through a current row and column, so setRow and setColumn must come before the
 * setData or label call they apply to. Chart rows, columns and series count from 1, systems and
 * figures from 0.
 */
#include "reports/CostCharts.h"

#include "core/Numbers.h"
#include "form/DataCheck.h"
#include "form/DataGrid.h"
#include "form/DisplayUnit.h"
#include "form/GraphTypeOption.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ResultChart.h"
#include "form/TurnButton.h"
#include "platform/Dialogs.h"
#include "reports/BinCostFigures.h"
#include "reports/MbtuhChartFigures.h"
#include "reports/SystemSeries.h"

namespace corvalith {

namespace {
using R = ResultChart;

// The data rows of a bin grid as the fuel cost per bin chart reads them.
QList<BinCostFigures::GridRow> rowsOf(const Grid* grid, int costColumn) {
    QList<BinCostFigures::GridRow> rows;
    // Starts at 1 because row 0 is not a data row.
    for (int row = 1; row < grid->rows(); ++row)
        rows.append({grid->text(row, 0), grid->text(row, costColumn)});
    return rows;
}
} // namespace

bool CostCharts::included(int system) const {
    return c.chkdata(DataCheck::System + system)->value() != 0;
}

void CostCharts::setTypes(const QList<int>& charts) {
    // The first ticked option decides; with none ticked the charts keep their types.
    for (int option = GraphTypeOption::TwoD; option <= GraphTypeOption::Pie; ++option)
        if (c.optdata(option)->value()) {
            setTypes(option, charts);
            return;
        }
}

void CostCharts::setTypes(int option, const QList<int>& charts) {
    // By GraphTypeOption.
    const ChartType bars[] = {ChartType::Bars2D, ChartType::Bars3D, ChartType::Pie2D};
    // Only the annual cost chart can become a pie; under the pie option the other two are drawn as
    // 2D lines.
    const ChartType lines[] = {ChartType::Lines2D, ChartType::Lines3D, ChartType::Lines2D};
    for (int chart : charts)
        c.MSChart1(chart)->setChartType(chart == R::AnnualCost ? bars[option] : lines[option]);
}

void CostCharts::optdataClick(int index) {
    if (index < GraphTypeOption::TwoD || index > GraphTypeOption::Pie)
        return;
    setTypes(index, {R::AnnualCost, R::CostPerMbtuh, R::FuelCostPerBin});
    // The turn buttons go with the 3D view and are hidden for the other two types.
    for (int button = TurnButton::Up; button <= TurnButton::Right; ++button)
        c.vaBtn1(button)->setVisible(index == GraphTypeOption::ThreeD);
}

void CostCharts::annualCost(int system, qint32 total) {
    Chart* chart = c.MSChart1(R::AnnualCost);
    // The size is set only when it differs, so the calls for the other systems do not resize a
    // chart that already holds totals. System 2, for example, then fills column 3.
    if (chart->columnCount() != 4 || chart->rowCount() != 1) {
        chart->setColumnCount(4);
        chart->setRowCount(1);
    }
    chart->setRow(1);
    chart->setColumn(system + 1);
    chart->setData(QString::number(total));
}

void CostCharts::annualCostTexts() {
    Chart* chart = c.MSChart1(R::AnnualCost);
    for (int column = 1; column <= 4; ++column) {
        chart->setColumn(column);
        chart->setColumnLabel(SystemSeries::name(column - 1));
    }
    SystemSeries::colourBySystem(*chart);
    chart->setCategoryAxisTitle(QStringLiteral("Systems"));
    chart->setValueAxisTitle(QStringLiteral("Est. Annual Cost"));
    chart->setTitle(QStringLiteral("Approximate Cost Comparisons"));
    chart->setFootnote(QStringLiteral(
        "Actual Costs will vary depending on Life Style. These are estimated costs only."));
}

void CostCharts::drawAfterTotals() {
    // Runs before the check below, so the annual chart has its texts even when no system is
    // ticked; the other two charts then stay as they were.
    annualCostTexts();
    bool any = false;
    for (int system = 0; system < 4; ++system)
        any = any || included(system);
    if (!any) {
        Dialogs::instance().message(
            QStringLiteral("You must select at least one system to display!"));
        return;
    }
    costPerMbtuh();
    fuelCostPerBin();
}

void CostCharts::costPerMbtuh() {
    Chart* chart = c.MSChart1(R::CostPerMbtuh);
    setTypes({R::CostPerMbtuh});
    chart->setLegendShown(true);
    chart->setCategoryAxisTitle(QStringLiteral("Temperature"));
    chart->setValueAxisTitle(QStringLiteral("Cost per MBTUH ($)"));
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    const double design =
        engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit);
    const Grid* grid = c.vsfdata(DataGrid::Comparison);
    // The figures ask for cells by row and column without knowing the grid's size. A row past the
    // end counts as not hidden and a cell outside the grid as empty text.
    const MbtuhChartFigures figures = MbtuhChartFigures::of(
        design,
        {[grid](int row) { return row < grid->rows() && grid->isRowHidden(row); },
         [grid](int row, int column) {
             return row < grid->rows() && column < grid->cols() ? grid->text(row, column)
                                                                : QString();
         }},
        unit);
    chart->setRowCount(int(figures.labels.size()));
    chart->setColumnCount(8);
    for (int series = 1; series <= 8; ++series) {
        // Each system has two series, the heat pump on the odd number and the furnace on the even
        // one: series 5 gives (5 - 1) / 2 = 2, the heat pump of system 2, and series 6 is its
        // furnace.
        const int system = (series - 1) / 2;
        const bool heatPump = series % 2 == 1;
        chart->setColumn(series);
        chart->setColumnLabel(SystemSeries::name(system) +
                              (heatPump ? QStringLiteral(" HP") : QStringLiteral(" Furnace")));
        chart->setSeriesColor(series, heatPump ? SystemSeries::colour(system)
                                               : SystemSeries::secondColour(system));
        // An earlier draw may have hidden this series, so each one is turned on again before the
        // last loop decides which to leave out.
        chart->setSeriesVisible(series, true);
    }
    for (int j = 1; j <= figures.labels.size(); ++j) {
        chart->setRow(j);
        chart->setRowLabel(figures.labels[j - 1]);
        for (int series = 1; series <= 8; ++series) {
            chart->setColumn(series);
            chart->setData(figures.values[j - 1][series - 1]);
        }
    }
    chart->setValueScale({false, figures.minimum, figures.maximum, 5, 5});
    // A system not included, or a line with no cost in any row (no heat pump), is left out.
    for (int series = 1; series <= 8; ++series)
        if (!included((series - 1) / 2) || !figures.hasData[series - 1]) {
            // The legend text is emptied along with the line, so the legend does not name a line
            // that is not drawn.
            chart->setSeriesVisible(series, false);
            chart->setLegendText(series, QString());
        }
}

void CostCharts::fuelCostPerBin() {
    Chart* chart = c.MSChart1(R::FuelCostPerBin);
    setTypes({R::FuelCostPerBin});
    chart->setLegendShown(true);
    chart->setCategoryAxisTitle(QStringLiteral("Bin Midpoint"));
    chart->setValueAxisTitle(QStringLiteral("Cost ($)"));
    std::array<BinCostFigures::SystemGrids, 4> grids;
    // The cost is in column 12 of a heating grid and column 8 of a cooling grid; rowsOf takes the
    // temperature text from column 0 of both.
    for (int k = 0; k < 4; ++k)
        grids[k] = {rowsOf(c.vsfdata(DataGrid::Heating[k]), 12),
                    rowsOf(c.vsfdata(DataGrid::Cooling[k]), 8)};
    const BinCostFigures figures =
        BinCostFigures::of(s.designHeatingBin, s.designCoolingBin, grids, DisplayUnit::of(c));
    chart->setRowCount(int(figures.labels.size()));
    chart->setColumnCount(4);
    for (int k = 0; k < 4; ++k) {
        const int series = k + 1;
        // Set both ways on each draw, so a system whose grids have gained rows since the last draw
        // shows again.
        chart->setSeriesVisible(series, figures.calculated[k]);
        chart->setLegendText(series, figures.calculated[k] ? SystemSeries::name(k) : QString());
        chart->setColumn(series);
        for (int j = 1; j <= figures.labels.size(); ++j) {
            chart->setRow(j);
            chart->setRowLabel(figures.labels[j - 1]);
            chart->setData(QString::number(figures.sums[k][j - 1]));
        }
    }
    SystemSeries::colourBySystem(*chart);
    // Having grid rows is not enough: a system also has to be ticked. This pass hides the series
    // that were calculated but are not included.
    for (int k = 0; k < 4; ++k)
        if (!included(k) && chart->isSeriesVisible(k + 1)) {
            chart->setSeriesVisible(k + 1, false);
            chart->setLegendText(k + 1, QString());
        }
}

} // namespace corvalith

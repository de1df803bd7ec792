#include "form/ShownResults.h"

#include "form/GridLayouts.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SystemRecordLayout.h"

namespace corvalith {

namespace {
constexpr int CoolingGrids[] = {2, 3, 4, 5};
constexpr int HeatingGrids[] = {6, 7, 8, 9};
constexpr int ComparisonGrid = 10;
constexpr int RunHourBoxes[] = {2, 3, 12, 8}; // cooling, furnace, heat pump, continuous fan
constexpr int ChartCount = 5;
constexpr int CoolingRunHoursEntry = 32;
} // namespace

void ShownResults::clear() {
    clearGrids();
    clearCosts();
    clearRunHours();
    clearCharts();
}

void ShownResults::clearGrids() {
    for (int index : CoolingGrids)
        GridLayouts::coolingBins(*c.vsfdata(index));
    for (int index : HeatingGrids)
        GridLayouts::heatingBins(*c.vsfdata(index));
    layOutComparison();
}

void ShownResults::layOutComparison() {
    // The calculation hides the rows below the design bin and the furnace-only columns; a
    // fresh load hides none.
    Grid& comparison = *c.vsfdata(ComparisonGrid);
    comparison.setRows(1);
    GridLayouts::comparison(c);
    for (int row = 1; row < comparison.rows(); ++row)
        comparison.setRowHidden(row, false);
    for (int col = 0; col < comparison.cols(); ++col)
        comparison.setColHidden(col, false);
}

void ShownResults::clearCosts() {
    for (const BoxField& box : SystemRecordLayout::CostBoxes) {
        c.fpccost(box.box)->clear();
        for (int column = 0; column < 4; ++column)
            s.records.setField(box.field, column, QString());
    }
    for (int column = 0; column < 4; ++column)
        c.fpcsys(column)->clear();
    s.annualCosts = {};
}

void ShownResults::clearRunHours() {
    for (int box : RunHourBoxes)
        c.fpdopt(box)->clear();
    s.runHourColumns = {};
    s.binHours[CoolingRunHoursEntry] = 0;
}

void ShownResults::clearCharts() {
    for (int index = 0; index < ChartCount; ++index) {
        Chart* chart = c.MSChart1(index);
        chart->setRowCount(0);
        chart->setColumnCount(0);
    }
}

} // namespace corvalith

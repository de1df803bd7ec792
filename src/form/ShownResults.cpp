#include "form/ShownResults.h"

#include "form/CostBox.h"
#include "form/DataGrid.h"
#include "form/FormContext.h"
#include "form/GridLayouts.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/ReportProcedures.h"
#include "form/ReportWindows.h"
#include "form/ResultChart.h"
#include "form/RoiBox.h"
#include "form/SystemRecordLayout.h"

namespace corvalith {

namespace {
constexpr int CoolingRunHoursEntry = 32;
// The "ROI" tab: the savings of comparisons 1 to 3, the operating costs of the two systems
// compared, and the ROI, payback, income-interest and loan-interest boxes.
constexpr int SavingsBoxes[] = {CostBox::Savings, CostBox::Savings + 1, CostBox::Savings + 2};
constexpr int OperatingCostBoxes[] = {CostBox::OperatingFrom, CostBox::OperatingTo};
constexpr int RoiResultBoxes[] = {RoiBox::Roi,
                                  RoiBox::Roi + 1,
                                  RoiBox::Roi + 2,
                                  RoiBox::Payback,
                                  RoiBox::Payback + 1,
                                  RoiBox::Payback + 2,
                                  RoiBox::IncomeInterest,
                                  RoiBox::IncomeInterest + 1,
                                  RoiBox::IncomeInterest + 2,
                                  RoiBox::LoanInterest,
                                  RoiBox::LoanInterest + 1,
                                  RoiBox::LoanInterest + 2};
constexpr int OperatingCostRows[] = {10, 11};
constexpr int OperatingCostCount = 4; // of the ROI cost table, before the installation costs
} // namespace

void ShownResults::clear() {
    MainWindowState& s = m_context.state;
    // Emptying a box is no edit: the handlers that would store it into the comparisons stay out.
    const ProgramWrite quiet(s, ProgramWrite::Reason::SystemLoad);
    clearGrids();
    clearCosts();
    clearRunHours();
    clearCharts();
    clearOperatingCosts();
    // The job summary follows too.
    clearComparisonResults();
}

void ShownResults::clearComparisonResults() {
    MainWindowControls& c = m_context.controls;
    const ProgramWrite quiet(m_context.state, ProgramWrite::Reason::SystemLoad);
    for (int box : SavingsBoxes)
        c.fpccost(box)->clear();
    for (int box : RoiResultBoxes)
        c.fpdroi(box)->clear();
    Chart* chart = c.MSChart1(ResultChart::Roi);
    chart->setRowCount(0);
    chart->setColumnCount(0);
    m_context.reportWindows().clearSavingsResults();
    m_context.reports().clearJobFigures();
}

void ShownResults::clearGrids() {
    MainWindowControls& c = m_context.controls;
    for (int index : DataGrid::Cooling)
        GridLayouts::coolingBins(*c.vsfdata(index));
    for (int index : DataGrid::Heating)
        GridLayouts::heatingBins(*c.vsfdata(index));
    layOutComparison();
}

void ShownResults::layOutComparison() {
    MainWindowControls& c = m_context.controls;
    // The calculation hides the rows below the design bin and the furnace-only columns; a
    // fresh load hides none.
    Grid& comparison = *c.vsfdata(DataGrid::Comparison);
    comparison.setRows(1);
    GridLayouts::comparison(c);
    for (int row = 1; row < comparison.rows(); ++row)
        comparison.setRowHidden(row, false);
    for (int col = 0; col < comparison.cols(); ++col)
        comparison.setColHidden(col, false);
}

void ShownResults::clearCosts() {
    MainWindowControls& c = m_context.controls;
    MainWindowState& s = m_context.state;
    for (const BoxField& box : SystemRecordLayout::CostBoxes) {
        c.fpccost(box.box)->clear();
        for (int column = 0; column < 4; ++column)
            s.records.setField(box.field, column, QString());
    }
    for (int column = 0; column < 4; ++column)
        c.fpcsys(column)->clear();
    s.annualCosts = {};
    // The balance points come from the same calculation as the costs.
    for (const BoxField& box :
         {SystemRecordLayout::ThermalBalanceBox, SystemRecordLayout::EconomicBalanceBox}) {
        c.fpdseer(box.box)->clear();
        for (int column = 0; column < 4; ++column)
            s.records.setField(box.field, column, QString());
    }
}

void ShownResults::clearRunHours() {
    MainWindowControls& c = m_context.controls;
    MainWindowState& s = m_context.state;
    for (int box : OptBox::RunHours)
        c.fpdopt(box)->clear();
    s.runHourColumns = {};
    s.runHoursFound = {};
    s.binHours[CoolingRunHoursEntry] = 0;
}

void ShownResults::clearCharts() {
    for (int index = ResultChart::Results; index <= ResultChart::FuelCostPerBin; ++index) {
        Chart* chart = m_context.controls.MSChart1(index);
        chart->setRowCount(0);
        chart->setColumnCount(0);
    }
}

// The operating costs are the systems' annual totals: they go with them.
void ShownResults::clearOperatingCosts() {
    MainWindowControls& c = m_context.controls;
    MainWindowState& s = m_context.state;
    for (int box : OperatingCostBoxes)
        c.fpccost(box)->clear();
    for (int comparison = 1; comparison <= ComparisonTable::ComparisonCount; ++comparison)
        for (int row : OperatingCostRows)
            s.comparisons.setCell(row, comparison, s.freshLoad.comparisons.cell(row, comparison));
    for (int system = 0; system < OperatingCostCount; ++system)
        s.roiCosts[system] = s.freshLoad.roiCosts[system];
}

} // namespace corvalith

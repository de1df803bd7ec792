#pragma once

#include "form/ReportProcedures.h"
#include "reports/BinGridViews.h"
#include "reports/ComparisonPairing.h"
#include "reports/CostCharts.h"
#include "reports/CostRefresh.h"
#include "reports/JobSummary.h"
#include "reports/ResultsViews.h"
#include "reports/RoiCalculation.h"
#include "reports/SummaryFile.h"

namespace corvalith {

struct FormContext;

// The comparisons on the main window: cost totals and charts, comparison pairing, the job
// summary, the ROI calculation and chart, the results views and the bin grid views. Connects the
// controls it handles when built.
class MainWindowReports : public ReportProcedures {
public:
    explicit MainWindowReports(const FormContext& context);

    void CalcCost() override;
    void DoInit() override;
    void ROIcstcalc() override;
    void POPsysoc() override;
    void optcompClick(int index) override;
    void vbt1Click(int index) override;
    void vbtgrdClick(int index) override;
    void clearJobFigures() override;
    void summaryAsShown() override;

    // The chkdata array: the comparison refresh, then the cost totals and the job summary for
    // the "Include Systems" and "System Options" boxes.
    void chkdataClick(int index);

private:
    void connect();

    const FormContext& m_context;
    SummaryFile m_summaryFile;
    CostCharts m_charts;
    CostRefresh m_costs;
    ComparisonPairing m_pairing;
    RoiCalculation m_roi;
    JobSummary m_jobSummary;
    BinGridViews m_gridViews;
    ResultsViews m_views;
};

} // namespace corvalith

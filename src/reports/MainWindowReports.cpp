/*
 * Routes the window's events and the other rooms' calls to the objects that do the work: charts,
 * totals, pairing, savings, summary and views. They share one context and one summary file. This
 * class itself decides little beyond which object gets a click and when the job summary has to be
 * written again.
 */
#include "reports/MainWindowReports.h"

#include "form/DataCheck.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/ReportWindows.h"
#include "form/ResultButton.h"
#include "form/SummaryKeys.h"

namespace corvalith {

MainWindowReports::MainWindowReports(const FormContext& context)
    : m_context(context), m_summaryFile(context.settings),
      m_charts(context.controls, context.state), m_costs(context.controls, context.state, m_charts),
      m_pairing(context), m_roi(context, m_pairing, m_summaryFile),
      m_jobSummary(context, m_summaryFile), m_gridViews(context.controls, context.state),
      m_views(context, [this] { CalcCost(); }) {
    // Comes last because the handlers use the members built above.
    connect();
}

void MainWindowReports::connect() {
    MainWindowControls& c = m_context.controls;
    c.cmbcpr.connect(&ComboBox::clicked, [this](int index) { m_pairing.cmbcprClick(index); });
    // Price boxes report both while they change and when they are validated, and both lead to the
    // same handler, so it can run twice for one entry.
    c.fpccost.connect(&NumberBox::changed, [this](int index) { m_pairing.fpccostChange(index); });
    c.fpccost.connect(&InputBox::validate, [this](int index) { m_pairing.fpccostChange(index); });
    c.chkdata.connect(&CheckBox::clicked, [this](int index) { chkdataClick(index); });
    c.optdata.connect(&OptionButton::clicked, [this](int index) { m_charts.optdataClick(index); });
    c.vaBtn1.connect(&CommandButton::clicked, [this](int index) { m_views.vaBtn1Click(index); });
}

void MainWindowReports::CalcCost() {
    m_costs.CalcCost();
}

void MainWindowReports::DoInit() {
    m_jobSummary.DoInit();
}

void MainWindowReports::ROIcstcalc() {
    m_pairing.ROIcstcalc();
}

void MainWindowReports::POPsysoc() {
    m_pairing.POPsysoc();
}

void MainWindowReports::optcompClick(int index) {
    m_pairing.optcompClick(index);
}

void MainWindowReports::vbt1Click(int index) {
    switch (index) {
    case ResultButton::Calculate:
        m_roi.calculate();
        break;
    case ResultButton::SavingsCalculator:
        m_context.reportWindows().frmyear();
        break;
    default:
        // Buttons other than the two above belong to the result views.
        m_views.vbt1Click(index);
        break;
    }
}

void MainWindowReports::vbtgrdClick(int index) {
    m_gridViews.vbtgrdClick(index);
}

void MainWindowReports::clearJobFigures() {
    // The job's own keys are written with their present values and the savings keys with empty
    // text, all in one write, so figures of an earlier job don't stay beside the new ones.
    SummaryFile::Keys keys = m_jobSummary.keys();
    for (const QString& key : SummaryKeys::roiKeys() + SummaryKeys::savingsCalculatorKeys())
        keys.append({key, QString()});
    m_summaryFile.write(keys);
}

void MainWindowReports::summaryAsShown() {
    // Saved first, since keys() reads the records and would miss edits still on the screen. Unlike
    // DoInit, this does not recalculate: the totals go out as the boxes show them.
    m_context.main().saveScreen(m_context.state.currentSystem.column());
    m_summaryFile.write(m_jobSummary.keys());
}

// The pairing handles the click first. The summary is then rewritten just for the ticks that
// change the totals, and DoInit recalculates those on its way. The second range relies on GraphFan
// having the lowest index of its group and GraphCooling the highest.
void MainWindowReports::chkdataClick(int index) {
    m_pairing.chkdataClick(index);
    // The job summary holds the totals as drawn: it is written with them.
    if ((index >= DataCheck::System && index <= DataCheck::System + 3) ||
        (index >= DataCheck::GraphFan && index <= DataCheck::GraphCooling))
        DoInit();
}

} // namespace corvalith

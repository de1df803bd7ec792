/*
 * Builds the common base of the printed reports, whose single chart is stored in the detail under
 * a fixed name. A report has to call addChart before chart can find it.
 */
#include "reports/PrintedReport.h"

#include "platform/chart/Chart.h"
#include "platform/report/ReportChart.h"

namespace corvalith {

// The controls and state are held by reference, so they must outlive the report.
PrintedReport::PrintedReport(const ReportInputs& inputs, const QString& name,
                             const QString& caption, const QString& documentName)
    : c(inputs.controls), s(inputs.state), m_inputs(inputs), m_frame(inputs),
      m_report(name, caption, documentName) {}

Chart& PrintedReport::addChart(const QRect& box, const QString& title, const QString& footnote) {
    Chart& added = detail().add<ReportChart>(QStringLiteral("MSChart1"), box).chart();
    added.setTitle(title);
    added.setFootnote(footnote);
    return added;
}

Chart& PrintedReport::chart() {
    return detail().chart(QStringLiteral("MSChart1")).chart();
}

void PrintedReport::fillFrame(bool consultantAndPhone, bool designConditions) {
    m_frame.fill(m_report, consultantAndPhone, designConditions);
}

} // namespace corvalith

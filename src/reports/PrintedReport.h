#pragma once

#include "platform/report/Report.h"
#include "reports/ReportFrameFill.h"
#include "reports/ReportInputs.h"

namespace corvalith {

class Chart;
class ReportSection;

// One of the seven printed reports: its layout on the report engine, its frame and the format
// events that fill it from the main window when it is prepared.
class PrintedReport {
public:
    virtual ~PrintedReport() = default;
    PrintedReport(const PrintedReport&) = delete;
    PrintedReport& operator=(const PrintedReport&) = delete;

    Report& report() { return m_report; }
    void prepare() { m_report.prepare(); }

protected:
    // name: the layout's; caption: the preview window's; documentName: the print job's.
    PrintedReport(const ReportInputs& inputs, const QString& name, const QString& caption,
                  const QString& documentName);

    ReportSection& header() { return m_report.pageHeader(); }
    ReportSection& detail() { return m_report.detail(); }
    ReportSection& footer() { return m_report.pageFooter(); }
    // A chart of the detail with the title and footnote stored with the layout.
    Chart& addChart(const QRect& box, const QString& title, const QString& footnote);
    Chart& chart();
    // Fills the frame in the page header's or the detail's format event.
    void fillFrame(bool consultantAndPhone = true, bool designConditions = true);

    MainWindowControls& c;
    MainWindowState& s;

private:
    ReportInputs m_inputs;
    ReportFrameFill m_frame;
    Report m_report;
};

} // namespace corvalith

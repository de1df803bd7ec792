#pragma once

#include "reports/PrintedReport.h"

namespace corvalith {

// A report whose body is a picture of one of the main window's cost charts as it was last
// drawn, taken through the clipboard, which keeps it afterwards.
class ChartPictureReport : public PrintedReport {
protected:
    // chartIndex: the main window's chart (ResultChart).
    ChartPictureReport(const ReportInputs& inputs, const QString& name, const QString& title,
                       const QString& caption, const QString& documentName, int detailHeight,
                       int chartIndex);

private:
    void detailFormat();

    int m_chartIndex;
};

} // namespace corvalith

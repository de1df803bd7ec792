#pragma once

#include "platform/report/ReportControl.h"

#include <memory>

namespace corvalith {

class Chart;

// A chart control in a report: filled through the chart control's own properties and printed
// as vectors, as it stands when its page is complete.
class ReportChart : public ReportControl {
public:
    ReportChart(QString name, const QRect& box);
    ~ReportChart() override;

    Chart& chart() const { return *m_chart; }

protected:
    ReportDrawing drawing() const override;

private:
    std::unique_ptr<Chart> m_chart;
};

} // namespace corvalith

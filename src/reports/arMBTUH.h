#pragma once

#include "reports/ChartPictureReport.h"

namespace corvalith {

// "Cost per MBTUH": the picture of the main window's cost per MBTUH chart.
class arMBTUH : public ChartPictureReport {
public:
    explicit arMBTUH(const ReportInputs& inputs);
};

} // namespace corvalith

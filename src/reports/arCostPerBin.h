#pragma once

#include "reports/ChartPictureReport.h"

namespace corvalith {

// "Fuel Cost per Bin": the picture of the main window's fuel cost per bin chart, and a footer
// line saying fan costs are left out.
class arCostPerBin : public ChartPictureReport {
public:
    explicit arCostPerBin(const ReportInputs& inputs);
};

} // namespace corvalith

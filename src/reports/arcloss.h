#pragma once

#include "reports/PrintedReport.h"

namespace corvalith {

// "Heat Loss at Design Conditions": the building's loss in 5-degree bands from the winter
// design temperature up to 65 °F.
class arcloss : public PrintedReport {
public:
    explicit arcloss(const ReportInputs& inputs);

private:
    void detailFormat();
};

} // namespace corvalith

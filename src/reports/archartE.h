#pragma once

#include "reports/PrintedReport.h"

namespace corvalith {

// "Estimated Annual Cost Comparison": the annual cost chart of the ticked parts and systems,
// and a table of every cost part of the four systems. Rewrites the annual total boxes.
class archartE : public PrintedReport {
public:
    explicit archartE(const ReportInputs& inputs);

private:
    void detailFormat();
};

} // namespace corvalith

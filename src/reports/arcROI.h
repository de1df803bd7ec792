#pragma once

#include "reports/PrintedReport.h"

namespace corvalith {

// "Estimated Return on Investment": the ROI chart, the four systems' equipment and the three
// comparisons, the ones not made left out. Recomputes nothing: it prints the "ROI" tab.
class arcROI : public PrintedReport {
public:
    explicit arcROI(const ReportInputs& inputs);

private:
    void buildTable();
    void detailFormat();
    // made: whether comparison n prints; its column is hidden when not.
    void fillComparison(int n, bool made);
    void fillSystemLines();
};

} // namespace corvalith

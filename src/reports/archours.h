#pragma once

#include "reports/PrintedReport.h"

namespace corvalith {

// "Hours Recorded In Temperature Bins": the hours of the heating bins from the design bin to
// bin 20, as a chart and as each bin's share of them. Leaves the engine's current bin at the
// last bin printed.
class archours : public PrintedReport {
public:
    explicit archours(const ReportInputs& inputs);

    static constexpr int RowHeight = 225; // twips

private:
    void detailFormat();
    void nextBin(int bin);
};

} // namespace corvalith

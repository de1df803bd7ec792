#pragma once

#include "reports/ReportInputs.h"

namespace corvalith {

class Report;

// Fills a report's frame from the boxes as they stand: the date and Job#, the consultant and
// the company phone, the company and customer blocks, then the design conditions block. Every
// text goes in unchanged: nothing trimmed, the city lines joined with two blanks.
class ReportFrameFill {
public:
    explicit ReportFrameFill(const ReportInputs& inputs) : m_inputs(inputs) {}

    // consultantAndPhone: false for the hours report, which has neither; designConditions:
    // false for the ROI report.
    void fill(Report& report, bool consultantAndPhone, bool designConditions) const;

private:
    ReportInputs m_inputs;
};

} // namespace corvalith

#pragma once

#include "reports/SummaryFile.h"

namespace corvalith {

struct FormContext;

// The job summary's own keys: each system's equipment, heat pump, costs and cut-off, and the
// job's loads, station, design temperatures and prices, as the window holds them now.
class JobSummary {
public:
    JobSummary(const FormContext& context, SummaryFile& summary)
        : m_context(context), m_summary(summary) {}

    // The cost totals (through the room, so the full refresh runs), then the 128 keys in one
    // batch. A failure other than the write's goes to the caller.
    void DoInit();
    // The 128 keys in writing order. Record cells go unchanged, box amounts as their values'
    // plain text, the design temperatures in °F.
    SummaryFile::Keys keys() const;

private:
    const FormContext& m_context;
    SummaryFile& m_summary;
};

} // namespace corvalith

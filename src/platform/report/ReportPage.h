#pragma once

#include "platform/report/ReportControl.h"

#include <vector>

namespace corvalith {

// One prepared page: what each section showed when the page was complete, and where the page's
// slice of the detail begins (twips from the detail's top).
struct ReportPage {
    std::vector<ReportDrawing> header;
    std::vector<ReportDrawing> detail;
    std::vector<ReportDrawing> footer;
    int headerHeight = 0;
    int detailTop = 0;
    int footerHeight = 0;
};

} // namespace corvalith

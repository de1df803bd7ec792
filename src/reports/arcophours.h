#pragma once

#include "reports/PrintedReport.h"

namespace corvalith {

// "Estimated Annual Operating Hours": each system's furnace and heat-pump run hours.
class arcophours : public PrintedReport {
public:
    explicit arcophours(const ReportInputs& inputs);

private:
    void detailFormat();
};

} // namespace corvalith

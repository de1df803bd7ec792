#pragma once

#include "mainwindow/form/ReportWindows.h"

namespace corvalith {

// The company window, savings calculator and reports until their room is built: none opens.
class DefaultReportWindows : public ReportWindows {
public:
    void frmset() override {}
    void frmyear() override {}
    void arcloss() override {}
    void archartE() override {}
    void arcROI() override {}
    void arcophours() override {}
    void archours() override {}
    void arMBTUH() override {}
    void arCostPerBin() override {}
};

} // namespace corvalith

#pragma once

#include "mainwindow/form/ReportWindows.h"

#include <QPointer>

namespace corvalith {

class frmyear;
struct FormContext;

// The windows of the comparisons room: the savings calculator. Company setup and the printed
// reports open nothing yet.
class MainWindowReportWindows : public ReportWindows {
public:
    explicit MainWindowReportWindows(const FormContext& context) : m_context(context) {}
    ~MainWindowReportWindows() override;
    MainWindowReportWindows(const MainWindowReportWindows&) = delete;
    MainWindowReportWindows& operator=(const MainWindowReportWindows&) = delete;

    void frmset() override {}
    // Loaded at its first opening, over the main window; later ones bring it forward.
    void frmyear() override;
    void arcloss() override {}
    void archartE() override {}
    void arcROI() override {}
    void arcophours() override {}
    void archours() override {}
    void arMBTUH() override {}
    void arCostPerBin() override {}

    // The savings calculator once loaded, else null.
    corvalith::frmyear* savingsCalculator() const;

private:
    const FormContext& m_context;
    QPointer<corvalith::frmyear> m_savingsCalculator;
};

} // namespace corvalith

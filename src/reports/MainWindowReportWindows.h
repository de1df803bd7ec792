#pragma once

#include "form/ReportWindows.h"
#include "reports/ReportInputs.h"

#include <QPointer>

namespace corvalith {

class PrintedReport;
class frmset;
class frmyear;
struct FormContext;

// The windows of the comparisons room: company setup, the savings calculator and the seven
// printed reports.
class MainWindowReportWindows : public ReportWindows {
public:
    explicit MainWindowReportWindows(const FormContext& context) : m_context(context) {}
    ~MainWindowReportWindows() override;
    MainWindowReportWindows(const MainWindowReportWindows&) = delete;
    MainWindowReportWindows& operator=(const MainWindowReportWindows&) = delete;

    void frmset() override;
    // Loaded at its first opening, over the main window; later ones bring it forward.
    void frmyear() override;
    void resetSavingsCalculator() override;
    void clearSavingsResults() override;
    // Prepared, then printed after the printer dialog; a cancel prints nothing.
    void arcloss() override;
    void archartE() override;
    // Prepared, then shown in its preview window.
    void arcROI() override;
    void arcophours() override;
    void archours() override;
    void arMBTUH() override;
    void arCostPerBin() override;

    // The savings calculator once loaded, else null.
    corvalith::frmyear* savingsCalculator() const;
    // Company setup, loaded (hidden) when it is not loaded yet.
    corvalith::frmset& companySetup();
    // Company setup if loaded, else null.
    corvalith::frmset* loadedCompanySetup() const;
    // What the reports read.
    ReportInputs reportInputs();

private:
    // A failure to print is told with the printer or file and its cause.
    void print(PrintedReport& report);

    const FormContext& m_context;
    QPointer<corvalith::frmyear> m_savingsCalculator;
    QPointer<corvalith::frmset> m_companySetup;
};

} // namespace corvalith

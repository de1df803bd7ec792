/*
 * Creates the setup and savings windows when first needed and runs the printed reports. Both
 * windows are held through QPointers, which turn null if Qt deletes the window with its parent. A
 * report is built on the stack from reportInputs(), which first stores the edited system, then
 * prepared, and last printed or previewed.
 */
#include "reports/MainWindowReportWindows.h"

#include "core/Error.h"
#include "form/FormContext.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "reports/arCostPerBin.h"
#include "reports/arMBTUH.h"
#include "reports/arcROI.h"
#include "reports/archartE.h"
#include "reports/archours.h"
#include "reports/arcloss.h"
#include "reports/arcophours.h"
#include "reports/frmset.h"
#include "reports/frmyear.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QPrintPreviewDialog>

namespace corvalith {

MainWindowReportWindows::~MainWindowReportWindows() {
    // Their procedures work on the main window's context, which goes after this.
    delete m_savingsCalculator.data();
    // If the parent window has already deleted it, the pointer is null and the delete does
    // nothing.
    delete m_companySetup.data();
}

// The corvalith:: prefix is needed throughout this class: here the bare names of the windows and
// reports mean the methods that open them, not the types.
corvalith::frmyear* MainWindowReportWindows::savingsCalculator() const {
    return m_savingsCalculator.data();
}

void MainWindowReportWindows::frmyear() {
    if (!m_savingsCalculator)
        m_savingsCalculator =
            new corvalith::frmyear(m_context, m_context.form ? m_context.form->window() : nullptr);
    m_savingsCalculator->showWindow();
}

void MainWindowReportWindows::resetSavingsCalculator() {
    // Nothing is created just to be reset; a calculator that isn't loaded is left so.
    if (m_savingsCalculator)
        m_savingsCalculator->calculator().reset();
}

void MainWindowReportWindows::clearSavingsResults() {
    if (m_savingsCalculator)
        m_savingsCalculator->calculator().clearResults();
}

corvalith::frmset& MainWindowReportWindows::companySetup() {
    if (!m_companySetup)
        m_companySetup = new corvalith::frmset(m_context.databases,
                                               m_context.form ? m_context.form->window() : nullptr);
    return *m_companySetup;
}

corvalith::frmset* MainWindowReportWindows::loadedCompanySetup() const {
    return m_companySetup.data();
}

void MainWindowReportWindows::frmset() {
    companySetup().showModal();
    // The pointer is tested again because the window may have gone while it was shown. After the
    // delete, the next companySetup() builds a new one.
    if (m_companySetup && m_companySetup->unloaded())
        delete m_companySetup.data();
}

ReportInputs MainWindowReportWindows::reportInputs() {
    // A report reads the records: the system the editor shows goes into its own first.
    m_context.main().saveScreen(m_context.state.currentSystem.column());
    // The company block is fetched when a report asks for it, and that call may load company
    // setup. The lambda holds this object, so the inputs must not outlive it.
    return {m_context.controls, m_context.state, [this] { return companySetup().companyBlock(); }};
}

void MainWindowReportWindows::print(PrintedReport& report) {
    // Stands outside the try: an error while preparing goes to the caller, and only one raised
    // while printing ends in the error box.
    report.prepare();
    try {
        report.report().print();
    } catch (const Error& error) {
        ShowErrorBox(error, report.report().name(), QStringLiteral("Print"));
    }
}

void MainWindowReportWindows::arcloss() {
    corvalith::arcloss report(reportInputs());
    print(report);
}

void MainWindowReportWindows::archartE() {
    corvalith::archartE report(reportInputs());
    print(report);
}

void MainWindowReportWindows::arcROI() {
    corvalith::arcROI report(reportInputs());
    report.prepare();
    QPrintPreviewDialog* preview =
        report.report().preview(m_context.form ? m_context.form->window() : nullptr);
    // Registered by report name because the preview stays open after this method returns, unlike
    // the printed reports.
    WindowRegistry::instance().add(report.report().name(), preview);
}

void MainWindowReportWindows::arcophours() {
    corvalith::arcophours report(reportInputs());
    print(report);
}

void MainWindowReportWindows::archours() {
    corvalith::archours report(reportInputs());
    print(report);
}

void MainWindowReportWindows::arMBTUH() {
    corvalith::arMBTUH report(reportInputs());
    print(report);
}

void MainWindowReportWindows::arCostPerBin() {
    corvalith::arCostPerBin report(reportInputs());
    print(report);
}

} // namespace corvalith

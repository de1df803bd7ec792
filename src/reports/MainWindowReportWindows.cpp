#include "reports/MainWindowReportWindows.h"

#include "mainwindow/form/FormContext.h"
#include "reports/frmyear.h"

namespace corvalith {

MainWindowReportWindows::~MainWindowReportWindows() {
    // Its procedures work on the main window's context, which goes after this.
    delete m_savingsCalculator.data();
}

corvalith::frmyear* MainWindowReportWindows::savingsCalculator() const {
    return m_savingsCalculator.data();
}

void MainWindowReportWindows::frmyear() {
    if (!m_savingsCalculator)
        m_savingsCalculator =
            new corvalith::frmyear(m_context, m_context.form ? m_context.form->window() : nullptr);
    m_savingsCalculator->showWindow();
}

} // namespace corvalith

#pragma once

#include "ReportsWindow.h"
#include "fixtures/FourSystemJob.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/RoiBox.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/arcROI.h"
#include "reports/frmset.h"

#include <QTest>

namespace corvalith {

// A report window holding the four-system job, its three comparisons (Existing against each new
// system), a customer and a consultant, calculated and ROI-calculated; the report windows open
// for real.
struct PrintedJobWindow : ReportsWindow {
    enum System { Existing, SystemI, SystemII, SystemIII };

    bool ready() {
        if (!load())
            return false;
        calls.openReports = true;
        FourSystemJob job(c(), s(), dialogs());
        job.enter();
        for (int n = 3; n >= 1; --n) {
            showComparison(n);
            pick(0, Existing);
            pick(1, n);
            c().fpccost(CostBox::InstallationFrom)->setValue(0);
            c().fpccost(CostBox::InstallationTo)->setValue(5000 + 1000 * n);
            c().chkdata(DataCheck::Compare)->setValue(1);
        }
        customer({"Pat Sample", "12 Elm Road", "Unit 4", "Dayton", "OH", "45402", "(937) 555-0110",
                  "(937) 555-0111"});
        c().txtcust(10)->setText(QStringLiteral("J-1042"));
        c().txtcust(11)->setText(QStringLiteral("Lee Consultant"));
        c().fpdroi(RoiBox::IncomeRate)->setValue(2.5);
        c().fpdroi(RoiBox::LoanRate)->setValue(6.9);
        job.calculate();
        return dialogs().allAnswered();
    }
    // The customer block txtcust(0) to (7); missing texts are empty.
    void customer(const QStringList& texts) {
        for (int index = 0; index < 8; ++index)
            c().txtcust(index)->setText(texts.value(index));
    }
    MainWindowReportWindows& windows() {
        return dynamic_cast<MainWindowReportWindows&>(body.context().reportWindows());
    }
    ReportInputs inputs() { return windows().reportInputs(); }
    // Prints the report of button vbt1(button), or for -1 the ROI report, which its button
    // previews, from its object; true when it printed.
    bool print(int button) {
        if (button >= 0) {
            c().vbt1(button)->click();
            return true;
        }
        arcROI roi(inputs());
        roi.prepare();
        return roi.report().print();
    }
    // Company setup's boxes, loaded (hidden) when not yet.
    frmset& company() { return windows().companySetup(); }
};

} // namespace corvalith

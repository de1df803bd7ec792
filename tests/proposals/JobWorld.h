#pragma once

#include "ProposalWorld.h"
#include "fixtures/FourSystemJob.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/ResultButton.h"
#include "form/RoiBox.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/CurrencyBox.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "proposals/TemplateButton.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/SavingsBoxes.h"
#include "reports/frmyear.h"

#include <QComboBox>

namespace corvalith {

// The four-system job entered, calculated (with its comparisons and their ROI) and refreshed in
// the savings calculator, so every key of the job summary comes from its writer.
struct JobWorld : ProposalWorld {
    bool ready() {
        if (!load())
            return false;
        job.enter();
        c().fpdroi(RoiBox::IncomeRate)->setValue(4.5);
        c().fpdroi(RoiBox::LoanRate)->setValue(7.25);
        for (int n = 3; n >= 1; --n) {
            c().optcomp(n - 1)->setValue(true);
            pick(0, 0);
            pick(1, n);
            c().fpccost(CostBox::InstallationTo)->setValue(1000.0 * (n + 4));
            c().chkdata(DataCheck::Compare)->setValue(true);
        }
        body.show();
        if (!QTest::qWaitForWindowExposed(&body))
            return false;
        job.calculate();
        if (!dialogs().allAnswered())
            return false;
        c().vbt1(ResultButton::SavingsCalculator)->click();
        frmyear* savings = calculator();
        if (!savings)
            return false;
        const double terms[3][4] = {{6.5, 60, 15, 3}, {0, 12, 10, 2}, {4.25, 36, 20, 1}};
        for (int n = 1; n <= 3; ++n) {
            SavingsBoxes boxes(savings->controls(), n);
            const SavingsRole roles[] = {SavingsRole::InterestRate, SavingsRole::Term,
                                         SavingsRole::Life, SavingsRole::Inflation};
            for (int i = 0; i < 4; ++i) {
                QSignalBlocker quiet(boxes.box(roles[i]));
                boxes.box(roles[i])->setValue(terms[n - 1][i]);
            }
            const int buttons[] = {1, 3, 5};
            savings->controls().vbtyear(buttons[n - 1])->click();
        }
        return dialogs().allAnswered();
    }
    void pick(int combo, int system) {
        QComboBox* list = c().cmbcpr(combo)->widget();
        list->setCurrentIndex(system);
        emit list->activated(system);
    }
    frmyear* calculator() {
        return static_cast<MainWindowReportWindows&>(body.context().reportWindows())
            .savingsCalculator();
    }
    // The calculator's "Preview Report", then the chosen template and "View Screen".
    frmvwsurvey* preview(const QString& chosen) {
        calculator()->controls().vbtyear(0)->click();
        if (!chooser())
            return nullptr;
        chooser()->cmbpath->setText(chosen);
        chooser()->vbtprt(TemplateButton::View)->click();
        return view();
    }
    // The view closed with its document dropped.
    void closeView() {
        if (frmvwsurvey* v = view()) {
            v->Toc1->markUnchanged();
            v->close();
        }
        QTRY_VERIFY(!view());
        // Gone, not only closed: the next opening builds and merges a view of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FourSystemJob job{c(), body.state(), dialogs()};
};

// With CORVALITH_SCREENSHOTS set, pictures are saved there to be looked at.
inline void saveShot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

} // namespace corvalith

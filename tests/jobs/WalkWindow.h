#pragma once

#include "OpenJobWindow.h"
#include "WalkDialogs.h"
#include "WalkInvariants.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/frmyear.h"

#include <QTemporaryDir>

namespace corvalith {

// The real main window a walk is taken on, started on a data folder of its own, with the
// walk's user at its prompts and the jobs the walk saved.
struct WalkWindow : OpenJobWindow {
    WalkWindow() {
        answers.answer(QStringLiteral("Job# already exists, Do you wish to update existing data?"),
                       MessageAnswer::Yes);
        answers.answer(QStringLiteral("Fan type was selected based on GAMA data. Are you sure you "
                                      "wish to change it?"),
                       MessageAnswer::Yes);
        calls.openReports = true;
    }

    WalkInvariants invariants() { return WalkInvariants(c(), s(), world.dataFolder()); }

    MainWindowReportWindows& reportWindows() {
        return dynamic_cast<MainWindowReportWindows&>(body().context().reportWindows());
    }
    // The savings calculator, loaded as its button does when it is not yet.
    frmyear& savingsCalculator() {
        if (!reportWindows().savingsCalculator())
            reportWindows().frmyear();
        return *reportWindows().savingsCalculator();
    }

    WalkDialogs answers;
    QStringList savedJobs;
    QTemporaryDir printed;
};

} // namespace corvalith

/*
 * Carries out the tools of the command bar, chosen by comparing the clicked tool's name with fixed
 * strings. ActiveBar1Click is the entry: it calls run, which opens a window, shows a panel or
 * calls one of the private methods, and an Error thrown on the way comes back to it and is shown
 * there. Compacting and repairing the databases share one flag, because the window goes on
 * handling events while they work.
 */
#include "mainwindow/CommandBarActions.h"

#include "core/Error.h"
#include "data/DataFolderDatabases.h"
#include "data/DataFolderMaintenance.h"
#include "form/ComparisonOption.h"
#include "form/FormContext.h"
#include "form/JobProcedures.h"
#include "form/MainWindowControls.h"
#include "form/ReferenceWindows.h"
#include "form/ReportWindows.h"
#include "mainwindow/JobButtons.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/MessageLoopTurn.h"
#include "shell/KnownPrograms.h"
#include "shell/Launcher.h"
#include "shell/ShowDataFileDocument.h"
#include "shell/ShowErrorBox.h"
#include "shell/ShowUserManual.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"

#include <memory>

namespace corvalith {

namespace {

// The window repaints between the files of a long operation.
DataFolderMaintenance::Progress repaintProgress() {
    // The callback and its copies share one MessageLoopTurn, which stays alive until the last copy
    // is gone. The text handed to the callback is ignored; only the turn of the message loop
    // matters.
    auto turn = std::make_shared<MessageLoopTurn>();
    return [turn](const QString&) { (*turn)(); };
}
} // namespace

CommandBarActions::CommandBarActions(const FormContext& context)
    : m_context(context), c(context.controls), m_databases(context.databases) {}

void CommandBarActions::ActiveBar1Click(const QString& toolName) {
    try {
        run(toolName);
    } catch (const Error& error) {
        // Only Error is caught here; an exception of another type passes on to the caller.
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("Menu Bar"));
    }
}

void CommandBarActions::run(const QString& tool) {
    if (tool == QLatin1String("Calculator")) {
        startCalculator();
    } else if (tool == QLatin1String("mnuutility")) {
        m_context.referenceWindows().frmutility();
    } else if (tool == QLatin1String("mnuaddequip")) {
        m_context.referenceWindows().frmunit();
    } else if (tool == QLatin1String("mnumanual")) {
        m_context.referenceWindows().frmmanual();
    } else if (tool == QLatin1String("mnuwebupdate")) {
        ShowDataFileDocument(QStringLiteral("\\Mirelan Software Updates.url"));
    } else if (tool == QLatin1String("mnuexit")) {
        UnloadAllForms();
    } else if (tool == QLatin1String("mnucontent")) {
        ShowUserManual();
    } else if (tool == QLatin1String("mnuabout")) {
        // The window deletes itself when it closes.
        auto* about = new frmAbout(m_context.form ? m_context.form->window() : nullptr);
        // exec returns once the window is closed, and as the window deletes itself, the pointer
        // must not be used or deleted after this.
        about->exec();
    } else if (tool == QLatin1String("mnumotor")) {
        // The motor defaults need both steps: the tab is switched first, then the frame is made
        // visible.
        c.SSTab1->setCurrentTab(1);
        c.Frame6->setVisible(true);
    } else if (tool == QLatin1String("mnubin")) {
        m_context.referenceWindows().frmbin();
    } else if (tool == QLatin1String("mnuopen")) {
        openJobFinder();
    } else if (tool == QLatin1String("mnusave")) {
        saveJob();
    } else if (tool == QLatin1String("mnugama")) {
        m_context.referenceWindows().frmari1(ReferenceWindows::Conversion::Any);
    } else if (tool == QLatin1String("mnucosetup")) {
        m_context.reportWindows().frmset();
    } else if (tool == QLatin1String("mnucfactor")) {
        c.Frame16->setVisible(true);
    } else if (tool == QLatin1String("mnurepair")) {
        repairDatabases();
    } else if (tool == QLatin1String("mnucompact")) {
        compactDatabases();
    }
}

void CommandBarActions::startCalculator() {
    // A fixed, known program by its full path: no search path decides what runs.
    const QString program = KnownPrograms::firstInstalled(KnownPrograms::calculator());
    // No installed calculator and a failed start both raise FileNotFound with their own text, so
    // either one reaches the user through the error box of ActiveBar1Click.
    if (program.isEmpty())
        throw Error(ErrorNumber::FileNotFound,
                    QStringLiteral("File not found: no calculator program is "
                                   "installed."));
    if (!Launcher::instance().startProgram(program))
        throw Error(ErrorNumber::FileNotFound,
                    QStringLiteral("The calculator %1 could not be started.").arg(program));
}

void CommandBarActions::openJobFinder() {
    // The list is filled before the panel appears; if filling it throws, the panel is not opened
    // by this click.
    m_context.jobs().FillAllJobs();
    c.fropen->setVisible(true);
    c.optcomp(ComparisonOption::First)->setValue(true);
}

void CommandBarActions::saveJob() {
    // When the confirmation is refused the job is not saved, and no message is shown from here.
    if (!JobButtons::confirmSave(c))
        return;
    m_context.jobs().SaveData();
}

void CommandBarActions::compactDatabases() {
    // A second click while the files are being replaced must not start over them.
    if (m_maintaining)
        return;
    // Set before the work starts, because the progress callback turns the message loop and a new
    // click can arrive in the middle of compactAll. repairDatabases tests the same flag, so a
    // repair cannot start inside a compaction, nor a compaction inside a repair.
    m_maintaining = true;
    try {
        BusyCursor busy;
        DataFolderMaintenance(m_databases.folder()).compactAll(repaintProgress());
    } catch (...) {
        // The flag must be cleared on failure too; left set, it would make each later compact or
        // repair return without a word. The rethrow lets ActiveBar1Click show the Error.
        m_maintaining = false;
        throw;
    }
    m_maintaining = false;
    // Reached only on success, after the busy pointer's scope has ended, so the message appears
    // with the pointer released.
    Dialogs::instance().message(DataFolderMaintenance::compactedMessage());
}

void CommandBarActions::repairDatabases() {
    if (m_maintaining)
        return;
    m_maintaining = true;
    try {
        BusyCursor busy;
        // Runs under the same flag and the same rules as compactDatabases: the window repaints
        // between files, and a failure clears the flag before it is passed on.
        DataFolderMaintenance(m_databases.folder()).repairAll(repaintProgress());
    } catch (...) {
        m_maintaining = false;
        throw;
    }
    m_maintaining = false;
    Dialogs::instance().message(DataFolderMaintenance::repairedMessage());
}

} // namespace corvalith

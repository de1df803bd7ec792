#include "mainwindow/CommandBarActions.h"

#include "core/Error.h"
#include "data/DataFolderDatabases.h"
#include "data/DataFolderMaintenance.h"
#include "mainwindow/CommandActions.h"
#include "mainwindow/JobButtons.h"
#include "mainwindow/MainWindowBody.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "shell/KnownPrograms.h"
#include "shell/Launcher.h"
#include "shell/ShowDataFileDocument.h"
#include "shell/ShowErrorBox.h"
#include "shell/frmAbout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace corvalith {

namespace {
constexpr int FileNotFound = 53;

// Lets the window repaint during a long file operation, at most every 50 ms, without taking
// the user's input.
DataFolderMaintenance::Progress repaintProgress() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer](const QString&) {
        if (timer->elapsed() < 50)
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        timer->restart();
    };
}
} // namespace

CommandBarActions::CommandBarActions(MainWindowBody& body, DataFolderDatabases& databases,
                                     CommandHooks& hooks)
    : m_body(body), c(body.controls()), m_databases(databases), m_hooks(hooks) {}

void CommandBarActions::ActiveBar1Click(const QString& toolName) {
    try {
        run(toolName);
    } catch (const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("Menu Bar"));
    }
}

void CommandBarActions::run(const QString& tool) {
    if (tool == QLatin1String("Calculator")) {
        startCalculator();
    } else if (tool == QLatin1String("mnuutility")) {
        showWindow(QStringLiteral("frmutility"));
    } else if (tool == QLatin1String("mnuaddequip")) {
        showWindow(QStringLiteral("frmunit"));
    } else if (tool == QLatin1String("mnumanual")) {
        showWindow(QStringLiteral("frmmanual"));
    } else if (tool == QLatin1String("mnuwebupdate")) {
        ShowDataFileDocument(QStringLiteral("\\Mirelan Software Updates.url"));
    } else if (tool == QLatin1String("mnuexit")) {
        if (m_hooks.UnloadAllForms)
            m_hooks.UnloadAllForms();
    } else if (tool == QLatin1String("mnucontent")) {
        ShowDataFileDocument(QStringLiteral("\\Corvalith_Manual.pdf"));
    } else if (tool == QLatin1String("mnuabout")) {
        // The window deletes itself when it closes.
        auto* about = new frmAbout(m_body.window());
        about->exec();
    } else if (tool == QLatin1String("mnumotor")) {
        c.SSTab1->setCurrentTab(1);
        c.Frame6->setVisible(true);
    } else if (tool == QLatin1String("mnubin")) {
        showWindow(QStringLiteral("frmbin"));
    } else if (tool == QLatin1String("mnuopen")) {
        openJobFinder();
    } else if (tool == QLatin1String("mnusave")) {
        saveJob();
    } else if (tool == QLatin1String("mnugama")) {
        m_body.showConversionWindow();
    } else if (tool == QLatin1String("mnucosetup")) {
        showWindow(QStringLiteral("frmset"));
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
    if (program.isEmpty())
        throw Error(FileNotFound, QStringLiteral("File not found: no calculator program is "
                                                 "installed."));
    if (!Launcher::instance().startProgram(program))
        throw Error(FileNotFound,
                    QStringLiteral("The calculator %1 could not be started.").arg(program));
}

void CommandBarActions::showWindow(const QString& name) {
    if (m_hooks.showWindow)
        m_hooks.showWindow(name);
}

void CommandBarActions::openJobFinder() {
    if (m_hooks.FillAllJobs)
        m_hooks.FillAllJobs();
    c.fropen->setVisible(true);
    c.optcomp(0)->setValue(true);
}

void CommandBarActions::saveJob() {
    if (!JobButtons::confirmSave(c))
        return;
    if (m_hooks.SaveData)
        m_hooks.SaveData();
}

void CommandBarActions::compactDatabases() {
    // A second click while the files are being replaced must not start over them.
    if (m_maintaining)
        return;
    m_maintaining = true;
    try {
        BusyCursor busy;
        DataFolderMaintenance(m_databases.folder()).compactAll(repaintProgress());
    } catch (...) {
        m_maintaining = false;
        throw;
    }
    m_maintaining = false;
    Dialogs::instance().message(DataFolderMaintenance::compactedMessage());
}

void CommandBarActions::repairDatabases() {
    if (m_maintaining)
        return;
    m_maintaining = true;
    try {
        BusyCursor busy;
        DataFolderMaintenance(m_databases.folder()).repairAll(repaintProgress());
    } catch (...) {
        m_maintaining = false;
        throw;
    }
    m_maintaining = false;
    Dialogs::instance().message(DataFolderMaintenance::repairedMessage());
}

} // namespace corvalith

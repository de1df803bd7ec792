#include "mainwindow/frmopt.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "platform/Dialogs.h"
#include "platform/TabControl.h"
#include "shell/CurrentDataFolder.h"
#include "shell/HelpFile.h"
#include "shell/ProgramInfo.h"
#include "shell/SchemaUpgrade.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>

namespace corvalith {

frmopt::frmopt(QWidget* parent) : QMainWindow(parent), m_tabs(new TabControl(this)) {
    setObjectName(QStringLiteral("frmopt"));
    setWindowTitle(ProgramInfo::mainWindowTitle());
    resize(1280, 800);

    auto* customer = new QWidget;
    auto* form = new QFormLayout(customer);
    m_jobNumber = new QLineEdit(customer);
    m_jobNumber->setObjectName(QStringLiteral("txtcust10"));
    form->addRow(QStringLiteral("Job#"), m_jobNumber);
    m_tabs->addTab(customer, QStringLiteral("Cust. Information"));
    for (const char* caption :
         {"General Information", "Unit Information", "Bin Analysis", "Graphs", "ROI"}) {
        m_tabs->addTab(new QWidget, QString::fromLatin1(caption));
    }
    setCentralWidget(m_tabs);
    WindowRegistry::instance().add(objectName(), this);
}

frmopt* frmopt::ShowMain() {
    auto* window = new frmopt;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Load();
    window->show();
    return window;
}

void frmopt::Load() {
    WindowRegistry::instance().close(QStringLiteral("frmSplash"));
    try {
        InitHelp(this);
        SettingsFile settings(SettingsFile::defaultPath());
        settings.write(QStringLiteral("Path"), QStringLiteral("Corvalith"),
                       QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        DataFolderDatabases databases(CurrentDataFolder::path());
        const double lastRunVersion = numbers::asNumber(
            settings.read(QStringLiteral("Version"), QStringLiteral("Corvalith")));
        SchemaUpgrade(databases).run(lastRunVersion);
    } catch (const Error& error) {
        ShowErrorNumber(error.number());
    }
}

void frmopt::SaveData() {
    if (m_jobNumber->text().isEmpty()) {
        Dialogs::instance().message(QStringLiteral("You must enter a job number!"));
        SaveCompleted = false;
        return;
    }
    // There is no job store in this build yet: nothing was written, so the window stays open.
    SaveCompleted = false;
    Dialogs::instance().message(
        QStringLiteral("The job could not be saved: the job database is not available yet."),
        MessageButtons::Ok, MessageIcon::Warning);
}

void frmopt::closeEvent(QCloseEvent* event) {
    // Closed again by UnloadAllForms from inside its own close request: not asked twice.
    if (m_closeAccepted) {
        event->accept();
        return;
    }
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

bool frmopt::QueryUnload() {
    const MessageAnswer answer = Dialogs::instance().message(
        QStringLiteral("Would you like to save this Job before exiting?"),
        MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer == MessageAnswer::Yes) {
        SaveCompleted = true;
        try {
            SaveData();
        } catch (const Error& error) {
            // A failed save keeps the window open with the job as it was.
            SaveCompleted = false;
            ShowErrorNumber(error.number());
        }
        if (!SaveCompleted) {
            return false;
        }
    } else if (answer != MessageAnswer::No) {
        return false;
    }
    m_closeAccepted = true;
    UnloadAllForms();
    return true;
}

void frmopt::Unload() {
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    SettingsFile(SettingsFile::defaultPath())
        .write(QStringLiteral("Version"), QStringLiteral("Corvalith"),
               ProgramInfo::settingsVersion());
    UnloadAllForms();
    emit unloaded();
}

} // namespace corvalith

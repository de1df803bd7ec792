#include "mainwindow/frmopt.h"

#include "core/Error.h"
#include "data/SettingsFile.h"
#include "form/JobProcedures.h"
#include "form/SelectionProcedures.h"
#include "mainwindow/MainWindowBody.h"
#include "platform/Dialogs.h"
#include "shell/CurrentDataFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>

namespace corvalith {

frmopt::frmopt(QWidget* parent, const RoomFactories& rooms)
    : QMainWindow(parent),
      m_body(new MainWindowBody(CurrentDataFolder::path(), SettingsFile::defaultPath(), rooms)) {
    setObjectName(QStringLiteral("frmopt"));
    setWindowTitle(ProgramInfo::mainWindowTitle());
    resize(1280, 800);
    setCentralWidget(m_body);
    WindowRegistry::instance().add(objectName(), this);
}

frmopt::~frmopt() = default;

frmopt* frmopt::ShowMain() {
    auto* window = new frmopt;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Load();
    window->show();
    return window;
}

bool frmopt::Load() {
    return m_body->Load(this);
}

MainWindowControls& frmopt::controls() const {
    return m_body->controls();
}

MainWindowState& frmopt::state() const {
    return m_body->state();
}

TabControl* frmopt::SSTab1() const {
    return controls().SSTab1;
}

bool frmopt::SaveData() {
    return m_body->context().jobs().SaveData();
}

void frmopt::closeEvent(QCloseEvent* event) {
    // Closed again by UnloadAllForms from inside its own close request: not asked twice.
    if (m_closeAccepted) {
        event->accept();
        return;
    }
    // A search fills its grid between message-loop turns: the window waits for its end.
    if (m_body->context().selection().searchRunning()) {
        event->ignore();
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
        // A save that did not happen or failed keeps the window open with the job as it was.
        try {
            if (!SaveData())
                return false;
        } catch (const Error& error) {
            ShowErrorNumber(error);
            return false;
        }
    } else if (answer != MessageAnswer::No) {
        return false;
    }
    // The windows holding unkept work are asked before any window closes.
    if (!WindowRegistry::instance().mayAllClose())
        return false;
    m_closeAccepted = true;
    UnloadAllForms();
    return true;
}

void frmopt::Unload() {
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    m_body->settings().write(QStringLiteral("Version"), QStringLiteral("Corvalith"),
                             ProgramInfo::settingsVersion());
    UnloadAllForms();
    emit unloaded();
}

} // namespace corvalith

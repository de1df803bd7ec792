#include "mainwindow/frmopt.h"
#include "platform/Dialogs.h"
#include "shell/GuardedApplication.h"
#include "shell/InitDataFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/SingleInstanceLock.h"
#include "shell/frmSplash.h"

#include <QApplication>

using namespace corvalith;

// Main: a second copy is refused; otherwise the splash leads to the main window, and the
// program lives on window events until the main window has closed for good.
int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(ProgramInfo::title());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(ProgramInfo::Major)
                                            .arg(ProgramInfo::Minor)
                                            .arg(ProgramInfo::Revision));
    Dialogs::setProgramTitle(ProgramInfo::title());
    // Between the splash and the main window no window is open; the end is the main window's.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString dataFolder = standardDataFolder();
    SingleInstanceLock lock(dataFolder);
    if (!InitDataFolder(lock, dataFolder)) {
        return 0;
    }

    auto* splash = new frmSplash([] {
        frmopt* window = frmopt::ShowMain();
        QObject::connect(window, &frmopt::unloaded, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Load();
    splash->show();
    return app.exec();
}

/*
 * Chooses the platform's standard data folder and admits the run to a data folder. The lock is
 * tried before CurrentDataFolder is set, so a refused second copy leaves that setting untouched.
 */
#include "shell/InitDataFolder.h"

#include "data/DataFolder.h"
#include "platform/Dialogs.h"
#include "shell/CurrentDataFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/SingleInstanceLock.h"
#include "shell/WindowsDataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace corvalith {

QString standardDataFolder() {
#ifdef Q_OS_WIN
    // The Windows rule is given the program folder with backslashes and the major version; its
    // answer is turned back to Qt's forward slashes.
    return QDir::fromNativeSeparators(windowsDataFolder(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), ProgramInfo::Major));
#else
    return DataFolder::standardPath();
#endif
}

bool InitDataFolder(SingleInstanceLock& lock, const QString& dataFolder) {
    switch (lock.acquire()) {
    case SingleInstanceLock::Outcome::Acquired:
        break;
    case SingleInstanceLock::Outcome::HeldByRunningCopy:
        Dialogs::instance().message(
            QStringLiteral("You cannot run more than one instance of the ") + ProgramInfo::title() +
            QStringLiteral(" program at once."));
        return false;
    // Unlike a lock held by another copy, this outcome leaves the switch and still sets the
    // folder.
    case SingleInstanceLock::Outcome::CannotBeMade:
        // Not a second copy: the start goes on, and the user knows it is unguarded and why.
        Dialogs::instance().message(lock.problem(), MessageButtons::Ok, MessageIcon::Warning);
        break;
    }
    CurrentDataFolder::set(dataFolder);
    return true;
}

} // namespace corvalith

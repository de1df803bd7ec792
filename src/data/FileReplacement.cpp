#include "data/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace corvalith {

namespace {

// A write of the settings takes milliseconds; a writer that holds the lock longer is hung.
constexpr int LockWaitMs = 5000;

// A link stays a link: the file it points to is the one replaced.
QFileInfo targetOf(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? QFileInfo(info.symLinkTarget()) : info;
}

void removeStaleCopies(QDir folder, const QString& prefix) {
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files))
        folder.remove(name);
}

} // namespace

QString FileReplacement::copyPrefix(const QString& path) {
    return targetOf(path).fileName() + QStringLiteral(".corvalith-tmp-");
}

bool FileReplacement::hasCopies(const QString& path) {
    const QFileInfo target = targetOf(path);
    return !target.absoluteDir()
                .entryList({copyPrefix(path) + QLatin1Char('*')}, QDir::Files)
                .isEmpty();
}

bool FileReplacement::replace(const QString& path, const QByteArray& bytes) {
    const QFileInfo target = targetOf(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        return false;
    QLockFile lock(folder.filePath(target.fileName() + QStringLiteral(".corvalith-lock")));
    // A writer killed between making the lock file and writing its process number into it
    // leaves a lock no one can tell is dead: past half the wait it counts as stale.
    lock.setStaleLockTime(LockWaitMs / 2);
    if (!lock.tryLock(LockWaitMs))
        return false;
    // Under the lock no copy of a live writer of ours exists: every one left is a dead writer's.
    const QString prefix = copyPrefix(path);
    removeStaleCopies(folder, prefix);

    QTemporaryFile copy(folder.filePath(prefix + QStringLiteral("XXXXXX")));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(copy.handle()) != 0)
        return false;
#endif
    // An unnamed copy (where the system has them) gets its name here, just before it is used.
    const QString copyName = copy.fileName();
    copy.setPermissions(target.exists() ? target.permissions()
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
    copy.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(copyName).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        return false; // the copy goes with `copy`
    copy.setAutoRemove(false);
    return true;
}

} // namespace corvalith

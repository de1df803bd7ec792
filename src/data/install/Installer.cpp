#include "data/install/Installer.h"

#include "core/Error.h"
#include "data/InstallKey.h"
#include "data/install/DataFolderContents.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace corvalith {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Error accessError(const QString& what) {
    return Error(ErrorNumber::FileAccess, what);
}

// A name beside `target` that nothing uses: ".<name>.<tag>-<random>".
QString siblingPath(const QFileInfo& target, const QString& tag) {
    for (;;) {
        const QString candidate =
            target.absolutePath() +
            QStringLiteral("/.%1.%2-%3")
                .arg(target.fileName(), tag)
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Puts a file's or folder's content on the disk; false when the system refuses.
bool syncToDisk(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// The databases are built without syncing their writes, so the whole folder is synced once
// before it is moved into place: a crash then leaves either no folder or a complete one.
void syncFolder(const QString& folder) {
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext())
        paths.append(it.next());
    for (const QString& path : paths)
        if (!syncToDisk(path))
            throw accessError(
                QStringLiteral("'%1' cannot be written to the disk.").arg(native(path)));
}

// Removes a half-built folder; the original error is what the caller reports.
void discard(const QString& path) {
    QDir(path).removeRecursively();
}

// Moves the fresh folder into place; with an existing folder, that one is first moved aside and
// comes back if the move fails.
void moveIntoPlace(const QString& fresh, const QFileInfo& target) {
    const QString path = target.absoluteFilePath();
    QString aside;
    if (target.exists()) {
        aside = siblingPath(target, QStringLiteral("old"));
        if (!QDir().rename(path, aside))
            throw accessError(
                QStringLiteral("The data folder '%1' cannot be moved aside to be replaced.")
                    .arg(native(path)));
    }
    if (!QDir().rename(fresh, path)) {
        if (!aside.isEmpty())
            QDir().rename(aside, path);
        throw accessError(
            QStringLiteral("The new data folder cannot be moved to '%1'.").arg(native(path)));
    }
    if (!aside.isEmpty() && !QDir(aside).removeRecursively())
        throw accessError(QStringLiteral("The data folder '%1' was laid, but its old copy '%2' "
                                         "could not be removed completely.")
                              .arg(native(path), native(aside)));
}

} // namespace

bool Installer::install(const QString& folder, const InstallOptions& options,
                        QStringList* addedDocuments) {
    const QFileInfo target(QDir::cleanPath(QDir(folder).absolutePath()));
    const QString path = target.absoluteFilePath();
    if (target.exists() || target.isSymLink()) {
        if (options.existing == ExistingFolder::Keep) {
            // Only a laid data folder (it holds its install.ini) gets the documents.
            if (target.isDir() && QFileInfo::exists(InstallKey::filePath(path))) {
                const QStringList added = DataFolderContents::addMissingDocuments(path);
                if (addedDocuments)
                    *addedDocuments = added;
            }
            return false;
        }
        if (options.existing == ExistingFolder::Refuse)
            throw Error(ErrorNumber::FolderExists,
                        QStringLiteral("The data folder '%1' exists already and is not replaced.")
                            .arg(native(path)));
        if (!target.isDir() || target.isSymLink())
            throw accessError(
                QStringLiteral("'%1' is not a data folder and is not replaced.").arg(native(path)));
    }
    if (!QDir().mkpath(target.absolutePath()))
        throw accessError(
            QStringLiteral("The folder '%1' cannot be made.").arg(native(target.absolutePath())));

    const QString fresh = siblingPath(target, QStringLiteral("new"));
    if (!QDir().mkdir(fresh))
        throw accessError(
            QStringLiteral("A folder cannot be made in '%1'.").arg(native(target.absolutePath())));
    try {
        DataFolderContents::lay(fresh, options.convertedWorkingData);
        syncFolder(fresh);
        moveIntoPlace(fresh, target);
    } catch (...) {
        discard(fresh);
        throw;
    }
    return true;
}

} // namespace corvalith

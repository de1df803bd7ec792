#include "data/UnwritableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace corvalith {

QString UnwritableFile::problem(const QString& path) {
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    if (!folder.exists())
        return QString();
    // Tried, not read from the permission bits: they do not tell a read-only mount, nor bind
    // every user alike. A database written in place makes a journal beside it, so the folder
    // must take new files.
    QString cause;
    QTemporaryFile probe(folder.filePath(QStringLiteral(".write-probe-XXXXXX")));
    if (!probe.open()) {
        cause = QStringLiteral("no file can be made in the folder (%1)").arg(probe.errorString());
    } else if (file.exists()) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            cause = QStringLiteral("the file cannot be opened for writing (%1)")
                        .arg(existing.errorString());
    }
    if (cause.isEmpty())
        return QString();
    return QStringLiteral("The file '%1' in the folder '%2' cannot be written: %3. Make the "
                          "folder and its files writable for your user, then try again.")
        .arg(file.fileName(), QDir::toNativeSeparators(folder.absolutePath()), cause);
}

} // namespace corvalith

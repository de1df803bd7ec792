#include "data/install/DataFolderContents.h"

#include "core/Error.h"
#include "data/DataErrorNumber.h"
#include "data/DataFiles.h"
#include "data/InstallKey.h"
#include "data/install/SampleDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvalith {

namespace {

Error cannotWrite(const QString& path, const QString& reason) {
    return Error(
        DataErrorNumber::General,
        QStringLiteral("'%1' cannot be written (%2).").arg(QDir::toNativeSeparators(path), reason));
}

// Copied by content: a copy of a resource file would keep its read-only permissions.
void copyFiles(const QDir& documents, const QDir& folder) {
    for (const QString& name : documents.entryList(QDir::Files, QDir::Name)) {
        QFile source(documents.filePath(name));
        if (!source.open(QIODevice::ReadOnly))
            throw cannotWrite(folder.filePath(name), source.errorString());
        const QByteArray content = source.readAll();
        QFile target(folder.filePath(name));
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            target.write(content) != content.size() || !target.flush())
            throw cannotWrite(target.fileName(), target.errorString());
    }
}

} // namespace

void DataFolderContents::lay(const QString& folder, bool convertedWorkingData) {
    const QDir dir(folder);
    const DatabaseKey key = InstallKey::create(folder);
    for (const QString& fileName : DataFiles::all()) {
        const std::optional<DatabaseKey> fileKey =
            DataFiles::isProtected(fileName) ? std::optional<DatabaseKey>(key) : std::nullopt;
        SampleDatabase::create(dir.filePath(fileName), QFileInfo(fileName).completeBaseName(),
                               fileKey, convertedWorkingData);
    }
    if (!dir.mkdir(templatesFolderName()))
        throw cannotWrite(dir.filePath(templatesFolderName()),
                          QStringLiteral("the folder cannot be made"));
    copyFiles(QDir(QStringLiteral(":/sample/documents")), dir);
    copyFiles(QDir(QStringLiteral(":/sample/templates")),
              QDir(dir.filePath(templatesFolderName())));
}

} // namespace corvalith

/*
 * Fills a data folder from the program's Qt resources. lay() makes the install key first, because
 * the protected databases are created with it, then builds the databases, the templates folder and
 * the copied files. addMissingDocuments() walks the same document list but copies only what the
 * folder lacks. Nothing here removes files already written when a step throws; for a fresh folder
 * Installer does that.
 */
#include "data/install/DataFolderContents.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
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
        ErrorNumber::General,
        QStringLiteral("'%1' cannot be written (%2).").arg(QDir::toNativeSeparators(path), reason));
}

// The documents of the sample data folder, and those a program carries in its own resources
// (corvalith-setup: the user manual), by file name.
QStringList documentPaths() {
    // A resource folder the program does not carry lists as empty and adds nothing. File names
    // must differ between the two folders, since lay() would fail on the second copy of a name.
    QStringList paths;
    for (const QString& folder :
         {QStringLiteral(":/sample/documents"), QStringLiteral(":/installation/documents")}) {
        const QDir documents(folder);
        for (const QString& name : documents.entryList(QDir::Files, QDir::Name))
            paths << documents.filePath(name);
    }
    return paths;
}

// Copied by content: a copy of a resource file would keep its read-only permissions. Never
// over an existing file.
void copyDocument(const QString& sourcePath, const QString& targetPath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw cannotWrite(targetPath, source.errorString());
    const QByteArray content = source.readAll();
    QFile target(targetPath);
    // NewOnly makes the open fail when the target exists. The flush pushes Qt's buffer out while
    // an error can still be thrown; the destructor could not report a full disk.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        target.write(content) != content.size() || !target.flush())
        throw cannotWrite(target.fileName(), target.errorString());
}

void copyDocuments(const QDir& folder) {
    for (const QString& path : documentPaths())
        copyDocument(path, folder.filePath(QFileInfo(path).fileName()));
}

// Without template resources the list is empty and the templates folder stays empty.
void copyTemplates(const QDir& folder) {
    const QDir templates(QStringLiteral(":/sample/templates"));
    for (const QString& name : templates.entryList(QDir::Files, QDir::Name))
        copyDocument(templates.filePath(name), folder.filePath(name));
}

} // namespace

void DataFolderContents::lay(const QString& folder, bool convertedWorkingData) {
    const QDir dir(folder);
    const DatabaseKey key = InstallKey::create(folder);
    for (const QString& fileName : DataFiles::all()) {
        const std::optional<DatabaseKey> fileKey =
            DataFiles::isProtected(fileName) ? std::optional<DatabaseKey>(key) : std::nullopt;
        // The base name selects the schema and rows: custdata.mdb is built from
        // schema/custdata.sql. An unprotected file gets no key.
        SampleDatabase::create(dir.filePath(fileName), QFileInfo(fileName).completeBaseName(),
                               fileKey, convertedWorkingData);
    }
    // mkdir also fails when the folder is already there, so lay() cannot be run twice on one
    // folder. It must come before copyTemplates, which does not make the folder.
    if (!dir.mkdir(templatesFolderName()))
        throw cannotWrite(dir.filePath(templatesFolderName()),
                          QStringLiteral("the folder cannot be made"));
    copyDocuments(dir);
    copyTemplates(QDir(dir.filePath(templatesFolderName())));
}

QStringList DataFolderContents::addMissingDocuments(const QString& folder) {
    const QDir dir(folder);
    QStringList added;
    for (const QString& path : documentPaths()) {
        const QString name = QFileInfo(path).fileName();
        const QFileInfo target(dir.filePath(name));
        // exists() follows links and is false for a dangling one; the second test makes such a
        // link count as a taken name.
        if (target.exists() || target.isSymLink())
            continue;
        // If a copy throws, the documents laid before it stay, and a later call skips them.
        copyDocument(path, target.filePath());
        added << name;
    }
    return added;
}

} // namespace corvalith

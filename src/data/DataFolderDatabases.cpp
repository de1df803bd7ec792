/*
 * Turns a bare file name into a path in one folder and opens it there, asking keyFor for the key,
 * so that only a protected file causes the installation's key to be fetched.
 */
#include "data/DataFolderDatabases.h"

#include "data/DataFiles.h"
#include "data/InstallKey.h"

#include <QDir>
#include <QFileInfo>

namespace corvalith {

DataFolderDatabases::DataFolderDatabases(QString dataFolder) : m_folder(std::move(dataFolder)) {}

QString DataFolderDatabases::path(const QString& fileName) const {
    return QDir(m_folder).filePath(fileName);
}

std::optional<DatabaseKey> DataFolderDatabases::keyFor(const QString& fileName) {
    if (!DataFiles::isProtected(fileName))
        return std::nullopt;
    // Once set, the key serves this object for the rest of its life, so a changed install.ini
    // needs a new object.
    if (!m_key)
        m_key = InstallKey::read(m_folder);
    return m_key;
}

Database DataFolderDatabases::open(const QString& fileName, Database::Mode mode) {
    // A missing file is reported as such before install.ini is looked at.
    if (!QFileInfo::exists(path(fileName)))
        return Database::open(path(fileName), mode);
    return Database::open(path(fileName), mode, keyFor(fileName));
}

} // namespace corvalith

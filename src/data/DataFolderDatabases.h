#pragma once

#include "data/Database.h"

#include <QString>
#include <optional>

namespace corvalith {

// Opens the databases of one data folder by file name, with the installation's key for the
// protected files (read from install.ini when first needed).
class DataFolderDatabases {
public:
    explicit DataFolderDatabases(QString dataFolder);

    QString folder() const { return m_folder; }
    QString path(const QString& fileName) const;
    Database open(const QString& fileName, Database::Mode mode);
    // The key a file opens with: the installation's key for a protected file, else nothing.
    std::optional<DatabaseKey> keyFor(const QString& fileName);

private:
    QString m_folder;
    std::optional<DatabaseKey> m_key;
};

} // namespace corvalith

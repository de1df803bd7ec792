#pragma once

#include "data/DatabaseKey.h"

#include <QString>

namespace corvalith {

// The database key of a data folder, kept in its install.ini (section Database, key Key).
class InstallKey {
public:
    static QString fileName() { return QStringLiteral("install.ini"); }
    static QString filePath(const QString& dataFolder);

    // The folder's key; Error 3031 naming install.ini when it is missing or malformed.
    static DatabaseKey read(const QString& dataFolder);
    // Writes a fresh random key into a new install.ini (mode 0600), replacing any old one, and
    // returns it. For the installer only. Error 3000 when the file cannot be written.
    static DatabaseKey create(const QString& dataFolder);
};

} // namespace corvalith

#pragma once

#include <QString>

namespace corvalith {

// What a fresh data folder holds: install.ini with a new random key, every database file of
// DataFiles::all() (the protected ones encrypted with that key), the empty templates folder and
// the documents.
class DataFolderContents {
public:
    static QString templatesFolderName() { return QStringLiteral("templates"); }

    // Lays everything into `folder`, an existing empty folder. With `convertedWorkingData` the
    // working databases hold every maker of the master database, as after a conversion.
    static void lay(const QString& folder, bool convertedWorkingData);
};

} // namespace corvalith

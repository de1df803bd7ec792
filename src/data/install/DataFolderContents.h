#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// What a fresh data folder holds: install.ini with a new random key, every database file of
// DataFiles::all() (the protected ones encrypted with that key), the empty templates folder and
// the documents: those of the sample data folder and those the program carries in its own
// resources under :/installation/documents (corvalith-setup: the user manual).
class DataFolderContents {
public:
    static QString templatesFolderName() { return QStringLiteral("templates"); }

    // Lays everything into `folder`, an existing empty folder. With `convertedWorkingData` the
    // working databases hold every maker of the master database, as after a conversion.
    static void lay(const QString& folder, bool convertedWorkingData);
    // Lays each document that the existing folder lacks; touches nothing else. Returns the
    // names of those laid.
    static QStringList addMissingDocuments(const QString& folder);
};

} // namespace corvalith

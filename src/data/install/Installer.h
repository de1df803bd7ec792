#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// What to do when the data folder exists already.
enum class ExistingFolder {
    Refuse,  // Error FolderExists; the folder is not touched
    Replace, // a fresh folder takes its place; the old one is removed only once the new one stands
    Keep,    // a data folder gets only the documents it lacks; no file is replaced, no database
             // touched; any other folder is left alone
};

struct InstallOptions {
    ExistingFolder existing = ExistingFolder::Refuse;
    // Fill the working databases data1.mdb and gasdata.mdb as a conversion would (for tests).
    bool convertedWorkingData = false;
};

// Lays down a fresh data folder (DataFolderContents). It is built beside the target under a
// temporary name and moved into place whole, so a failure never leaves a half-laid folder.
class Installer {
public:
    // Returns false when an existing folder was kept, true when a fresh one was laid. Every
    // failure throws corvalith::Error naming the folder or file. addedDocuments, when given,
    // receives the names of the documents added to a kept folder.
    static bool install(const QString& folder, const InstallOptions& options = {},
                        QStringList* addedDocuments = nullptr);
};

} // namespace corvalith

/*
 * Both tools run the same loop: name the file to the caller, then hand its path and key to
 * compaction or repair, in the order DataFiles gives.
 */
#include "data/DataFolderMaintenance.h"

#include "data/DataFiles.h"
#include "data/DataFolderDatabases.h"
#include "data/DatabaseCompaction.h"
#include "data/DatabaseRepair.h"

namespace corvalith {

DataFolderMaintenance::DataFolderMaintenance(QString dataFolder)
    : m_folder(std::move(dataFolder)) {}

void DataFolderMaintenance::compactAll(const Progress& progress) {
    // One object for the whole loop, so the protected files can share the key it keeps.
    DataFolderDatabases databases(m_folder);
    for (const QString& name : DataFiles::compactOrder()) {
        if (progress)
            progress(name);
        DatabaseCompaction::compact(databases.path(name), databases.keyFor(name));
    }
}

void DataFolderMaintenance::repairAll(const Progress& progress) {
    DataFolderDatabases databases(m_folder);
    for (const QString& name : DataFiles::repairOrder()) {
        if (progress)
            progress(name);
        DatabaseRepair::repair(databases.path(name), databases.keyFor(name));
    }
}

} // namespace corvalith

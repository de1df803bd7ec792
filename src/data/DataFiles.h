#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// The database files of a data folder, by name.
class DataFiles {
public:
    // Every database file a data folder holds.
    static const QStringList& all();
    // The five files encrypted with the installation's key.
    static const QStringList& protectedFiles();
    // True for a protected file's name (letter case ignored, path ignored).
    static bool isProtected(const QString& fileName);

    // The files the "Compact Databases" and "Repair Databases" tools work on, in their order:
    // every file of all(), so "All Databases ..." is never said beside one left unchecked.
    static const QStringList& compactOrder();
    static const QStringList& repairOrder();
};

} // namespace corvalith

#pragma once

#include "refdata/ConversionType.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

namespace corvalith {

class ConversionCopy;
class DataFolderDatabases;
struct CopyMap;

// What "Convert Databases", "Delete Databases" and "Delete ALL Databases" do to the working
// databases. Each unit is one transaction, so a failure rolls back only the unit in progress
// and leaves the units committed before it: for types 0 to 2 a maker (ari and arihp together),
// for type 3 the whole command, for Delete ALL a file. A failure is thrown on, naming the unit.
// Makers are compared as the database compares text, without regard to case.
class MakerConversion {
public:
    // The unit at that position of the list was committed.
    using Committed = std::function<void(int position)>;

    // afterEachRun runs after each run of rows copied or removed, and between makers.
    MakerConversion(DataFolderDatabases& databases, std::function<void()> afterEachRun);

    // Types 0 to 2: each maker's rows replaced by the master's.
    void convert(ConversionType type, const QStringList& makers, const Committed& committed);
    // Type 3: the coil matches of the condenser maker with each coil maker replaced by the
    // master's; every removal comes before any row is added. A coil maker that is the condenser
    // maker itself is passed over (isOwnCoil).
    void convertCoils(const QString& condenser, const QStringList& coilMakers);

    // Types 0 to 2: each maker's rows removed.
    void remove(ConversionType type, const QStringList& makers, const Committed& committed);
    // Type 3: the coil matches of every condenser maker with every coil maker removed (own
    // coils passed over). Gives the condenser makers that no longer hold any coil match.
    QStringList removeCoils(const QStringList& condensers, const QStringList& coilMakers);

    // Empties ari, geodata and arihp of data1.mdb, then furn of gasdata.mdb.
    void removeAll(const std::function<void(const QString& fileName)>& committed);

    // True for a coil maker that is the condenser maker (letter case aside): its rows carry
    // the maker's own heat pumps, which type 3 must not touch.
    static bool isOwnCoil(const QString& condenser, const QString& coilMaker);

private:
    void requireMaster();
    int copyFromMaster(ConversionCopy& copy, const CopyMap& map, const QString& where,
                       const QVariantList& parameters);

    DataFolderDatabases& m_databases;
    std::function<void()> m_afterEachRun;
};

} // namespace corvalith

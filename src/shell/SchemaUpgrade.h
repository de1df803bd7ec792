#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

class Database;
class DataFolderDatabases;

// Brings the data folder's databases from an older release to the current schema: the steps
// chosen by the last-run version, the column probes of every start, then UpgradeDatabaseSchema.
// It only adds tables and columns and gives new columns their starting values.
//
// The load's rule for failures applies: "field already exists" (3380) skips its statement, and
// inside UpgradeDatabaseSchema the rest of that procedure; any other failure is thrown, and
// what was added before it stays.
class SchemaUpgrade {
public:
    explicit SchemaUpgrade(DataFolderDatabases& databases);

    void run(double lastRunVersion);

    // Groups A (below 3.04) and B (below 4).
    void versionSteps(double lastRunVersion);
    // P1 to P6.
    void probes();
    // U1 to U7; a 3380 leaves it at once (thrown like any other failure).
    void UpgradeDatabaseSchema();

private:
    void addColumns(Database& database, const QString& table, const QStringList& columns,
                    const QString& type);
    void addToSystemTables(Database& database, const QStringList& columns, const QString& type);

    DataFolderDatabases& m_databases;
};

} // namespace corvalith

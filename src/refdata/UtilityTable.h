#pragma once

#include "refdata/UtilityRecord.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The table utilitydata of utility.mdb. Every call opens the file, works and lets it go; names
// travel as parameters and compare without regard to case. Failures throw corvalith::Error.
class UtilityTable {
public:
    static constexpr int ValueCount = 10;

    explicit UtilityTable(DataFolderDatabases& databases) : m_databases(databases) {}

    // summercost, wintercost, hpcost, watts, natcost, therm, lpcost, lpgal, oilcost, oilgal.
    static const QStringList& valueFields();

    // Every row in name order.
    std::vector<UtilityRecord> all();
    // The first row of that name; "" finds a row stored without a name (NULL) as well.
    std::optional<UtilityRecord> find(const QString& name);
    void add(const QString& name, const QStringList& values);
    // Sets the ten values of the row; its name stays as stored.
    void update(qint64 rowId, const QStringList& values);
    void remove(qint64 rowId);

private:
    DataFolderDatabases& m_databases;
};

} // namespace corvalith

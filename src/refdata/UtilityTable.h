#pragma once

#include "refdata/NamedRowTable.h"
#include "refdata/UtilityRecord.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

// The table utilitydata of utility.mdb, its rows named by utility (NamedRowTable).
class UtilityTable {
public:
    static constexpr int ValueCount = 10;

    explicit UtilityTable(DataFolderDatabases& databases);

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
    NamedRowTable m_rows;
};

} // namespace corvalith

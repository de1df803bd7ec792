#pragma once

#include "refdata/NamedRowTable.h"
#include "refdata/RebateRecord.h"

#include <optional>
#include <vector>

namespace corvalith {

// The table unitrebate of rebate.mdb, its rows named by rebatename (NamedRowTable).
class RebateTable {
public:
    explicit RebateTable(DataFolderDatabases& databases);

    // Every row in name order.
    std::vector<RebateRecord> all();
    // The first row of that name; "" finds a row stored without a name (NULL) as well.
    std::optional<RebateRecord> find(const QString& name);
    // Adds the row's name, unit type and thresholds, with the type code when there is one.
    void add(const RebateRecord& record, const std::optional<QString>& typeCode);
    // Writes the same fields into the row (its name included); without a type code the
    // stored one stays.
    void update(qint64 rowId, const RebateRecord& record, const std::optional<QString>& typeCode);
    void remove(qint64 rowId);

private:
    NamedRowTable m_rows;
};

} // namespace corvalith

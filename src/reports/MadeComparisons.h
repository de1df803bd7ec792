#pragma once

#include "form/ComparisonTable.h"

#include <QString>
#include <array>

namespace corvalith {

class SystemRecordTable;

// Which of the flagged comparisons (row 5 reads 1) the job's records let be made: not one that
// names a system without yearly costs (a "Calculate" that stopped before it, whose 0 is no
// cost), nor one that names a system with neither a unit nor a furnace (its 0 is no system).
class MadeComparisons {
public:
    MadeComparisons(const ComparisonTable& table, const SystemRecordTable& records);

    // The table with row 5 of every comparison that cannot be made set to 0.
    const ComparisonTable& table() const { return m_made; }
    // The system without a unit and a furnace that keeps comparison n (1 to 3) from being
    // made, the from-system first; empty when there is none.
    QString unequippedSystem(int n) const { return m_unequipped[n - 1]; }

    // A system (record column 0 to 3) whose unit type and furnace fuel are both "None".
    static bool hasNoEquipment(const SystemRecordTable& records, int system);

private:
    ComparisonTable m_made;
    std::array<QString, ComparisonTable::ComparisonCount> m_unequipped;
};

} // namespace corvalith

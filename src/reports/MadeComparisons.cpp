/*
 * Copies the comparison table and clears the flag of comparisons whose systems can't supply real
 * figures. The constructor does all the work, so the object is a snapshot: later changes to the
 * table or the records don't reach it.
 */
#include "reports/MadeComparisons.h"

#include "core/Numbers.h"
#include "form/SystemRecordField.h"
#include "form/SystemRecordTable.h"
#include "reports/ComparisonSystems.h"

namespace corvalith {

namespace {
constexpr int FlagRow = 5;
constexpr int NameRows[] = {6, 7}; // from-system, to-system
constexpr int HeatingCostField = SystemRecordField::htgcost;
constexpr int CoolingCostField = SystemRecordField::clgcost;

} // namespace

MadeComparisons::MadeComparisons(const ComparisonTable& table, const SystemRecordTable& records)
    : m_made(table) {
    for (int n = 1; n <= ComparisonTable::ComparisonCount; ++n) {
        // Comparisons that aren't flagged are left alone, and no unequipped system is noted for
        // them.
        if (numbers::asNumber(table.cell(FlagRow, n)) != 1)
            continue;
        bool made = true;
        for (int row : NameRows) {
            const QString& name = table.cell(row, n);
            // A text naming no system is compared as it stands.
            const int system = ComparisonSystems::indexOf(name);
            if (system < 0)
                continue;
            if (hasNoEquipment(records, system)) {
                // NameRows puts the from-system first, so when both systems lack equipment its
                // name is the one kept.
                if (m_unequipped[n - 1].isEmpty())
                    m_unequipped[n - 1] = name;
                made = false;
            }
            // One filled cost cell is enough, and a cell reading "0" counts as filled: the test is
            // for a missing calculation, not for a low cost.
            if (records.field(HeatingCostField, system).isEmpty() &&
                records.field(CoolingCostField, system).isEmpty())
                made = false;
        }
        if (!made)
            m_made.setCell(FlagRow, n, QStringLiteral("0"));
    }
}

bool MadeComparisons::hasNoEquipment(const SystemRecordTable& records, int system) {
    const QString none = QStringLiteral("None");
    return records.field(SystemRecordField::typeac, system) == none &&
           records.field(SystemRecordField::fueltype, system) == none;
}

} // namespace corvalith

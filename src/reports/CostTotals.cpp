/*
 * Reads cost cells from the system records and adds them up in whole dollars. Both the separate
 * parts and the totals go through wholePart, which keeps a printed total equal to the sum of the
 * parts beside it.
 */
#include "reports/CostTotals.h"

#include "core/Numbers.h"
#include "form/SystemRecordField.h"
#include "form/SystemRecordTable.h"

namespace corvalith {

namespace {
constexpr int CoolingField = SystemRecordField::clgcost;
constexpr int HeatingField = SystemRecordField::htgcost;
constexpr int HighEfficiencyFanField = SystemRecordField::ecmCostCont;
constexpr int ConventionalFanField = SystemRecordField::convCostCont;

enum class Part { Cooling, Heating, ContinuousFan };

qint32 wholePart(const SystemRecordTable& records, int column, Part part) {
    const auto number = [&](int field) { return numbers::asNumber(records.field(field, column)); };
    switch (part) {
    case Part::Cooling:
        return numbers::toLong(number(CoolingField));
    case Part::Heating:
        return numbers::toLong(number(HeatingField));
    case Part::ContinuousFan:
        break;
    }
    // The two fan cells are added before rounding: 10.4 and 10.4 give 20.8 and so 21, where
    // rounding them singly would give 20.
    return numbers::toLong(number(HighEfficiencyFanField) + number(ConventionalFanField));
}
} // namespace

CostTotals::WholeParts CostTotals::wholeParts(const SystemRecordTable& records, int column) {
    return {wholePart(records, column, Part::Cooling), wholePart(records, column, Part::Heating),
            wholePart(records, column, Part::ContinuousFan)};
}

qint32 CostTotals::systemTotal(const SystemRecordTable& records, int column, const Parts& parts) {
    // The sum runs in a double, which holds three 32-bit parts exactly; the range check is then
    // left to the toLong at the end. A qint32 sum could overflow before any check.
    double total = 0;
    if (parts.cooling)
        total += wholePart(records, column, Part::Cooling);
    if (parts.heating)
        total += wholePart(records, column, Part::Heating);
    if (parts.continuousFan)
        total += wholePart(records, column, Part::ContinuousFan);
    return numbers::toLong(total);
}

std::array<qint32, 4> CostTotals::annualCosts(const SystemRecordTable& records,
                                              const std::array<bool, 4>& included,
                                              const Parts& parts) {
    std::array<qint32, 4> totals{};
    for (int column = 0; column < 4; ++column)
        if (included[column])
            totals[column] = systemTotal(records, column, parts);
    return totals;
}

} // namespace corvalith

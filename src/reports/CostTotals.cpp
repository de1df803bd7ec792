#include "reports/CostTotals.h"

#include "core/Numbers.h"
#include "form/SystemRecordTable.h"

namespace corvalith {

namespace {
constexpr int CoolingField = 49;
constexpr int HeatingField = 48;
constexpr int HighEfficiencyFanField = 52;
constexpr int ConventionalFanField = 55;
} // namespace

qint32 CostTotals::systemTotal(const SystemRecordTable& records, int column, const Parts& parts) {
    const auto number = [&](int field) { return numbers::asNumber(records.field(field, column)); };
    qint32 total = 0;
    if (parts.cooling)
        total = numbers::toLong(total + number(CoolingField));
    if (parts.heating)
        total = numbers::toLong(total + number(HeatingField));
    if (parts.continuousFan)
        total = numbers::toLong(total +
                                (number(HighEfficiencyFanField) + number(ConventionalFanField)));
    return total;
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

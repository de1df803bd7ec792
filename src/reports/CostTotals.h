#pragma once

#include <QtGlobal>
#include <array>

namespace corvalith {

class SystemRecordTable;

// The yearly cost of the four systems from their records, in whole dollars. Record cells are
// read by their leading number (empty counts 0), and the running total is made whole (halves
// to even) after each part is added. A total beyond 32 bits is Error 6, and nothing is
// returned.
class CostTotals {
public:
    // Which parts a total takes in: the cooling cost (field 49), the heating cost (field 48)
    // and the continuous-fan cost (fields 52 plus 55), added in this order.
    struct Parts {
        bool cooling = true;
        bool heating = true;
        bool continuousFan = true;
    };

    // One system (record column 0 to 3).
    static qint32 systemTotal(const SystemRecordTable& records, int column, const Parts& parts);
    // The annual cost per system: the included systems' totals, 0 for the others.
    static std::array<qint32, 4> annualCosts(const SystemRecordTable& records,
                                             const std::array<bool, 4>& included,
                                             const Parts& parts);
};

} // namespace corvalith

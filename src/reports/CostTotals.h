#pragma once

#include <QtGlobal>
#include <array>

namespace corvalith {

class SystemRecordTable;

// The yearly cost of the four systems from their records, in whole dollars. Record cells are
// read by their leading number (empty counts 0). Each part is made whole once (halves to even)
// and a total is the sum of its whole parts, so a total always adds up from the parts that are
// printed beside it. A part or a total beyond 32 bits is Error 6, and nothing is returned.
class CostTotals {
public:
    // Which parts a total takes in: the cooling cost (field 49), the heating cost (field 48)
    // and the continuous-fan cost (fields 52 plus 55, made whole after they are added).
    struct Parts {
        bool cooling = true;
        bool heating = true;
        bool continuousFan = true;
    };
    struct WholeParts {
        qint32 cooling = 0;
        qint32 heating = 0;
        qint32 continuousFan = 0;
    };

    // One system's parts (record column 0 to 3), each in whole dollars.
    static WholeParts wholeParts(const SystemRecordTable& records, int column);
    // One system's total of the parts asked for.
    static qint32 systemTotal(const SystemRecordTable& records, int column, const Parts& parts);
    // The annual cost per system: the included systems' totals, 0 for the others.
    static std::array<qint32, 4> annualCosts(const SystemRecordTable& records,
                                             const std::array<bool, 4>& included,
                                             const Parts& parts);
};

} // namespace corvalith

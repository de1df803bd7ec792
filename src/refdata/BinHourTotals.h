#pragma once

#include <QStringList>

namespace corvalith {

// The Heating Hours and Cooling Hours of a weather station, from its 30 stored bin values
// ("-35" first) as texts. Each total starts at 0 and adds the leading number of each of its
// bins' texts (0 when there is none), rounding to a whole number, halves to even, after every
// addition: Heating Hours the bins "-35" to "60", Cooling Hours "75" to "110".
struct BinHourTotals {
    double heating = 0;
    double cooling = 0;

    static BinHourTotals of(const QStringList& binTexts);
};

} // namespace corvalith

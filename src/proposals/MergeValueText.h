#pragma once

#include "form/SummaryKeys.h"

#include <QString>

namespace corvalith {

// A job summary value as a proposal shows it: amounts and prices as the main window's currency
// boxes show them, percentages and years with two decimals, whole quantities without decimals,
// motor types by name, other texts as they stand. A value that is no number stays as it is.
class MergeValueText {
public:
    // A motor type: "v" and "m" exactly, to the motor's name; anything else as it is.
    static QString of(SummaryKeys::Kind kind, const QString& value);
};

} // namespace corvalith

#pragma once

#include "refdata/RebateTypeRule.h"

#include <QStringList>
#include <vector>

namespace corvalith {

// The seven unit types of the rebate editor, in list order, with their rules.
class RebateUnitTypes {
public:
    static const std::vector<RebateTypeRule>& all();
    static QStringList items();
    // The rule of a unit type text, matched exactly; nullptr for a text outside the list.
    static const RebateTypeRule* find(const QString& unitType);
};

} // namespace corvalith

/*
 * Keeps the fixed rules of the rebate editor's unit types in one list. The item texts and the
 * lookup both walk that list, so an entry added to it reaches both, in the same order.
 */
#include "refdata/RebateUnitTypes.h"

namespace corvalith {

// Built on the first call and kept until the program ends, so the pointers find returns stay
// valid. The flags are positional: Furnace has only the last two set, AFUE and FF%. Type codes
// repeat (both A/C types carry "AC"), so a code alone does not identify a unit type.
const std::vector<RebateTypeRule>& RebateUnitTypes::all() {
    static const QString Hspf = QStringLiteral("HSPF >=");
    static const QString Cop = QStringLiteral("COP >=");
    //                                                   SEER   EER   HSPF   AFUE   FF%
    static const std::vector<RebateTypeRule> rules{
        {QStringLiteral("A/C Split System"),
         QStringLiteral("AC"),
         true,
         true,
         false,
         false,
         false,
         {}},
        {QStringLiteral("A/C Package System"),
         QStringLiteral("AC"),
         true,
         true,
         false,
         false,
         false,
         {}},
        {QStringLiteral("Air Source Heat Pump Split"), QStringLiteral("HP"), true, true, true,
         false, false, Hspf},
        {QStringLiteral("Air Source Heat Pump Package"), QStringLiteral("HP"), true, true, true,
         false, false, Hspf},
        {QStringLiteral("Furnace"), QStringLiteral("FN"), false, false, false, true, true, {}},
        {QStringLiteral("Geothermal Closed Loop"), QStringLiteral("GeoC"), false, true, true, false,
         true, Cop},
        {QStringLiteral("Geothermal Open Loop"), QStringLiteral("GeoO"), false, true, true, false,
         true, Cop},
    };
    return rules;
}

QStringList RebateUnitTypes::items() {
    QStringList texts;
    for (const RebateTypeRule& rule : all())
        texts << rule.unitType;
    return texts;
}

// The comparison is case-sensitive: "furnace" gives nullptr, which callers must check for.
const RebateTypeRule* RebateUnitTypes::find(const QString& unitType) {
    for (const RebateTypeRule& rule : all())
        if (rule.unitType == unitType)
            return &rule;
    return nullptr;
}

} // namespace corvalith

/*
 * Picks a field name by button: the customer choice as it stands, the others looked up with the
 * comparison or system. Other buttons give nullopt, which differs from an empty name.
 */
#include "proposals/DesignerInsertion.h"

#include "proposals/EquipmentFieldNames.h"
#include "proposals/SystemDataFieldNames.h"

namespace corvalith {

std::optional<QString> DesignerInsertion::fieldName(int button, const Choices& choices) {
    switch (button) {
    case CustomerData:
        return choices.customer;
    case SystemData:
        return SystemDataFieldNames::name(choices.systemData, choices.comparison);
    case EquipmentData:
        return EquipmentFieldNames::name(choices.equipment, choices.system);
    default:
        return std::nullopt;
    }
}

} // namespace corvalith

#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/CurrencyBox.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace corvalith {

// The controls of the utility editor by their names.
struct UtilityEditorControls {
    TextBox* txtutility = nullptr;
    ControlArray<CurrencyBox> fpccost;      // 0, 16, 11 electricity; 1 gas, 2 LP gas, 3 oil
    ControlArray<NumberBox> fpdopt;         // 4 to 7, the BTU values
    ControlArray<Grid> vsfdata;             // 9, the utilities
    ControlArray<CommandButton> vbtutility; // 0 Add/Update, 1 Delete, 2 Close

    // The box of value field `field` of UtilityTable::valueFields().
    NumberBox* valueBox(int field) const;
};

} // namespace corvalith

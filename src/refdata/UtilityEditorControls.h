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
    ControlArray<CurrencyBox> fpccost;      // UtilityPriceBox
    ControlArray<NumberBox> fpdopt;         // UtilityBtuBox
    ControlArray<Grid> vsfdata;             // the utilities, NamedRowEditorLayout::RowGrid
    ControlArray<CommandButton> vbtutility; // NamedRowEditorLayout's buttons

    // The box of value field `field` of UtilityTable::valueFields().
    NumberBox* valueBox(int field) const;
};

} // namespace corvalith

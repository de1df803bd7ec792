#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/NumberBox.h"
#include "platform/TabControl.h"

namespace corvalith {

// The controls of the equipment editor frmunit, named as the window names them.
struct UnitEditorControls {
    // 0 Manufacture, 1 Outdoor Unit, 2 Indoor Unit (these three take typing), 3 Type,
    // 4 Fuel Type, 5 Indoor Motor Type.
    ControlArray<ComboBox> cmbunit;
    // 0 ... 84 without 62, 78 and 81 (UnitBoxMap gives which shows what).
    ControlArray<NumberBox> fpdseer;
    // 0 "Add/Update Record", 1 "Delete Record", 2 "Exit".
    ControlArray<CommandButton> vbtopt;
    TabControl* SSTab2 = nullptr;
};

} // namespace corvalith

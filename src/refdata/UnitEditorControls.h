#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/NumberBox.h"
#include "platform/TabControl.h"

namespace corvalith {

// The controls of the equipment editor frmunit, named as the window names them.
struct UnitEditorControls {
    // Manufacture, Outdoor Unit and Indoor Unit take typing.
    enum List : int { Maker = 0, Outdoor = 1, Indoor = 2, Type = 3, Fuel = 4, Motor = 5 };
    ControlArray<ComboBox> cmbunit;
    // UnitBox; UnitBoxMap gives which shows what field.
    ControlArray<NumberBox> fpdseer;
    enum Button : int { AddUpdate = 0, Delete = 1, Exit = 2 };
    ControlArray<CommandButton> vbtopt;
    TabControl* SSTab2 = nullptr;
};

} // namespace corvalith

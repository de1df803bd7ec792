/*
 * Takes a snapshot of the window's display settings for a merge: the unit, the four heat pump
 * modes and the decimals of the figure boxes. Later changes in the window don't reach a
 * MergeDisplay already made.
 */
#include "proposals/MergeDisplay.h"

#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/SystemRecordLayout.h"
#include "form/SystemRecordTable.h"

#include <span>

namespace corvalith {

MergeDisplay MergeDisplay::of(const MainWindowControls& c, const SystemRecordTable& records) {
    using L = SystemRecordLayout;
    MergeDisplay display;
    display.unit = DisplayUnit::of(c);
    for (int column = 0; column < 4; ++column)
        display.heatPumpModes[column] = records.field(L::ModeField, column);
    // Boxes that stand alone in the layout are gathered here so that the loop below can treat them
    // like the layout's box arrays.
    const BoxField single[] = {
        L::SecondStageKwBox,   L::CapacityBox, L::SecondStageBox, L::ThermalBalanceBox,
        L::EconomicBalanceBox, L::HspfBox,     L::EerBox};
    for (std::span<const BoxField> boxes :
         {std::span<const BoxField>(single), std::span<const BoxField>(L::FurnaceBoxes),
          std::span<const BoxField>(L::StageBoxes), std::span<const BoxField>(L::CopBoxes)})
        for (const BoxField& box : boxes)
            display.decimals.insert(box.field, c.fpdseer(box.box)->decimals());
    return display;
}

} // namespace corvalith

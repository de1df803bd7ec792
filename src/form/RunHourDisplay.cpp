/*
 * Copies one system's run hours from the window state into four number boxes, or empties them. The
 * selected grid tab picks the system, so show has to run again after a tab change or a new
 * calculation.
 */
#include "form/RunHourDisplay.h"

#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/SystemSlot.h"

namespace corvalith {

void RunHourDisplay::show(MainWindowControls& c, const MainWindowState& s) {
    const int tab = c.gridTab->currentTab();
    // Tabs 0 to 2 map to the same column; anything else, including -1, falls to column 3.
    const SystemSlot system(tab >= 0 && tab <= 2 ? tab : 3);
    // Must stay in the order of values below, since the two are paired by index.
    const int boxes[] = {OptBox::CoolingHours, OptBox::FurnaceHours, OptBox::HeatPumpHours,
                         OptBox::FanHours};
    if (!s.foundHours(system)) {
        for (int box : boxes)
            c.fpdopt(box)->clear();
        return;
    }
    const engine::RunHours& hours = s.runHours(system);
    const double values[] = {hours.cooling, hours.furnace, hours.heatPump, hours.continuousFan()};
    for (int i = 0; i < 4; ++i)
        c.fpdopt(boxes[i])->setValue(values[i]);
}

} // namespace corvalith

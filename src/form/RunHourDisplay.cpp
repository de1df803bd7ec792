#include "form/RunHourDisplay.h"

#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/SystemRecordLayout.h"

namespace corvalith {

void RunHourDisplay::show(MainWindowControls& c, const MainWindowState& s) {
    const int tab = c.gridTab->currentTab();
    const int code = SystemRecordLayout::codeOf(tab >= 0 && tab <= 2 ? tab : 3);
    const int boxes[] = {OptBox::CoolingHours, OptBox::FurnaceHours, OptBox::HeatPumpHours,
                         OptBox::FanHours};
    if (!s.runHoursFound[code - 1]) {
        for (int box : boxes)
            c.fpdopt(box)->clear();
        return;
    }
    const engine::RunHours& hours = s.runHourColumns[code - 1];
    const double values[] = {hours.cooling, hours.furnace, hours.heatPump, hours.continuousFan()};
    for (int i = 0; i < 4; ++i)
        c.fpdopt(boxes[i])->setValue(values[i]);
}

} // namespace corvalith

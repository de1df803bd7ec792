#pragma once

#include "jobs/Job.h"

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// Reads the parts of a job from the main window as they stand.
class JobGathering {
public:
    // The location row from the customer, station, design, price and unit controls.
    static JobLocation location(const MainWindowControls& controls);
    // Column 0 to 3 of the system record table.
    static JobSystemRecord system(const MainWindowState& state, int column);
    // The stage tables of system column 0 to 3.
    static engine::StageTables stageTables(const MainWindowState& state, int column);
    // The "COP" toggles of the low and the high stage, pressed or not.
    static std::array<bool, 2> kwShown(const MainWindowControls& controls);
    // Each system's blower choices, the shown one's as the editor lists them.
    static std::array<BlowerComboLists, 4> blowerLists(const MainWindowControls& controls,
                                                       const MainWindowState& state);
    // The comparison table, the rate boxes and the ROI cost table.
    static JobRoi roi(const MainWindowControls& controls, const MainWindowState& state);
};

} // namespace corvalith

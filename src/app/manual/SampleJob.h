#pragma once

namespace corvalith {

struct MainWindowControls;

// The job the manual's pictures of results show: a home with a worn air conditioner and gas
// furnace, and one proposed system of higher efficiency, typed in as a user would and calculated.
class SampleJob {
public:
    // Types the job into the loaded main window and clicks "Calculate", then works out the
    // first comparison on the "ROI" tab.
    static void enterAndCalculate(MainWindowControls& c);
};

} // namespace corvalith

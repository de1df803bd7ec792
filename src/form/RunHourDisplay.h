#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The four run-hour boxes of "Bin Analysis": the hours of the system its tab names, or empty
// while that system has no calculated hours.
class RunHourDisplay {
public:
    static void show(MainWindowControls& controls, const MainWindowState& state);
};

} // namespace corvalith

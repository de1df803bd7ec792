#pragma once

namespace corvalith {

struct MainWindowControls;

// The "Corrected" boxes of the heat loss and the heat gain, from their loads and Cfactors: one
// writer for typing, opening a job and starting the window, so that all three show the same.
class CorrectedLoads {
public:
    static void show(MainWindowControls& c);
};

} // namespace corvalith

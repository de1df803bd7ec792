#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The system the editor shows, by its selected slot option.
class ShownSystem {
public:
    // The record column: 1 to 3 for System I to III, 0 for Existing.
    static int column(const MainWindowControls& controls);
    // The current system code and column set from the option (code 4 for Existing).
    static void makeCurrent(const MainWindowControls& controls, MainWindowState& state);
};

} // namespace corvalith

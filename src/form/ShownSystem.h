#pragma once

#include "form/SystemSlot.h"

#include <optional>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The system the editor shows, by its selected slot option.
class ShownSystem {
public:
    // The system whose option is set; none until the load first sets one.
    static std::optional<SystemSlot> option(const MainWindowControls& controls);
    // That system, Existing while no option is set: the current system until then.
    static SystemSlot of(const MainWindowControls& controls);
    // The current system set from the option.
    static void makeCurrent(const MainWindowControls& controls, MainWindowState& state);
};

} // namespace corvalith

/*
 * Finds the system on screen by asking the slot options in SystemSlot::all() order and taking the
 * first one set; makeCurrent stores the result, or Existing, in the state.
 */
#include "form/ShownSystem.h"

#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"

namespace corvalith {

std::optional<SystemSlot> ShownSystem::option(const MainWindowControls& c) {
    for (SystemSlot system : SystemSlot::all())
        if (c.optsys(system.column())->value())
            return system;
    return std::nullopt;
}

SystemSlot ShownSystem::of(const MainWindowControls& c) {
    return option(c).value_or(SystemSlot::Existing);
}

void ShownSystem::makeCurrent(const MainWindowControls& c, MainWindowState& s) {
    s.currentSystem = of(c);
}

} // namespace corvalith

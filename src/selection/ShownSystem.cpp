/*
 * Finds the lowest of the three slot options that is set and stores it as column and code; with
 * none set, the column is 0 and the code 4.
 */
#include "selection/ShownSystem.h"

#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"

namespace corvalith {

int ShownSystem::column(const MainWindowControls& c) {
    for (int option = 1; option <= 3; ++option)
        if (c.optsys(option)->value())
            return option;
    return 0;
}

void ShownSystem::makeCurrent(const MainWindowControls& c, MainWindowState& s) {
    const int shown = column(c);
    s.currentSystemColumn = shown;
    s.currentSystemCode = shown == 0 ? 4 : shown;
}

} // namespace corvalith

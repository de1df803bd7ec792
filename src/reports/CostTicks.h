#pragma once

#include "reports/CostTotals.h"

#include <array>

namespace corvalith {

struct MainWindowControls;

// What the "Graphs" tab's ticks take into the yearly totals: the "Include Systems" boxes and
// the "System Options" cost parts. The screen's totals and the printed cost table read them
// from here, so both add the same parts.
struct CostTicks {
    std::array<bool, 4> included{};
    CostTotals::Parts parts;

    static CostTicks of(const MainWindowControls& c);
};

} // namespace corvalith

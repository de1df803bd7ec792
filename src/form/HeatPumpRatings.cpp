#include "form/HeatPumpRatings.h"

#include "engine/StageTables.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"

namespace corvalith {

HeatPumpRatings::HeatPumpRatings(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state) {}

void HeatPumpRatings::ClearHPvar() {
    clear(true);
}

void HeatPumpRatings::Cleardata1() {
    clear(false);
}

void HeatPumpRatings::clear(bool balancePoints) {
    const auto show = [this](int index, bool visible) { c.fpdseer(index)->setVisible(visible); };
    show(43, true);
    show(44, true);
    for (int index : {9, 40, 41, 42, 43, 44, 46, 47})
        if (balancePoints || (index != 9 && index != 41))
            c.fpdseer(index)->clear();
    c.vbthp(1)->setPressed(true);
    show(46, false);
    show(47, false);
    show(37, true);
    show(39, true);
    for (int index : {31, 35, 37, 39, 26, 45})
        c.fpdseer(index)->clear();
    c.vbthp(0)->setPressed(true);
    show(26, false);
    show(45, false);

    // The boxes are done above in the window's order; the tables go through the engine.
    engine::RatingValues unused;
    engine::ClearHPvar(unused, s.stageTables(s.currentSystem));
}

} // namespace corvalith

#include "form/HeatPumpRatings.h"

#include "engine/StageTables.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SeerBox.h"
#include "form/StageToggle.h"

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
    show(SeerBox::HighKw17, true);
    show(SeerBox::HighKw47, true);
    for (int index : {SeerBox::ThermalBalance, SeerBox::HighCapacity17, SeerBox::EconomicBalance,
                      SeerBox::HighCapacity47, SeerBox::HighKw17, SeerBox::HighKw47,
                      SeerBox::HighCop17, SeerBox::HighCop47})
        if (balancePoints ||
            (index != SeerBox::ThermalBalance && index != SeerBox::EconomicBalance))
            c.fpdseer(index)->clear();
    c.vbthp(StageToggle::High)->setPressed(true);
    show(SeerBox::HighCop17, false);
    show(SeerBox::HighCop47, false);
    show(SeerBox::LowKw17, true);
    show(SeerBox::LowKw47, true);
    for (int index : {SeerBox::LowCapacity17, SeerBox::LowCapacity47, SeerBox::LowKw17,
                      SeerBox::LowKw47, SeerBox::LowCop17, SeerBox::LowCop47})
        c.fpdseer(index)->clear();
    c.vbthp(StageToggle::Low)->setPressed(true);
    show(SeerBox::LowCop17, false);
    show(SeerBox::LowCop47, false);

    // The boxes are done above in the window's order; the tables go through the engine.
    engine::RatingValues unused;
    engine::ClearHPvar(unused, s.stageTables(s.currentSystem));
}

} // namespace corvalith

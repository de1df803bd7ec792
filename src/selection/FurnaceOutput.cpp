#include "selection/FurnaceOutput.h"

#include "form/MainWindowControls.h"
#include "form/SeerBox.h"
#include "selection/IndoorUnit.h"

namespace corvalith {

namespace {
constexpr double BtuPerKw = 3413;
} // namespace

void FurnaceOutput::showKw(MainWindowControls& c, double kw) {
    c.fpdseer(SeerBox::FirstStageKw)->setValue(kw);
    c.fpdseer(SeerBox::FirstStage)->setValue(kw * BtuPerKw);
}

void FurnaceOutput::showBtu(MainWindowControls& c, double btu) {
    if (IndoorUnit::isElectric(c))
        showKw(c, btu / BtuPerKw);
    else
        c.fpdseer(SeerBox::FirstStage)->setValue(btu);
}

} // namespace corvalith

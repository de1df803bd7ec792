#include "selection/FurnaceOutput.h"

#include "form/MainWindowControls.h"
#include "selection/IndoorUnit.h"

namespace corvalith {

namespace {
constexpr double BtuPerKw = 3413;
} // namespace

void FurnaceOutput::showKw(MainWindowControls& c, double kw) {
    c.fpdseer(23)->setValue(kw);
    c.fpdseer(21)->setValue(kw * BtuPerKw);
}

void FurnaceOutput::showBtu(MainWindowControls& c, double btu) {
    if (IndoorUnit::isElectric(c))
        showKw(c, btu / BtuPerKw);
    else
        c.fpdseer(21)->setValue(btu);
}

} // namespace corvalith

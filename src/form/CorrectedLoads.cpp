#include "form/CorrectedLoads.h"

#include "core/CorrectedLoad.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"

namespace corvalith {

namespace {
std::optional<double> valueOf(const NumberBox* box) {
    if (box->isEmpty())
        return std::nullopt;
    return box->value();
}

void write(MainWindowControls& c, int load, int factor, int corrected) {
    NumberBox* target = c.fpdopt(corrected);
    if (const auto value = correctedLoad(valueOf(c.fpdopt(load)), valueOf(c.fpdopt(factor))))
        target->setValue(*value);
    else
        target->clear();
}
} // namespace

void CorrectedLoads::show(MainWindowControls& c) {
    write(c, OptBox::HeatLoss, OptBox::HeatLossCfactor, OptBox::HeatLossCorrected);
    write(c, OptBox::HeatGain, OptBox::HeatGainCfactor, OptBox::HeatGainCorrected);
}

} // namespace corvalith

#include "form/JobWideInputs.h"

#include "form/CostBox.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/StageToggle.h"

namespace corvalith {

JobWideInputs JobWideInputs::of(const MainWindowControls& c, const MainWindowState& s) {
    JobWideInputs job;
    job.unit = DisplayUnit::of(c);
    job.correctedHeatLoss = c.fpdopt(OptBox::HeatLossCorrected)->value();
    job.designHeatLoss = c.fpdopt(OptBox::HeatLoss)->value();
    job.correctedHeatGain = c.fpdopt(OptBox::HeatGainCorrected)->value();
    job.heatingDesignBox = c.fpdopt(OptBox::HeatingDesign)->text();
    job.coolingDesignBox = c.fpdopt(OptBox::CoolingDesign)->text();
    job.startCooling = s.startCoolingTemperature;
    job.startHeating = s.startHeatingTemperature;
    job.binCostFactor = s.BinCostFactor;

    job.winterElectric = c.fpccost(CostBox::WinterElectric)->value();
    job.heatPumpElectric = c.fpccost(CostBox::HeatPumpElectric)->value();
    job.naturalGas = c.fpccost(CostBox::NaturalGas)->value();
    job.propane = c.fpccost(CostBox::Propane)->value();
    job.fuelOil = c.fpccost(CostBox::FuelOil)->value();
    job.summerRate.text = c.fpccost(CostBox::SummerElectric)->text();
    job.summerRate.value = c.fpccost(CostBox::SummerElectric)->value();
    job.electricBtu = c.fpdopt(OptBox::ElectricBtu)->value();
    job.gasBtu = c.fpdopt(OptBox::GasBtu)->value();
    job.propaneBtu = c.fpdopt(OptBox::PropaneBtu)->value();
    job.oilBtu = c.fpdopt(OptBox::OilBtu)->value();

    for (int index : c.chkfan.indexes())
        if (index >= 0 && index < int(job.fanFlags.size()))
            job.fanFlags[index] = c.chkfan(index)->value() != 0;
    for (int stage = StageToggle::Low; stage <= StageToggle::High; ++stage)
        job.copToggles[stage] = c.vbthp(stage)->isPressed();
    job.stationHours = s.stationHours;
    return job;
}

} // namespace corvalith

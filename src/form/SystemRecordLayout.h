#pragma once

#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/SeerBox.h"
#include "form/SystemRecordField.h"
#include "form/UnitOption.h"

#include <QString>

namespace corvalith {

// A control of the system editor by its index in its array, and the record field it holds.
struct BoxField {
    int box;
    int field;
};

// Where the system editor keeps each field of a system record. The screen save, slot switching, the
// calculation's reload, copy and paste and the job procedures share this map; each keeps its own
// order of writes.
class SystemRecordLayout {
    using F = SystemRecordField;

public:
    // cmbfuel(n) holds field n for n from FirstCombo (fueltype) to LastCombo (convWattsFurn),
    // cmbfuel(FuelCombo::HeatPumpMode) field 4.
    static constexpr int FirstCombo = FuelCombo::IndoorFuel;
    static constexpr int LastCombo = FuelCombo::FurnaceConventionalWatts;
    static constexpr int ModeCombo = FuelCombo::HeatPumpMode;
    static constexpr int ModeField = F::hpMode;
    // chkari(AriCheck::ContinuousFanWatts).
    static constexpr int AriFanWattsField = F::ariFanWatts;
    // optunit(FirstSource + i) holds field SourceFields + i, i from 0 to SourceCount - 1.
    static constexpr int FirstSource = UnitOption::OutdoorAri;
    static constexpr int SourceFields = F::srcAriMfg;
    static constexpr int SourceCount = 6;

    // fpdseer boxes.
    static constexpr BoxField SecondStageKwBox{SeerBox::SecondStageKw, F::kw2};
    static constexpr BoxField CapacityBox{SeerBox::Capacity, F::Capacity};
    static constexpr BoxField SecondStageBox{SeerBox::SecondStage, F::btu2};
    // Held in °F whatever the display unit.
    static constexpr BoxField ThermalBalanceBox{SeerBox::ThermalBalance, F::TBP};
    static constexpr BoxField EconomicBalanceBox{SeerBox::EconomicBalance, F::EBP};
    static constexpr BoxField HspfBox{SeerBox::Hspf, F::hspf};
    static constexpr BoxField EerBox{SeerBox::Eer, F::eer};
    // First-stage output, AFUE, first-stage kW, SEER.
    static constexpr BoxField FurnaceBoxes[] = {{SeerBox::FirstStage, F::btu1},
                                                {SeerBox::Afue, F::afue},
                                                {SeerBox::FirstStageKw, F::kw1},
                                                {SeerBox::Seer, F::seer}};
    // Low stage capacity and kW at 17 and 47 °F, then the high stage's.
    static constexpr BoxField StageBoxes[] = {
        {SeerBox::LowCapacity17, F::lowCap17},   {SeerBox::LowCapacity47, F::lowCap47},
        {SeerBox::LowKw17, F::lowKw17},          {SeerBox::LowKw47, F::lowKw47},
        {SeerBox::HighCapacity17, F::highCap17}, {SeerBox::HighCapacity47, F::highCap47},
        {SeerBox::HighKw17, F::highKw17},        {SeerBox::HighKw47, F::highKw47}};
    // Low stage COP at 17 and 47 °F, then the high stage's.
    static constexpr BoxField CopBoxes[] = {{SeerBox::LowCop17, F::L17cop},
                                            {SeerBox::LowCop47, F::L47cop},
                                            {SeerBox::HighCop17, F::H17cop},
                                            {SeerBox::HighCop47, F::H47cop}};
    // "ARI Ref.", "GAMA Ref.", EER, tier.
    static constexpr BoxField ReferenceBoxes[] = {{SeerBox::AriRef, F::ariRef},
                                                  {SeerBox::GamaRef, F::gamaRef},
                                                  EerBox,
                                                  {SeerBox::Tier, F::tier}};
    // cmbfuel combos of the heat-pump cycle's blower: CFM, watts, horsepower, watts.
    static constexpr BoxField BlowerCombos[] = {
        {FuelCombo::HeatPumpCfm, F::ecmCfmHp},
        {FuelCombo::HeatPumpEcmWatts, F::ecmWattsHp},
        {FuelCombo::HeatPumpHp, F::convSizeHp},
        {FuelCombo::HeatPumpConventionalWatts, F::convWattsHp}};
    // The blower combos that hold their own field (cmbfuel(n), field n): horsepowers, CFMs and
    // watts of both motor frames.
    static constexpr int FanCombos[] = {FuelCombo::FurnaceHp,
                                        FuelCombo::CoolingHp,
                                        FuelCombo::ContinuousHp,
                                        FuelCombo::ContinuousCfm,
                                        FuelCombo::CoolingCfm,
                                        FuelCombo::FurnaceCfm,
                                        FuelCombo::FurnaceEcmWatts,
                                        FuelCombo::CoolingEcmWatts,
                                        FuelCombo::ContinuousEcmWatts,
                                        FuelCombo::ContinuousConventionalWatts,
                                        FuelCombo::CoolingConventionalWatts,
                                        FuelCombo::FurnaceConventionalWatts};
    // The combos whose lists an Open's steps may leave as they found them: the blower CFMs and
    // watts of the high-efficiency motor and the furnace models.
    static constexpr int OpenLeftLists[] = {
        FuelCombo::HeatPumpCfm,     FuelCombo::HeatPumpEcmWatts, FuelCombo::IndoorModel,
        FuelCombo::ContinuousCfm,   FuelCombo::CoolingCfm,       FuelCombo::FurnaceCfm,
        FuelCombo::FurnaceEcmWatts, FuelCombo::CoolingEcmWatts,  FuelCombo::ContinuousEcmWatts};
    // fpccost boxes: annual heating and cooling cost, then the six blower option costs.
    static constexpr BoxField HeatingCostBox{CostBox::AnnualHeating, F::htgcost};
    static constexpr BoxField CoolingCostBox{CostBox::AnnualCooling, F::clgcost};
    static constexpr BoxField EcmContinuousCostBox{CostBox::EcmContinuous, F::ecmCostCont};
    static constexpr BoxField ConventionalContinuousCostBox{CostBox::ConventionalContinuous,
                                                            F::convCostCont};
    static constexpr BoxField CostBoxes[] = {HeatingCostBox,
                                             CoolingCostBox,
                                             {CostBox::EcmFurnace, F::ecmCostFurn},
                                             {CostBox::EcmCooling, F::ecmCostCool},
                                             EcmContinuousCostBox,
                                             {CostBox::ConventionalFurnace, F::convCostFurn},
                                             {CostBox::ConventionalCooling, F::convCostCool},
                                             ConventionalContinuousCostBox};
    static constexpr int ManualCutoffField = F::manual;   // cmbManual's list index
    static constexpr int UseHpRateField = F::useHpRate;   // chkHPKW
    static constexpr int ModulatingField = F::modulating; // fpbMod, a whole number
    static constexpr int MotorTypeField = F::motType;     // "v" or "m", no control

    // The five pick combos in the order slot switching restores them.
    static constexpr int PickCombos[] = {FuelCombo::OutdoorMaker, FuelCombo::OutdoorModel,
                                         FuelCombo::IndoorCoil, FuelCombo::IndoorMaker,
                                         FuelCombo::IndoorModel};
    static constexpr int IndoorMakerCombo = FuelCombo::IndoorMaker;

    // The system editor's caption of system column 0 to 3.
    static QString caption(int column);
};

} // namespace corvalith

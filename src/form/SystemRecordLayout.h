#pragma once

#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"

#include <QString>

namespace corvalith {

// A control of the system editor by its index in its array, and the record field it holds.
struct BoxField {
    int box;
    int field;
};

// Where the system editor keeps each field of a system record, and how the shown system is
// numbered. The screen save, slot switching, the calculation's reload, copy and paste and the
// job procedures share this map; each keeps its own order of writes.
class SystemRecordLayout {
public:
    // cmbfuel(n) holds field n for n from FirstCombo to LastCombo, cmbfuel(FuelCombo::HeatPumpMode)
    // field 4.
    static constexpr int FirstCombo = FuelCombo::IndoorFuel;
    static constexpr int LastCombo = FuelCombo::FurnaceConventionalWatts;
    static constexpr int ModeCombo = FuelCombo::HeatPumpMode;
    static constexpr int ModeField = 4;
    // chkari(0) "Use ARI/MFG Cont. Fan Watts".
    static constexpr int AriFanWattsField = 3;
    // optunit(FirstSource + i) holds field SourceFields + i, i from 0 to SourceCount - 1.
    static constexpr int FirstSource = UnitOption::OutdoorAri;
    static constexpr int SourceFields = 42;
    static constexpr int SourceCount = 6;

    // fpdseer boxes.
    static constexpr BoxField SecondStageKwBox{SeerBox::SecondStageKw, 57};
    static constexpr BoxField CapacityBox{SeerBox::Capacity, 64};
    static constexpr BoxField SecondStageBox{SeerBox::SecondStage, 26};
    // Held in °F whatever the display unit.
    static constexpr BoxField ThermalBalanceBox{SeerBox::ThermalBalance, 27};
    static constexpr BoxField EconomicBalanceBox{SeerBox::EconomicBalance, 63};
    static constexpr BoxField HspfBox{SeerBox::Hspf, 78};
    static constexpr BoxField EerBox{SeerBox::Eer, 72};
    // First-stage output, AFUE, first-stage kW, SEER.
    static constexpr BoxField FurnaceBoxes[] = {{SeerBox::FirstStage, 28},
                                                {SeerBox::Afue, 29},
                                                {SeerBox::FirstStageKw, 30},
                                                {SeerBox::Seer, 31}};
    // Low stage capacity and kW at 17 and 47 °F, then the high stage's.
    static constexpr BoxField StageBoxes[] = {
        {SeerBox::LowCapacity17, 32}, {SeerBox::LowCapacity47, 33},  {SeerBox::LowKw17, 34},
        {SeerBox::LowKw47, 35},       {SeerBox::HighCapacity17, 36}, {SeerBox::HighCapacity47, 37},
        {SeerBox::HighKw17, 38},      {SeerBox::HighKw47, 39}};
    // Low stage COP at 17 and 47 °F, then the high stage's.
    static constexpr BoxField CopBoxes[] = {{SeerBox::LowCop17, 59},
                                            {SeerBox::LowCop47, 60},
                                            {SeerBox::HighCop17, 61},
                                            {SeerBox::HighCop47, 62}};
    // "ARI Ref.", "GAMA Ref.", EER, tier.
    static constexpr BoxField ReferenceBoxes[] = {
        {SeerBox::AriRef, 70}, {SeerBox::GamaRef, 71}, EerBox, {SeerBox::Tier, 73}};
    // cmbfuel combos of the heat-pump cycle's blower: CFM, watts, horsepower, watts.
    static constexpr BoxField BlowerCombos[] = {{FuelCombo::HeatPumpCfm, 74},
                                                {FuelCombo::HeatPumpEcmWatts, 75},
                                                {FuelCombo::HeatPumpHp, 76},
                                                {FuelCombo::HeatPumpConventionalWatts, 77}};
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
    static constexpr BoxField HeatingCostBox{CostBox::AnnualHeating, 48};
    static constexpr BoxField CoolingCostBox{CostBox::AnnualCooling, 49};
    static constexpr BoxField EcmContinuousCostBox{CostBox::EcmContinuous, 52};
    static constexpr BoxField ConventionalContinuousCostBox{CostBox::ConventionalContinuous, 55};
    static constexpr BoxField CostBoxes[] = {HeatingCostBox,
                                             CoolingCostBox,
                                             {CostBox::EcmFurnace, 50},
                                             {CostBox::EcmCooling, 51},
                                             EcmContinuousCostBox,
                                             {CostBox::ConventionalFurnace, 53},
                                             {CostBox::ConventionalCooling, 54},
                                             ConventionalContinuousCostBox};
    static constexpr int ManualCutoffField = 68; // cmbManual's list index
    static constexpr int UseHpRateField = 69;    // chkHPKW
    static constexpr int ModulatingField = 79;   // fpbMod, a whole number
    static constexpr int MotorTypeField = 66;    // "v" or "m", no control

    // The five pick combos in the order slot switching restores them.
    static constexpr int PickCombos[] = {FuelCombo::OutdoorMaker, FuelCombo::OutdoorModel,
                                         FuelCombo::IndoorCoil, FuelCombo::IndoorMaker,
                                         FuelCombo::IndoorModel};
    static constexpr int IndoorMakerCombo = FuelCombo::IndoorMaker;

    // The system editor's caption of system column 0 to 3.
    static QString caption(int column);
    // System code 1 to 3 for System I to III, 4 for Existing; column 0 for Existing.
    static int codeOf(int column) { return column == 0 ? 4 : column; }
    static int columnOf(int code) { return code == 4 ? 0 : code; }
};

} // namespace corvalith

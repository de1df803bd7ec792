#pragma once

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
    // cmbfuel(n) holds field n for n from FirstCombo to LastCombo, cmbfuel(4) field 4.
    static constexpr int FirstCombo = 7;
    static constexpr int LastCombo = 25;
    static constexpr int ModeCombo = 4;
    static constexpr int ModeField = 4;
    // chkari(0) "Use ARI/MFG Cont. Fan Watts".
    static constexpr int AriFanWattsField = 3;
    // optunit(FirstSource + i) holds field SourceFields + i, i from 0 to SourceCount - 1.
    static constexpr int FirstSource = 8;
    static constexpr int SourceFields = 42;
    static constexpr int SourceCount = 6;

    // fpdseer boxes.
    static constexpr BoxField Kw2Box{0, 57};
    static constexpr BoxField CapacityBox{1, 64};
    static constexpr BoxField SecondStageBox{8, 26};
    // Held in °F whatever the display unit.
    static constexpr BoxField ThermalBalanceBox{9, 27};
    static constexpr BoxField EconomicBalanceBox{41, 63};
    static constexpr BoxField HspfBox{28, 78};
    static constexpr BoxField EerBox{2, 72};
    // First-stage output, AFUE, first-stage kW, SEER.
    static constexpr BoxField FurnaceBoxes[] = {{21, 28}, {22, 29}, {23, 30}, {25, 31}};
    // Low stage capacity and kW at 17 and 47 °F, then the high stage's.
    static constexpr BoxField StageBoxes[] = {{31, 32}, {35, 33}, {37, 34}, {39, 35},
                                              {40, 36}, {42, 37}, {43, 38}, {44, 39}};
    // Low stage COP at 17 and 47 °F, then the high stage's.
    static constexpr BoxField CopBoxes[] = {{26, 59}, {45, 60}, {46, 61}, {47, 62}};
    // "ARI Ref.", "GAMA Ref.", EER, tier.
    static constexpr BoxField ReferenceBoxes[] = {{4, 70}, {5, 71}, {2, 72}, {6, 73}};
    // cmbfuel combos of the heat-pump cycle's blower: CFM, watts, horsepower, watts.
    static constexpr BoxField BlowerCombos[] = {{2, 74}, {3, 75}, {0, 76}, {1, 77}};
    // The blower combos that hold their own field (cmbfuel(n), field n): horsepowers, CFMs and
    // watts of both motor frames.
    static constexpr int FanCombos[] = {12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // The combos whose lists an Open's steps may leave as they found them: the blower CFMs and
    // watts of the high-efficiency motor and the furnace models.
    static constexpr int OpenLeftLists[] = {2, 3, 14, 17, 18, 19, 20, 21, 22};
    // fpccost boxes: annual heating and cooling cost, then the six blower option costs.
    static constexpr BoxField CostBoxes[] = {{15, 48}, {17, 49}, {21, 50}, {22, 51},
                                             {23, 52}, {24, 53}, {25, 54}, {26, 55}};
    static constexpr int ManualCutoffField = 68; // cmbManual's list index
    static constexpr int UseHpRateField = 69;    // chkHPKW
    static constexpr int ModulatingField = 79;   // fpbMod, a whole number
    static constexpr int MotorTypeField = 66;    // "v" or "m", no control

    // The five pick combos in the order slot switching restores them.
    static constexpr int PickCombos[] = {10, 9, 11, 15, 14};
    static constexpr int IndoorMakerCombo = 15;

    // The system editor's caption of system column 0 to 3.
    static QString caption(int column);
    // System code 1 to 3 for System I to III, 4 for Existing; column 0 for Existing.
    static int codeOf(int column) { return column == 0 ? 4 : column; }
    static int columnOf(int code) { return code == 4 ? 0 : code; }
};

} // namespace corvalith

#include "selection/OutdoorRows.h"

namespace corvalith {

namespace {

constexpr OutdoorMembers L = Loader;
constexpr OutdoorMembers P = Pickers;
constexpr OutdoorMembers A = EveryMember;
constexpr OutdoorMembers T8 = TypeChoice;

RecordStep field(OutdoorMembers m, const char* name, int box, FieldForm form = FieldForm::Stored,
                 double factor = 1) {
    return {m, StepKind::Field, box, name, form, factor};
}
RecordStep times(OutdoorMembers m, const char* name, int box, double factor) {
    return field(m, name, box, FieldForm::Times, factor);
}
RecordStep formatted(OutdoorMembers m, const char* name, int box) {
    return field(m, name, box, FieldForm::Formatted);
}
RecordStep empty(OutdoorMembers m, int box) {
    return {m, StepKind::Empty, box};
}
RecordStep press(OutdoorMembers m, int toggle) {
    return {m, StepKind::Press, toggle};
}
RecordStep release(OutdoorMembers m, int toggle) {
    return {m, StepKind::Release, toggle};
}
RecordStep cop(OutdoorMembers m, int box) {
    return {m, StepKind::Cop, box};
}
RecordStep kw(OutdoorMembers m, int box) {
    return {m, StepKind::Kw, box};
}
RecordStep lowTablesNA(OutdoorMembers m) {
    return {m, StepKind::LowTablesNA};
}
RecordStep blowerWatts(OutdoorMembers m) {
    return {m, StepKind::BlowerWatts};
}
RecordStep highPerBin(OutdoorMembers m) {
    return {m, StepKind::HighPerBin};
}
RecordStep secondStage(OutdoorMembers m, const char* copField, const char* capacityField,
                       FieldForm form) {
    return {m, StepKind::SecondStage, 0, copField, form, 1, capacityField};
}

OutdoorRow tableRow(const char* file, const char* table, const char* maker, const char* model) {
    OutdoorRow row;
    row.file = file;
    row.table = table;
    row.makerColumn = maker;
    row.modelColumn = model;
    return row;
}

// The type choice drops a record's second stage: only the high stage is built.
void dropSecondStage(std::vector<RecordStep>& steps) {
    for (int box : {31, 35, 37, 39, 26, 45})
        steps.push_back(empty(T8, box));
    steps.push_back(press(T8, 0));
}

// The toggle work of the loader's ARI/MFG geothermal rows after the reference number.
void geothermalToggles(std::vector<RecordStep>& steps, OutdoorMembers lowKw) {
    steps.insert(steps.end(), {release(L, 1), press(L, 0), release(L, 0), kw(lowKw, 37),
                               kw(lowKw, 39), press(L, 1), cop(L, 46), cop(L, 47), release(L, 1),
                               lowTablesNA(A), release(P, 1), release(P, 0)});
}

OutdoorRow airConditionerMfg() {
    OutdoorRow row = tableRow("equipdata.mdb", "aircond", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    // The record's fan letter does not go into the capacity box (see emptying box 1).
    row.steps = {field(A, "SEER", 25), formatted(A, "EER", 2), empty(A, 1), blowerWatts(A)};
    return row;
}

OutdoorRow airConditionerAri() {
    OutdoorRow row = tableRow("data1.mdb", "ari", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    row.steps = {field(A, "SEER", 25), formatted(A, "EER", 2), times(A, "CAPACITY", 1, 1000),
                 formatted(A, "reference", 4)};
    return row;
}

OutdoorRow airConditionerManual() {
    OutdoorRow row = tableRow("manualdata.mdb", "ari", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    row.jobLoad = JobLoadWay::Stop;
    // The manual tables hold the capacity in BTU/h already.
    row.steps = {field(A, "SEER", 25), empty(L, 2), formatted(A, "Capacity", 1)};
    return row;
}

OutdoorRow heatPumpMfg() {
    OutdoorRow row = tableRow("equipdata.mdb", "heatpumph", "mfg", "ODModel");
    row.loaderClosing = Closing::LowStageLookup;
    row.pickerClosing = Closing::LowStageLookup;
    row.steps = {blowerWatts(A),
                 highPerBin(A),
                 press(A, 1),
                 cop(A, 46),
                 cop(A, 47),
                 field(A, "SEER", 25),
                 formatted(A, "EER", 2),
                 empty(A, 1),
                 formatted(Loader | MakerChoice | TypeChoice, "hspf", 28)};
    return row;
}

OutdoorRow heatPumpAri() {
    OutdoorRow row = tableRow("data1.mdb", "arihp", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    row.loaderClosing = Closing::PerBinOrAveragehp;
    row.pickerClosing = Closing::Averagehp;
    row.pickerClicksHigh = true;
    row.steps = {field(A, "SEER", 25),
                 field(L, "EER", 2),
                 formatted(P, "EER", 2),
                 formatted(A, "hspf", 28),
                 times(A, "CAPACITY", 1, 1000),
                 field(A, "LO_COP", 46),
                 field(A, "HI_COP", 47),
                 field(A, "LO_CAP", 40),
                 field(A, "HI_CAP", 42),
                 field(A, "HI_CAP2", 35),
                 field(A, "HI_COP2", 45),
                 field(A, "LO_CAP2", 31),
                 field(A, "LO_COP2", 26),
                 press(L, 0),
                 release(L, 0),
                 kw(L, 37),
                 kw(L, 39),
                 formatted(A, "reference", 4),
                 press(L, 1),
                 cop(L, 46),
                 cop(L, 47),
                 release(L, 1),
                 lowTablesNA(A),
                 release(P, 1),
                 release(P, 0)};
    dropSecondStage(row.steps);
    return row;
}

// The manual heat pump and the manual geothermal types differ in the loader only: the heat
// pump is matched without its coil, the geothermal types keep the record's EER.
OutdoorRow manualHeatPump(bool geothermal) {
    OutdoorRow row = tableRow("manualdata.mdb", "arihp", "mfg", "ODModel");
    row.manual = true;
    row.loaderMatchesCoil = geothermal;
    row.jobLoad = JobLoadWay::JobLoadSteps;
    row.loaderClosing = Closing::Averagehp;
    row.pickerClosing = Closing::Averagehp;
    row.steps = {field(A, "SEER", 25), empty(L, 28)};
    if (geothermal)
        row.steps.push_back(field(L, "EER", 2));
    row.steps.insert(row.steps.end(),
                     {formatted(A, "Capacity", 1), empty(P, 2), field(A, "LO_COP", 46),
                      field(A, "HI_COP", 47), field(A, "LO_CAP", 40), field(A, "HI_CAP", 42),
                      press(L, 1), cop(L, 46), cop(L, 47), release(A, 1), lowTablesNA(A),
                      press(A, 0)});
    return row;
}

struct LoopFields {
    const char* eer;
    const char* cooling;
    const char* cop;
    const char* heating;
    const char* cop2;
    const char* heating2;
};
constexpr LoopFields GroundLoop{"CeerGLHP", "CcapGLHP", "COPGLHP",
                                "HcapGLHP", "COPGLHP2", "HcapGLHP2"};
constexpr LoopFields GroundWater{"CeerGWHP", "CcapGWHP", "COPGWHP",
                                 "HcapGWHP", "COPGWHP2", "HcapGWHP2"};

// Closed and open loop: the loop's single rating point; the open loop writes as stored what
// the closed loop writes as a number, and its pickers derive the low-stage kW too.
OutdoorRow singlePointGeothermal(bool open) {
    const FieldForm form = open ? FieldForm::Stored : FieldForm::Number;
    const LoopFields& f = open ? GroundWater : GroundLoop;
    OutdoorRow row = tableRow("data1.mdb", "geodata", "manu", "Model");
    row.loaderClosing = open ? Closing::GeoOpen : Closing::GeoClosed;
    row.pickerClosing = row.loaderClosing;
    row.pickerClicksHigh = true;
    row.steps = {empty(A, 25),
                 empty(A, 28),
                 formatted(A, f.eer, 2),
                 times(A, f.cooling, 1, 1000),
                 field(A, f.cop, 46, form),
                 field(A, f.cop, 47, form),
                 field(A, f.heating, 40, form),
                 field(A, f.heating, 42, form),
                 field(A, f.heating, 49),
                 field(A, f.cop, 50),
                 secondStage(A, f.cop2, f.heating2, form),
                 formatted(A, "AHRI", 4)};
    geothermalToggles(row.steps, open ? A : L);
    return row;
}

// The loader derates the ground-loop figures for the 17 F point; the pickers take the
// water-loop figures for both points.
OutdoorRow waterLoopAri() {
    OutdoorRow row = tableRow("data1.mdb", "geodata", "manu", "Model");
    row.loaderClosing = Closing::Averagehp;
    row.pickerClosing = Closing::Averagehp;
    row.pickerClicksHigh = true;
    row.steps = {empty(A, 25),
                 empty(A, 28),
                 formatted(A, "CeerWLHP", 2),
                 times(A, "CcapWLHP", 1, 1000),
                 times(L, "COPGLHP", 46, 0.85),
                 field(L, "COPWLHP", 47),
                 times(L, "HcapGLHP", 40, 0.73),
                 field(L, "HcapWLHP", 42),
                 times(L, "COPGLHP2", 26, 0.88),
                 field(L, "COPGLHP2", 45),
                 times(L, "HcapGLHP2", 31, 0.78),
                 field(L, "HcapGLHP2", 35),
                 field(P, "COPWLHP", 46),
                 field(P, "COPWLHP", 47),
                 field(P, "HcapWLHP", 40),
                 field(P, "HcapWLHP", 42),
                 field(P, "COPWLHP2", 26),
                 field(P, "COPWLHP2", 45),
                 field(P, "HcapWLHP2", 31),
                 field(P, "HcapWLHP2", 35),
                 formatted(A, "AHRI", 4)};
    geothermalToggles(row.steps, L);
    dropSecondStage(row.steps);
    return row;
}

struct RowTable {
    OutdoorRow acMfg = airConditionerMfg();
    OutdoorRow acAri = airConditionerAri();
    OutdoorRow acManual = airConditionerManual();
    OutdoorRow hpMfg = heatPumpMfg();
    OutdoorRow hpAri = heatPumpAri();
    OutdoorRow hpManual = manualHeatPump(false);
    OutdoorRow closedAri = singlePointGeothermal(false);
    OutdoorRow openAri = singlePointGeothermal(true);
    OutdoorRow waterAri = waterLoopAri();
    OutdoorRow geoManual = manualHeatPump(true);
};

const RowTable& rows() {
    static const RowTable table;
    return table;
}

} // namespace

const OutdoorRow& OutdoorRows::row(UnitKind kind, engine::OutdoorSource source) {
    using S = engine::OutdoorSource;
    const RowTable& t = rows();
    switch (kind) {
    case UnitKind::AirConditioner:
        return source == S::MfgData ? t.acMfg : source == S::AriMfgData ? t.acAri : t.acManual;
    case UnitKind::AirToAir:
        return source == S::MfgData ? t.hpMfg : source == S::AriMfgData ? t.hpAri : t.hpManual;
    case UnitKind::ClosedLoop:
        return source == S::AriMfgData ? t.closedAri : t.geoManual;
    case UnitKind::OpenLoop:
        return source == S::AriMfgData ? t.openAri : t.geoManual;
    case UnitKind::WaterLoop:
        return source == S::AriMfgData ? t.waterAri : t.geoManual;
    }
    return t.acManual;
}

Closing OutdoorRows::builderOf(UnitKind kind) {
    switch (kind) {
    case UnitKind::AirToAir:
    case UnitKind::WaterLoop:
        return Closing::Averagehp;
    case UnitKind::ClosedLoop:
        return Closing::GeoClosed;
    case UnitKind::OpenLoop:
        return Closing::GeoOpen;
    case UnitKind::AirConditioner:
        break;
    }
    return Closing::None;
}

} // namespace corvalith

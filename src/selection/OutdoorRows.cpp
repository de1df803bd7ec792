/*
 * Describes, as data, how each outdoor unit type from each source is read: its table, its list of
 * record steps and its closings. Small helpers make the steps, one function builds each row, and
 * rows() keeps the finished set, from which row() picks by type and source. The loader and the
 * picker walk the same list and differ by the member bits on each step. Order within a list
 * matters, because later steps overwrite boxes or derive figures from what earlier ones wrote.
 */
#include "selection/OutdoorRows.h"

#include "form/SeerBox.h"
#include "form/StageToggle.h"

namespace corvalith {

namespace {

using B = SeerBox;
using T = StageToggle;

// Masks that tell whose step it is. The loader has bit 1 and the model, maker and type choices
// have 2, 4 and 8, so P is 14 and A is 15; a step marked P is not the loader's.
constexpr OutdoorMembers L = Loader;
constexpr OutdoorMembers P = Pickers;
constexpr OutdoorMembers A = EveryMember;
constexpr OutdoorMembers T8 = TypeChoice;

RecordStep field(OutdoorMembers m, const char* name, int box, FieldForm form = FieldForm::Stored,
                 double factor = 1) {
    // The values follow the order of RecordStep's fields, so a field put into the middle of that
    // struct has to be carried through all these helpers.
    return {m, StepKind::Field, box, name, form, factor};
}
// A factor of 1000 turns a capacity field of 36 into 36000 in the box.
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
// Carries two field names and no box: the COP goes in the usual field slot and the capacity in
// secondField. The 0 and the 1 only fill the places between.
RecordStep secondStage(OutdoorMembers m, const char* copField, const char* capacityField,
                       FieldForm form) {
    return {m, StepKind::SecondStage, 0, copField, form, 1, capacityField};
}

// What is not set here keeps the struct's defaults: the coil is matched, a job load queries as
// usual, a missing record does not stop the loader, and there is no closing. The row stores the
// pointers themselves, so the names must outlive it, as literals do.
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
    // These steps carry the type choice's bit alone, so the loader and the other two choices keep
    // the second stage. They have to be added after the steps that fill the low boxes, or those
    // would write the figures back.
    for (int box :
         {B::LowCapacity17, B::LowCapacity47, B::LowKw17, B::LowKw47, B::LowCop17, B::LowCop47})
        steps.push_back(empty(T8, box));
    steps.push_back(press(T8, T::Low));
}

// The toggle work of the loader's ARI/MFG geothermal rows after the reference number.
void geothermalToggles(std::vector<RecordStep>& steps, OutdoorMembers lowKw) {
    // Has to follow the row's field steps, because the low kW is derived from the low capacity and
    // COP boxes. lowKw names the members that derive it. The pickers otherwise take only the "NA"
    // tables and the release of both toggles from this list.
    steps.insert(steps.end(), {release(L, T::High), press(L, T::Low), release(L, T::Low),
                               kw(lowKw, B::LowKw17), kw(lowKw, B::LowKw47), press(L, T::High),
                               cop(L, B::HighCop17), cop(L, B::HighCop47), release(L, T::High),
                               lowTablesNA(A), release(P, T::High), release(P, T::Low)});
}

OutdoorRow airConditionerMfg() {
    OutdoorRow row = tableRow("equipdata.mdb", "aircond", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    // The record's fan letter does not go into the capacity box (see emptying box 1).
    row.steps = {field(A, "SEER", B::Seer), formatted(A, "EER", B::Eer), empty(A, B::Capacity),
                 blowerWatts(A)};
    return row;
}

OutdoorRow airConditionerAri() {
    OutdoorRow row = tableRow("data1.mdb", "ari", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    // SEER is read as stored, so a record without it is an error, while a missing EER or reference
    // just leaves an empty box.
    row.steps = {field(A, "SEER", B::Seer), formatted(A, "EER", B::Eer),
                 times(A, "CAPACITY", B::Capacity, 1000), formatted(A, "reference", B::AriRef)};
    return row;
}

OutdoorRow airConditionerManual() {
    OutdoorRow row = tableRow("manualdata.mdb", "ari", "mfg", "ODModel");
    row.loaderStopsWithoutRecord = true;
    // With no closing, this row has no tables to build from the boxes, so a pick during a job load
    // can simply stop.
    row.jobLoad = JobLoadWay::Stop;
    // The manual tables hold the capacity in BTU/h already.
    row.steps = {field(A, "SEER", B::Seer), empty(L, B::Eer),
                 formatted(A, "Capacity", B::Capacity)};
    return row;
}

OutdoorRow heatPumpMfg() {
    OutdoorRow row = tableRow("equipdata.mdb", "heatpumph", "mfg", "ODModel");
    // The record holds the high stage alone. The low stage comes from a second table through the
    // closing, which is why no step here touches the low tables.
    row.loaderClosing = Closing::LowStageLookup;
    row.pickerClosing = Closing::LowStageLookup;
    // The rating points come before the two COP steps, which read the capacity and kW boxes they
    // fill. The hspf step has the mask 1 + 4 + 8 = 13, so a model choice (2) leaves that box as it
    // was.
    row.steps = {blowerWatts(A),
                 highPerBin(A),
                 press(A, T::High),
                 cop(A, B::HighCop17),
                 cop(A, B::HighCop47),
                 field(A, "SEER", B::Seer),
                 formatted(A, "EER", B::Eer),
                 empty(A, B::Capacity),
                 formatted(Loader | MakerChoice | TypeChoice, "hspf", B::Hspf)};
    return row;
}

OutdoorRow heatPumpAri() {
    OutdoorRow row = tableRow("data1.mdb", "arihp", "mfg", "ODModel");
    // The loader's closing reads the record again, so this flag is required here and not just a
    // shortcut: without it a missing record would still reach that closing.
    row.loaderStopsWithoutRecord = true;
    // The loader may take the record's own rating points, but the pickers build with Averagehp
    // whatever the record holds.
    row.loaderClosing = Closing::PerBinOrAveragehp;
    row.pickerClosing = Closing::Averagehp;
    row.pickerClicksHigh = true;
    // EER appears twice on purpose: a record without it is an error for the loader but an empty
    // box for the pickers. The low capacities and COPs come before the loader's low kW steps,
    // which are derived from them.
    row.steps = {field(A, "SEER", B::Seer),
                 field(L, "EER", B::Eer),
                 formatted(P, "EER", B::Eer),
                 formatted(A, "hspf", B::Hspf),
                 times(A, "CAPACITY", B::Capacity, 1000),
                 field(A, "LO_COP", B::HighCop17),
                 field(A, "HI_COP", B::HighCop47),
                 field(A, "LO_CAP", B::HighCapacity17),
                 field(A, "HI_CAP", B::HighCapacity47),
                 field(A, "HI_CAP2", B::LowCapacity47),
                 field(A, "HI_COP2", B::LowCop47),
                 field(A, "LO_CAP2", B::LowCapacity17),
                 field(A, "LO_COP2", B::LowCop17),
                 press(L, T::Low),
                 release(L, T::Low),
                 kw(L, B::LowKw17),
                 kw(L, B::LowKw47),
                 formatted(A, "reference", B::AriRef),
                 press(L, T::High),
                 cop(L, B::HighCop17),
                 cop(L, B::HighCop47),
                 release(L, T::High),
                 lowTablesNA(A),
                 release(P, T::High),
                 release(P, T::Low)};
    // Comes last because the steps above write the low boxes for the type choice too, and these
    // empty them again.
    dropSecondStage(row.steps);
    return row;
}

// The manual heat pump and the manual geothermal types differ in the loader only: the heat
// pump is matched without its coil, the geothermal types keep the record's EER.
OutdoorRow manualHeatPump(bool geothermal) {
    // Same table name as the ARI heat pump, but in the manual file, and the capacity is taken
    // without the factor of 1000.
    OutdoorRow row = tableRow("manualdata.mdb", "arihp", "mfg", "ODModel");
    row.manual = true;
    row.loaderMatchesCoil = geothermal;
    row.jobLoad = JobLoadWay::JobLoadSteps;
    row.loaderClosing = Closing::Averagehp;
    row.pickerClosing = Closing::Averagehp;
    row.steps = {field(A, "SEER", B::Seer), empty(L, B::Hspf)};
    // This cannot clash with the emptying of the EER box below, which is for the pickers only. For
    // a plain heat pump no loader step touches that box, so it keeps its text.
    if (geothermal)
        row.steps.push_back(field(L, "EER", B::Eer));
    // The loader presses the high toggle around its COP steps, then every member releases it and
    // ends with the low toggle pressed. The loader's jobLoadSteps() leaves the toggles in the same
    // state and should be changed along with this list.
    row.steps.insert(row.steps.end(),
                     {formatted(A, "Capacity", B::Capacity), empty(P, B::Eer),
                      field(A, "LO_COP", B::HighCop17), field(A, "HI_COP", B::HighCop47),
                      field(A, "LO_CAP", B::HighCapacity17), field(A, "HI_CAP", B::HighCapacity47),
                      press(L, T::High), cop(L, B::HighCop17), cop(L, B::HighCop47),
                      release(A, T::High), lowTablesNA(A), press(A, T::Low)});
    return row;
}

// Column names of one loop kind in the geodata table, so that one function can build both rows.
// The names ending in 2 are the second stage's and feed the SecondStage step.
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
    // Both roads end in the same loop builder, so loading and picking differ only by the steps'
    // member masks.
    row.pickerClosing = row.loaderClosing;
    row.pickerClicksHigh = true;
    // There is one heating point, so it goes into both temperature boxes: a COP of 3.6 shows as
    // 3.6 at 17 and at 47. The two HighGeo boxes use the stored form for either loop, so a missing
    // COP or heating capacity is an error even for the closed loop.
    row.steps = {empty(A, B::Seer),
                 empty(A, B::Hspf),
                 formatted(A, f.eer, B::Eer),
                 times(A, f.cooling, B::Capacity, 1000),
                 field(A, f.cop, B::HighCop17, form),
                 field(A, f.cop, B::HighCop47, form),
                 field(A, f.heating, B::HighCapacity17, form),
                 field(A, f.heating, B::HighCapacity47, form),
                 field(A, f.heating, B::HighGeoCapacity),
                 field(A, f.cop, B::HighGeoCop),
                 secondStage(A, f.cop2, f.heating2, form),
                 formatted(A, "AHRI", B::AriRef)};
    // The mask is 15 for the open loop and 1 for the closed one, so a picked closed loop gets no
    // derived low kW.
    geothermalToggles(row.steps, open ? A : L);
    return row;
}

// The loader derates the ground-loop figures for the 17 F point; the pickers take the
// water-loop figures for both points.
OutdoorRow waterLoopAri() {
    OutdoorRow row = tableRow("data1.mdb", "geodata", "manu", "Model");
    // This row fills the 17 and 47 boxes with separate figures in the loader and closes with
    // Averagehp, not with one of the loop builders.
    row.loaderClosing = Closing::Averagehp;
    row.pickerClosing = Closing::Averagehp;
    row.pickerClicksHigh = true;
    // For the loader a ground-loop COP of 4 gives 4 x 0.85 = 3.4 at 17, and a capacity of 40000
    // gives 40000 x 0.73 = 29200. Its second stage uses 0.88 and 0.78 and takes the 47 figures
    // from the ground loop as well. The masks L and P do not overlap, so the two sets of steps
    // never write over each other.
    row.steps = {empty(A, B::Seer),
                 empty(A, B::Hspf),
                 formatted(A, "CeerWLHP", B::Eer),
                 times(A, "CcapWLHP", B::Capacity, 1000),
                 times(L, "COPGLHP", B::HighCop17, 0.85),
                 field(L, "COPWLHP", B::HighCop47),
                 times(L, "HcapGLHP", B::HighCapacity17, 0.73),
                 field(L, "HcapWLHP", B::HighCapacity47),
                 times(L, "COPGLHP2", B::LowCop17, 0.88),
                 field(L, "COPGLHP2", B::LowCop47),
                 times(L, "HcapGLHP2", B::LowCapacity17, 0.78),
                 field(L, "HcapGLHP2", B::LowCapacity47),
                 field(P, "COPWLHP", B::HighCop17),
                 field(P, "COPWLHP", B::HighCop47),
                 field(P, "HcapWLHP", B::HighCapacity17),
                 field(P, "HcapWLHP", B::HighCapacity47),
                 field(P, "COPWLHP2", B::LowCop17),
                 field(P, "COPWLHP2", B::LowCop47),
                 field(P, "HcapWLHP2", B::LowCapacity17),
                 field(P, "HcapWLHP2", B::LowCapacity47),
                 formatted(A, "AHRI", B::AriRef)};
    geothermalToggles(row.steps, L);
    // Has to stay behind the picker steps, which write all four low capacity and COP boxes for the
    // type choice as well.
    dropSecondStage(row.steps);
    return row;
}

// One member for each distinct row, built by its initializer. The last one serves all three
// geothermal types from the manual source.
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
    // Built on the first call and kept until the program ends, so the references handed out by
    // row() stay valid and callers need no copy.
    static const RowTable table;
    return table;
}

} // namespace

const OutdoorRow& OutdoorRows::row(UnitKind kind, engine::OutdoorSource source) {
    using S = engine::OutdoorSource;
    const RowTable& t = rows();
    switch (kind) {
    case UnitKind::AirConditioner:
        // A source other than the two named falls to the manual row, here and for the air-to-air
        // heat pump.
        return source == S::MfgData ? t.acMfg : source == S::AriMfgData ? t.acAri : t.acManual;
    case UnitKind::AirToAir:
        return source == S::MfgData ? t.hpMfg : source == S::AriMfgData ? t.hpAri : t.hpManual;
    case UnitKind::ClosedLoop:
        // The geothermal types have no manufacturer row, so MfgData gives the manual one too.
        return source == S::AriMfgData ? t.closedAri : t.geoManual;
    case UnitKind::OpenLoop:
        return source == S::AriMfgData ? t.openAri : t.geoManual;
    case UnitKind::WaterLoop:
        return source == S::AriMfgData ? t.waterAri : t.geoManual;
    }
    // Reached only by a kind without a case above; it gives the caller a valid row in place of no
    // return value.
    return t.acManual;
}

// Gives the builder for ratings that come from the boxes instead of a record, so the source plays
// no part. The loader's reload uses it after putting the typed figures back.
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
        // An air conditioner has no stage tables to build, in line with its rows, which have no
        // closing either.
        break;
    }
    return Closing::None;
}

} // namespace corvalith

#pragma once

#include <vector>

namespace corvalith {

// The four members that load an outdoor record; a step names the members it belongs to.
enum OutdoorMember : unsigned {
    Loader = 1,      // ExistingCase11, the unit shown
    ModelChoice = 2, // ExistingCase9
    MakerChoice = 4, // ExistingCase10
    TypeChoice = 8,  // ExistingCase8
};
using OutdoorMembers = unsigned;
constexpr OutdoorMembers Pickers = ModelChoice | MakerChoice | TypeChoice;
constexpr OutdoorMembers EveryMember = Loader | Pickers;

// How a record field becomes box text.
enum class FieldForm {
    Stored,    // the field's text; a field without a value is an error
    Formatted, // the field's text, "" for a field without a value
    Number,    // its leading number as number text
    Times,     // that number times the step's factor
};

enum class StepKind {
    Field,       // field (in its form) into box
    Empty,       // box emptied
    Press,       // COP toggle `box` pressed (state only)
    Release,     // COP toggle `box` released
    Cop,         // the COP box `box` derived from its capacity and kW boxes
    Kw,          // the kW box `box` derived from its capacity and COP boxes
    LowTablesNA, // rows 8 to 21 of both low-stage tables "NA"
    BlowerWatts, // the blower watts of the record (ARIFandata)
    HighPerBin,  // the record's 28 rating points into the high-stage tables and boxes
    SecondStage, // a geothermal low stage: field the COP, secondField the capacity
};

struct RecordStep {
    OutdoorMembers members;
    StepKind kind;
    int box = 0;
    const char* field = nullptr;
    FieldForm form = FieldForm::Stored;
    double factor = 1;
    const char* secondField = nullptr;
};

// What follows the record steps.
enum class Closing {
    None,
    LowStageLookup,    // the heatpumpl row of model and coil, or a single stage
    PerBinOrAveragehp, // the record's rating points when 2c70 is above 0, else Averagehp
    Averagehp,
    GeoClosed,
    GeoOpen,
};

// The loader's way with a set JobLoadInProgress.
enum class JobLoadWay { Query, Stop, JobLoadSteps };

// One row of the outdoor loaders: a unit type (or the three geothermal types) from one data
// source, with the differences between the members as data.
struct OutdoorRow {
    const char* file = nullptr;
    const char* table = nullptr;
    const char* makerColumn = nullptr;
    const char* modelColumn = nullptr;
    bool manual = false; // the model choices list no coils, only the first one's text
    bool loaderMatchesCoil = true;
    JobLoadWay jobLoad = JobLoadWay::Query;
    bool loaderStopsWithoutRecord = false;
    Closing loaderClosing = Closing::None;
    Closing pickerClosing = Closing::None;
    bool pickerClicksHigh = false; // the high stage's toggle clicked after the pickers' closing
    std::vector<RecordStep> steps;
};

} // namespace corvalith

#pragma once

#include "selection/OutdoorQueries.h"
#include "selection/OutdoorRow.h"
#include "selection/RecordSteps.h"
#include "selection/StageTableBuilder.h"

namespace corvalith {

struct FormContext;

// The outdoor type, maker and model choices (ExistingCase8, 10 and 9): each refills the lists
// below its combo, takes their first entries and loads the first coil's record into the
// rating boxes and the current system's stage tables.
class OutdoorPicker {
public:
    explicit OutdoorPicker(const FormContext& context);

    void ExistingCase8();
    void ExistingCase9();
    void ExistingCase10();

private:
    void choose(OutdoorMember member);
    void fillCoils(const OutdoorRow& row, OutdoorMember member, const std::vector<Row>& records);

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    OutdoorQueries m_queries;
    RecordSteps m_steps;
    StageTableBuilder m_builder;
};

} // namespace corvalith

#pragma once

#include "selection/FurnaceQueries.h"
#include "selection/FurnaceRecordLoad.h"

namespace corvalith {

class FailureReport;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// ExistingCase14: loads the furnace shown (fuel, source, maker and model) from its source's
// record. The current system follows the shown slot first, whatever else happens; no record
// changes nothing more. Failures go to the caller.
class FurnaceLoader {
public:
    FurnaceLoader(const FormContext& context, FailureReport& failures);

    void ExistingCase14();

private:
    MainWindowControls& c;
    MainWindowState& s;
    FurnaceQueries m_queries;
    FurnaceRecordLoad m_load;
};

} // namespace corvalith

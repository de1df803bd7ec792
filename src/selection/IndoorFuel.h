#pragma once

#include "selection/FurnaceQueries.h"
#include "selection/FurnaceRecordLoad.h"

namespace corvalith {

class FailureReport;
struct FormContext;
struct MainWindowControls;

// cmbfuel Click index 7, the indoor fuel: the electric and furnace output boxes by the fuel,
// then the furnace lists and record of the indoor source (none from GAMA data). Each step goes
// on after a failing one (FailureReport).
class IndoorFuel {
public:
    IndoorFuel(const FormContext& context, FailureReport& failures);

    void click();
    // Which output boxes take typing: kW for an electric furnace, BTU for the others.
    void enableOutputs();

private:
    void outputs();
    void mfg();
    void manual();

    MainWindowControls& c;
    FailureReport& m_failures;
    FurnaceQueries m_queries;
    FurnaceRecordLoad m_load;
};

} // namespace corvalith

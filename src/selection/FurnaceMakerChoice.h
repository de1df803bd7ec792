#pragma once

#include "selection/FurnaceQueries.h"
#include "selection/FurnaceRecordLoad.h"

namespace corvalith {

class FailureReport;
struct FormContext;
struct MainWindowControls;

// cmbfuel Click index 15, the furnace maker: the maker's model list from the indoor source and
// the first model's record, whatever the fuel for GAMA data. Each step goes on after a failing
// one (FailureReport).
class FurnaceMakerChoice {
public:
    FurnaceMakerChoice(const FormContext& context, FailureReport& failures);

    void click();
    // The GAMA branch alone: models of the maker shown, the first one's record.
    void gama();

private:
    void mfg();
    void manual();

    MainWindowControls& c;
    FailureReport& m_failures;
    FurnaceQueries m_queries;
    FurnaceRecordLoad m_load;
};

} // namespace corvalith

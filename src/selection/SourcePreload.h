#pragma once

#include "selection/FurnaceQueries.h"
#include "selection/OutdoorQueries.h"

namespace corvalith {

class FailureReport;
class FurnaceMakerChoice;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// optunit GotFocus: the user moves onto a data source option. The outdoor sources and "GAMA
// Data" reset the shown system's pickers, select the option and load the source's first unit
// at once; "Manual/Electric" only resets the furnace pickers. Each step goes on after a failing
// one (FailureReport).
class SourcePreload {
public:
    SourcePreload(const FormContext& context, FailureReport& failures,
                  FurnaceMakerChoice& furnaceMaker);

    void optunitGotFocus(int index);

private:
    void outdoor(int index);
    void firstAirConditioner(int index);
    void gama();
    void resetFurnace();

    MainWindowControls& c;
    MainWindowState& s;
    FailureReport& m_failures;
    FurnaceMakerChoice& m_furnaceMaker;
    OutdoorQueries m_outdoor;
    FurnaceQueries m_furnaces;
};

} // namespace corvalith

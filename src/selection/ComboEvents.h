#pragma once

namespace corvalith {

class BlowerChoices;
class FailureReport;
class FurnaceMakerChoice;
class HeatPumpControls;
class IndoorFuel;
struct FormContext;
struct MainWindowControls;

// cmbfuel Click and Change, the dispatchers of the equipment cascade: by the combo's index they
// run its loader, its lists, its heat-pump controls, blower watts or search and rebate commands.
// Loaders and commands go through the window's procedures, so nested events run as the user's
// would. A Click goes on after a failing step; the report shows the first failure at the end.
class ComboEvents {
public:
    struct Parts {
        IndoorFuel& fuel;
        FurnaceMakerChoice& furnaceMaker;
        HeatPumpControls& heatPumpControls;
        BlowerChoices& blower;
    };

    ComboEvents(const FormContext& context, FailureReport& failures, Parts parts);

    void cmbfuelClick(int index);
    void cmbfuelChange(int index);

private:
    void clickSteps(int index);
    void emptyCosts();
    // The manual cut-off list by the heat-pump mode.
    void mode();

    const FormContext& m_context;
    MainWindowControls& c;
    FailureReport& m_failures;
    Parts m_parts;
};

} // namespace corvalith

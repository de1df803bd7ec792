#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corvalith {

struct FormContext;
class GeneralInformation;
class DesignConditions;
class HeatPumpRatings;
class MainTabs;

// The main window's load: every step in its order before the window is first shown. A failure
// numbered 3380 (field exists) skips its step; any other shows "Error # ..." with its
// description, once, and the steps after it still run. The state's defaults (current system
// and comparison) are set before the first step.
class MainWindowLoad {
public:
    struct Parts {
        QWidget* window;
        const FormContext& context;
        GeneralInformation& generalInformation;
        DesignConditions& designConditions;
        HeatPumpRatings& heatPumpRatings;
        MainTabs& mainTabs;
    };

    explicit MainWindowLoad(Parts parts);

    // True when every step ran without a failure.
    bool run();

private:
    void stateDefaults();
    void unitEditorReset();
    void gridFont();
    void firstStart();

    Parts p;
};

} // namespace corvalith

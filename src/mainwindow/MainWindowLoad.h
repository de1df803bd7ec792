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
// numbered 3380 (field exists) skips its step; any other shows "Error # ..." and ends the load
// where it stands.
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

    // True when every step ran.
    bool run();

private:
    void unitEditorReset();
    void gridFont();
    void firstStart();

    Parts p;
};

} // namespace corvalith

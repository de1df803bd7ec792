#pragma once

namespace corvalith {

// The procedures of the main window itself (the shell and main-window subsystem) that the
// rooms call: the command buttons, slot switching, the screen saves and the station's hours.
class MainWindowProcedures {
public:
    virtual ~MainWindowProcedures() = default;

    virtual void vbtoptClick(int index) = 0;
    virtual void optsysClick(int index) = 0;
    virtual void SystemE() = 0;
    virtual void System1() = 0;
    virtual void System2() = 0;
    virtual void System3() = 0;
    // The screen save of system column 0 to 3; any other column saves nothing.
    void saveScreen(int column) {
        switch (column) {
        case 0:
            SystemE();
            break;
        case 1:
            System1();
            break;
        case 2:
            System2();
            break;
        case 3:
            System3();
            break;
        default:
            break;
        }
    }
    // The chosen station's hours into the bin hours table.
    virtual void Popbindata() = 0;
    // Figures worked out from the comparisons (the savings calculator's refresh) are shown:
    // they belong to the comparisons' inputs as these stand now.
    virtual void comparisonFiguresShown() = 0;
    // An opened job's figures are shown, worked out by its Calculate or, where that was
    // refused, as saved: they belong to the inputs as these stand now.
    virtual void jobFiguresShown() = 0;
};

} // namespace corvalith

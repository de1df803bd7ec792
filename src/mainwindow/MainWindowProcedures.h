#pragma once

namespace corvalith {

// The procedures of the main window that the layout, the load and General Information call
// but that other subsystems carry out (cost totals, comparisons, the command buttons, the
// equipment cascade, slot switching, the conversion window). frmopt provides them.
class MainWindowProcedures {
public:
    virtual ~MainWindowProcedures() = default;

    virtual void CalcCost() = 0;
    // The cost totals, then the job summary of the settings file.
    virtual void DoInit() = 0;
    virtual void ROIcstcalc() = 0;
    virtual void POPsysoc() = 0;
    virtual void vbtoptClick(int index) = 0;
    virtual void vbtgrdClick(int index) = 0;
    virtual void RefreshSystemSummary() = 0;
    virtual void cmbfuelClick(int index) = 0;
    virtual void cmbfuelChange(int index) = 0;
    virtual void optsysClick(int index) = 0;
    virtual void SystemE() = 0;
    virtual void System1() = 0;
    virtual void System2() = 0;
    virtual void System3() = 0;
    // Shows the conversion window frmari1 modal and returns when it has closed.
    virtual void showConversionWindow() = 0;
};

} // namespace corvalith

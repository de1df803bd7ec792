#pragma once

namespace corvalith {

// What the main window calls of the comparisons: cost totals, the job summary, the ROI cost
// table and comparisons, the ROI tab's buttons and the bin grid views.
class ReportProcedures {
public:
    virtual ~ReportProcedures() = default;

    virtual void CalcCost() = 0;
    // The cost totals, then the job summary of the settings file.
    virtual void DoInit() = 0;
    virtual void ROIcstcalc() = 0;
    virtual void POPsysoc() = 0;
    virtual void optcompClick(int index) = 0;
    virtual void vbt1Click(int index) = 0;
    virtual void vbtgrdClick(int index) = 0;
    // Empties the ROI and savings calculator keys of the job summary and writes its job keys
    // as the window holds them, in one batch: a job being opened, or figures just emptied,
    // never leave another job's or the emptied figures in a proposal.
    virtual void clearJobFigures() = 0;
    // The shown system into its record, then the job summary's own keys as the window shows
    // them, with no cost refresh: what a proposal merges never differs from the window, and a
    // figure the window has emptied since stays empty.
    virtual void summaryAsShown() = 0;
};

} // namespace corvalith

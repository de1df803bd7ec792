#pragma once

namespace corvalith {

// The company window, the savings calculator and the printed reports, one method each.
class ReportWindows {
public:
    virtual ~ReportWindows() = default;

    // Company setup, modal; a loaded, hidden window is shown again.
    virtual void frmset() = 0;
    virtual void frmyear() = 0;
    // The savings calculator's boxes back to zero, as at its first opening (if it was opened).
    virtual void resetSavingsCalculator() = 0;
    // The savings calculator's figures worked out from the "ROI" tab back to zero; the life,
    // inflation, interest and term typed into it stay.
    virtual void clearSavingsResults() = 0;
    virtual void arcloss() = 0;
    virtual void archartE() = 0;
    virtual void arcROI() = 0;
    virtual void arcophours() = 0;
    virtual void archours() = 0;
    virtual void arMBTUH() = 0;
    virtual void arCostPerBin() = 0;
};

} // namespace corvalith

#pragma once

namespace corvalith {

class ComparisonPairing;
class ComparisonTable;
class SummaryFile;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// The "ROI" tab's "Calculate": savings, ROI, payback and the interest columns of the three
// comparisons into the result boxes, then the comparison keys of the job summary.
class RoiCalculation {
public:
    RoiCalculation(const FormContext& context, ComparisonPairing& pairing, SummaryFile& summary);

    // A missing installation cost is told and ends the calculation, its keys written empty
    // so no proposal merges a superseded figure; any other failure shows "Error # ..." and
    // ends it, keeping what was done.
    void calculate();

private:
    void run();
    // The comparison keys, the results of the comparisons made (row 5 of the table reads 1).
    void writeKeys(const ComparisonTable& made);

    MainWindowControls& c;
    MainWindowState& s;
    ComparisonPairing& m_pairing;
    SummaryFile& m_summary;
};

} // namespace corvalith

#pragma once

#include <QString>
#include <functional>

namespace corvalith {

class CurrencyBox;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// The "ROI" tab's comparisons: moves values between its boxes, the comparison table and the
// ROI cost table when systems are picked, costs typed, options ticked or comparisons switched.
// A SystemLoad span guards the cost boxes' value event while these handlers write the boxes;
// run inside another span (a job open), a handler ends only its own.
class ComparisonPairing {
public:
    explicit ComparisonPairing(const FormContext& context);

    // The handlers. A failure (an amount beyond 32 bits is Error 6) is shown in the error box
    // and leaves the tables as they were; the handler ends there.
    void cmbcprClick(int index);
    void optcompClick(int index);
    // The cost boxes' value event and their lost focus.
    void fpccostChange(int index);
    // The comparison refresh that every click of the chkdata array runs first.
    void chkdataClick(int index);

    // These pass their failures to the caller.
    // Entries 0 to 3 of the ROI cost table from the records and the "Include" ticks.
    void ROIcstcalc();
    // Each comparison's operating cost rows from the ROI cost table.
    void POPsysoc();
    // The tab's boxes into column 1 to 3 of the comparison table (ROIsys1 to ROIsys3).
    void ROIsys(int comparison);
    // What the boxes show for the systems the two combos name, into the ROI cost table as
    // whole dollars.
    void keepShownCosts();

private:
    void cmbcprClickUnguarded(int index);
    void optcompClickUnguarded(int index);
    // Runs a handler; a failure goes to the error box under its name.
    void guarded(const QString& procedure, const std::function<void()>& handler);
    // The chosen comparison option's comparison (1 to 3), 0 when none is chosen.
    int chosenComparison() const;
    void show(CurrencyBox* box, const QString& amount);
    // The installation cost rows of every comparison from the ROI cost table.
    void followInstallationCosts();

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith

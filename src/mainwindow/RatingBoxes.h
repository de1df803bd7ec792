#pragma once

#include <QString>

namespace corvalith {

class SelectionProcedures;
struct MainWindowControls;

// The value and validate handling of the fpdseer boxes and cmbManual Click: every change
// refreshes the "System Information" panel; an electric furnace's kW give its BTU output
// (× 3413) and a manual outdoor unit's SEER gives its EER (× 0.875).
class RatingBoxes {
public:
    RatingBoxes(MainWindowControls& controls, SelectionProcedures& selection);

    void connect();

    void fpdseerChange(int index);
    void fpdseerValidate(int index);
    void cmbManualClick();

private:
    // Writes source × factor into target; an empty source converts nothing.
    void convert(int source, int target, double factor);
    void electricOutput(int index);
    void manualEer();

    MainWindowControls& c;
    SelectionProcedures& m_selection;
    // The SEER and EER as the user's SEER entry found them: an entry back at its SEER, or
    // refused, leaves the EER as it was rather than the SEER's.
    QString m_entrySeer;
    QString m_entryEer;
};

} // namespace corvalith

/*
 * Types a fixed job into the main window's controls and clicks its buttons, so that the results
 * come from the program's own calculation. The customer and the loads go in first, then each of
 * the four systems, then the costs of the comparison. The equipment boxes are shared by the
 * systems, so both helpers select a system before they fill anything.
 */
#include "app/manual/SampleJob.h"

#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DataCheck.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/ResultButton.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "form/UnitOption.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/CurrencyBox.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

namespace corvalith {

namespace {

// Filled by position: {"10", "36000", "78", "80000"} is seer 10, cooling 36000, afue 78 and output
// 80000. The figures are text because they go in through setText.
struct Equipment {
    const char* seer;
    const char* coolingBtuh;
    const char* afue;
    const char* output;
};

// The output goes into the FirstStage box, ahead of the AFUE, which is the reverse of the order in
// Equipment.
void enterSystem(MainWindowControls& c, int column, const Equipment& unit) {
    c.optsys(column)->setValue(true);
    c.optunit(UnitOption::OutdoorManual)->setValue(true); // "Manual"
    c.optunit(UnitOption::IndoorManual)->setValue(true);  // "Manual/Electric"
    c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("Air Conditioner"));
    c.fpdseer(SeerBox::Seer)->setText(QString::fromLatin1(unit.seer));
    c.fpdseer(SeerBox::Capacity)->setText(QString::fromLatin1(unit.coolingBtuh));
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas"));
    c.fpdseer(SeerBox::FirstStage)->setText(QString::fromLatin1(unit.output));
    c.fpdseer(SeerBox::Afue)->setText(QString::fromLatin1(unit.afue));
    c.vbtopt(OptButton::ConventionalMotor)->click(); // "Conventional Motor"
}

// Sets "None" for both units explicitly, so the column does not depend on what the window held
// before.
void emptySystem(MainWindowControls& c, int column) {
    c.optsys(column)->setValue(true);
    c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("None"));
    c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("None"));
    c.vbtopt(OptButton::ConventionalMotor)->click();
}

} // namespace

void SampleJob::enterAndCalculate(MainWindowControls& c) {
    c.txtcust(CustomerBox::Name)->setText(QStringLiteral("Sample Customer"));
    c.txtcust(CustomerBox::JobNumber)->setText(QStringLiteral("1001"));
    c.fpdopt(OptBox::HeatLoss)->setValue(60000); // design heat loss, BTU/h
    c.fpdopt(OptBox::HeatGain)->setValue(36000); // design heat gain, BTU/h
    // Both systems meet the loads above: cooling of 36000 equals the heat gain, and outputs of
    // 80000 and 60000 cover the heat loss of 60000.
    enterSystem(c, SystemOption::Existing, {"10", "36000", "78", "80000"});
    enterSystem(c, SystemOption::SystemI, {"16", "36000", "95", "60000"});
    emptySystem(c, SystemOption::SystemII);
    emptySystem(c, SystemOption::SystemIII);
    c.vbtopt(OptButton::Calculate)->click();             // "Calculate"
    c.fpccost(CostBox::InstallationFrom)->setValue(0);   // Existing: nothing to install
    c.fpccost(CostBox::InstallationTo)->setValue(11500); // System I installed
    // The comparison has a "Calculate" button of its own, clicked last, once both costs are in: 0
    // against 11500.
    c.chkdata(DataCheck::Compare)->setValue(1);          // "Compare"
    c.vbt1(ResultButton::Calculate)->click();            // "Calculate" on the ROI tab
}

} // namespace corvalith

#include "app/manual/SampleJob.h"

#include "form/MainWindowControls.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/CurrencyBox.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

namespace corvalith {

namespace {

struct Equipment {
    const char* seer;
    const char* coolingBtuh;
    const char* afue;
    const char* output;
};

void enterSystem(MainWindowControls& c, int column, const Equipment& unit) {
    c.optsys(column)->setValue(true);
    c.optunit(12)->setValue(true); // "Manual"
    c.optunit(13)->setValue(true); // "Manual/Electric"
    c.cmbfuel(8)->setText(QStringLiteral("Air Conditioner"));
    c.fpdseer(25)->setText(QString::fromLatin1(unit.seer));
    c.fpdseer(1)->setText(QString::fromLatin1(unit.coolingBtuh));
    c.cmbfuel(7)->setText(QStringLiteral("Nat. Gas"));
    c.fpdseer(21)->setText(QString::fromLatin1(unit.output));
    c.fpdseer(22)->setText(QString::fromLatin1(unit.afue));
    c.vbtopt(14)->click(); // "Conventional Motor"
}

void emptySystem(MainWindowControls& c, int column) {
    c.optsys(column)->setValue(true);
    c.cmbfuel(8)->setText(QStringLiteral("None"));
    c.cmbfuel(7)->setText(QStringLiteral("None"));
    c.vbtopt(14)->click();
}

} // namespace

void SampleJob::enterAndCalculate(MainWindowControls& c) {
    c.txtcust(0)->setText(QStringLiteral("Sample Customer"));
    c.txtcust(10)->setText(QStringLiteral("1001"));
    c.fpdopt(18)->setValue(60000); // design heat loss, BTU/h
    c.fpdopt(19)->setValue(36000); // design heat gain, BTU/h
    enterSystem(c, 0, {"10", "36000", "78", "80000"});
    enterSystem(c, 1, {"16", "36000", "95", "60000"});
    emptySystem(c, 2);
    emptySystem(c, 3);
    c.vbtopt(5)->click();          // "Calculate"
    c.fpccost(4)->setValue(0);     // Existing: nothing to install
    c.fpccost(5)->setValue(11500); // System I installed
    c.chkdata(18)->setValue(1);    // "Compare"
    c.vbt1(0)->click();            // "Calculate" on the ROI tab
}

} // namespace corvalith

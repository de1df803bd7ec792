/*
 * Decides whether a calculation may start by working out which job-wide inputs the four systems
 * need and finding the first one that is missing. The systems are first reduced to three flags,
 * then two tables tie those flags to input boxes, one for empty boxes and one for loads of zero.
 * The text found is both the result and the message shown.
 */
#include "mainwindow/JobInputsCheck.h"

#include "engine/SystemInputs.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/SystemRecordTable.h"
#include "mainwindow/ScreenSave.h"
#include "platform/Dialogs.h"

namespace corvalith {

JobInputsCheck::JobInputsCheck(const FormContext& context) : m_context(context) {}

QString JobInputsCheck::problem() const {
    const MainWindowControls& c = m_context.controls;
    const MainWindowState& s = m_context.state;
    // The shown system as its record will hold it: the user may have changed it since.
    SystemRecordTable records = s.records;
    // Written into a local copy, so checking does not change the stored systems, even when the
    // answer is no.
    ScreenSave::store(c, records, s.currentSystem.column());
    bool heats = false;    // a furnace or backup fuel prices heating bins
    bool heatPump = false; // the load line also gives a heat pump its balance points
    bool cools = false;
    // One system out of the four is enough to set a flag, so an input is asked for even if only
    // System III uses it.
    for (int column = 0; column < 4; ++column) {
        const QString type = records.field(FuelCombo::OutdoorType, column);
        heats = heats || records.field(FuelCombo::IndoorFuel, column) != engine::names::None;
        heatPump = heatPump || engine::isHeatPumpType(type);
        cools = cools || engine::isCoolingType(type);
    }

    struct Needed {
        bool needed;
        int box;
    };
    // The order of the rows is the order in which gaps are reported, one per call. A heat pump
    // without a furnace fuel asks for the heating design temperature but not for the heat loss or
    // its Cfactor.
    const Needed boxes[] = {{heats || heatPump, OptBox::HeatingDesign},
                            {cools, OptBox::CoolingDesign},
                            {heats, OptBox::HeatLoss},
                            {heats, OptBox::HeatLossCfactor},
                            {cools, OptBox::HeatGain},
                            {cools, OptBox::HeatGainCfactor}};
    for (const Needed& n : boxes)
        if (n.needed && c.fpdopt(n.box)->isEmpty())
            return QStringLiteral("%1 is empty. Please enter it on the General Information tab "
                                  "before calculating.")
                .arg(c.fpdopt(n.box)->caption());
    struct Load {
        bool needed;
        int box;
        int corrected;
        const char* costs;
    };
    // The test reads the corrected load, while the message names the plain load box. Empty load
    // boxes have already returned above, so this catches zero and negative results.
    const Load loads[] = {{heats, OptBox::HeatLoss, OptBox::HeatLossCorrected, "heating costs"},
                          {cools, OptBox::HeatGain, OptBox::HeatGainCorrected, "cooling costs"}};
    for (const Load& l : loads)
        if (l.needed && c.fpdopt(l.corrected)->value() <= 0)
            return QStringLiteral("%1 is 0: the %2 are worked out from the design %3 of the "
                                  "home. Please enter it on the General Information tab before "
                                  "calculating.")
                .arg(c.fpdopt(l.box)->caption(), QLatin1String(l.costs),
                     c.fpdopt(l.box)->caption().toLower());
    return {};
}

// Calls problem() once and keeps the text, so the message shown is the one that decided the
// result.
bool JobInputsCheck::passes() const {
    const QString text = problem();
    if (text.isEmpty())
        return true;
    Dialogs::instance().message(text, MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

} // namespace corvalith

/*
 * Brings the heat-pump half of the editor in line with the outdoor type shown. apply() settles the
 * indoor fuel first, then turns the type into one flag that set() spreads over the check box, the
 * enabled rows and the visible parts. No shown type counts as no heat pump, the same as an air
 * conditioner.
 */
#include "selection/HeatPumpControls.h"

#include "form/CaptionLabel.h"
#include "form/CycleLabel.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ProgramWrite.h"
#include "form/SelectionProcedures.h"
#include "selection/OutdoorUnit.h"

namespace corvalith {

void HeatPumpControls::apply() {
    electricForGeothermal();
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(m_context.controls);
    set(kind && *kind != UnitKind::AirConditioner);
}

void HeatPumpControls::electricForGeothermal() {
    MainWindowControls& c = m_context.controls;
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    // A geothermal unit chosen without a furnace fuel gets the electric one; a record shown
    // again keeps the fuel it holds.
    if (kind && OutdoorUnit::isGeothermal(*kind) &&
        c.cmbfuel(FuelCombo::IndoorFuel)->text() == QLatin1String("None") &&
        !ProgramWrite::active(m_context.state, ProgramWrite::Reason::SystemRestore)) {
        c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Electric"));
        // The handler is run by hand once the text is in place, because the fuel it acts on is
        // read from the combo.
        m_context.selection().cmbfuelClick(FuelCombo::IndoorFuel);
    }
}

void HeatPumpControls::set(bool heatPump) {
    MainWindowControls& c = m_context.controls;
    // The value is written on each call, so a choice made in the box does not outlive the next
    // apply().
    c.chkHPKW->setValue(heatPump ? 1 : 0);
    c.Label17(CycleLabel::HighEfficiencyHeatPump)->setEnabled(heatPump);
    c.Label17(CycleLabel::ConventionalHeatPump)->setEnabled(heatPump);
    for (int combo : {FuelCombo::HeatPumpHp, FuelCombo::HeatPumpConventionalWatts,
                      FuelCombo::HeatPumpCfm, FuelCombo::HeatPumpEcmWatts})
        c.cmbfuel(combo)->setEnabled(heatPump);
    c.SSTab3->setVisible(heatPump);
    c.Label15(CaptionLabel::HeatPumpMode)->setVisible(heatPump);
    c.cmbfuel(FuelCombo::HeatPumpMode)->setVisible(heatPump);
}

} // namespace corvalith

#include "selection/HeatPumpControls.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/SelectionProcedures.h"
#include "selection/OutdoorUnit.h"

namespace corvalith {

void HeatPumpControls::apply() {
    MainWindowControls& c = m_context.controls;
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    if (kind && OutdoorUnit::isGeothermal(*kind) && c.cmbfuel(7)->text() == QLatin1String("None")) {
        c.cmbfuel(7)->setText(QStringLiteral("Electric"));
        m_context.selection().cmbfuelClick(7);
    }
    set(kind && *kind != UnitKind::AirConditioner);
}

void HeatPumpControls::set(bool heatPump) {
    MainWindowControls& c = m_context.controls;
    c.chkHPKW->setValue(heatPump ? 1 : 0);
    c.Label17(13)->setEnabled(heatPump);
    c.Label17(12)->setEnabled(heatPump);
    for (int combo : {0, 1, 2, 3})
        c.cmbfuel(combo)->setEnabled(heatPump);
    c.SSTab3->setVisible(heatPump);
    c.Label15(17)->setVisible(heatPump);
    c.cmbfuel(4)->setVisible(heatPump);
}

} // namespace corvalith

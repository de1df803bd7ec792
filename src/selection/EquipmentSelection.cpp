#include "selection/EquipmentSelection.h"

#include "mainwindow/form/FormContext.h"
#include "mainwindow/form/MainWindowControls.h"
#include "mainwindow/form/MainWindowState.h"
#include "selection/CopToggle.h"
#include "selection/OutdoorLoader.h"
#include "selection/OutdoorPicker.h"
#include "selection/SystemSummary.h"

namespace corvalith {

EquipmentSelection::EquipmentSelection(const FormContext& context)
    : m_context(context), m_toggle(std::make_unique<CopToggle>(context.controls)),
      m_summary(std::make_unique<SystemSummary>(context.controls, context.state)),
      m_loader(std::make_unique<OutdoorLoader>(context)),
      m_picker(std::make_unique<OutdoorPicker>(context)) {}

EquipmentSelection::~EquipmentSelection() = default;

void EquipmentSelection::RefreshSystemSummary() {
    m_summary->RefreshSystemSummary();
}

void EquipmentSelection::ExistingCase8() {
    m_picker->ExistingCase8();
}

void EquipmentSelection::ExistingCase9() {
    m_picker->ExistingCase9();
}

void EquipmentSelection::ExistingCase10() {
    m_picker->ExistingCase10();
}

void EquipmentSelection::ExistingCase11() {
    m_loader->ExistingCase11();
}

void EquipmentSelection::vbthpClick(int index) {
    m_toggle->vbthpClick(index);
}

void EquipmentSelection::ReloadOutdoorUnit() {
    m_loader->reload();
}

QString EquipmentSelection::FindModel(const QString& model) {
    const qsizetype plus = model.indexOf(QLatin1Char('+'));
    return plus > 0 ? model.left(plus) : model;
}

void EquipmentSelection::ExistingData() {
    MainWindowControls& c = m_context.controls;
    SystemRecordTable& records = m_context.state.records;
    records.setField(3, 0, QString::number(c.chkari(0)->value()));
    records.setField(4, 0, c.cmbfuel(4)->text());
}

} // namespace corvalith

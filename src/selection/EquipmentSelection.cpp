/*
 * Creates the parts of equipment selection and passes each window procedure on to the part that
 * does the work. The parts share one form context; those that handle failures share one report,
 * and the two search classes share one guard, so an efficiency search and a rebate search exclude
 * each other. Calls that a part makes through the window's procedures can come back in here and
 * reach another part, which keeps most parts free of direct references to one another. Little is
 * decided here beyond that routing.
 */
#include "selection/EquipmentSelection.h"

#include "form/AriCheck.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SystemRecordField.h"
#include "selection/BlowerChoices.h"
#include "selection/ComboEvents.h"
#include "selection/CopToggle.h"
#include "selection/EfficiencySearches.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceLoader.h"
#include "selection/FurnaceMakerChoice.h"
#include "selection/HeatPumpControls.h"
#include "selection/IndoorFuel.h"
#include "selection/ModulatingBox.h"
#include "selection/OutdoorLoader.h"
#include "selection/OutdoorPicker.h"
#include "selection/RebateSearches.h"
#include "selection/ResultPicks.h"
#include "selection/SearchGuard.h"
#include "selection/SearchTypeChoice.h"
#include "selection/SourceOptions.h"
#include "selection/SourcePreload.h"
#include "selection/SystemSummary.h"

namespace corvalith {

// Members are built in the order of their declaration, and several initialisers dereference
// earlier ones: the report comes before the parts that take it, the fuel, furnace maker, heat-pump
// and blower parts before the combo events, and the guard before both searches. Moving a
// declaration in the header can therefore dereference a null pointer here. Destruction runs in
// reverse, so a part goes before what it refers to. The context is kept by reference and must
// outlive this object.
EquipmentSelection::EquipmentSelection(const FormContext& context)
    : m_context(context), m_failures(std::make_unique<FailureReport>()),
      m_toggle(std::make_unique<CopToggle>(context.controls)),
      m_summary(std::make_unique<SystemSummary>(context.controls, context.state)),
      m_loader(std::make_unique<OutdoorLoader>(context)),
      m_picker(std::make_unique<OutdoorPicker>(context)),
      m_furnace(std::make_unique<FurnaceLoader>(context, *m_failures)),
      m_fuel(std::make_unique<IndoorFuel>(context, *m_failures)),
      m_furnaceMaker(std::make_unique<FurnaceMakerChoice>(context, *m_failures)),
      m_heatPumpControls(std::make_unique<HeatPumpControls>(context)),
      m_blower(std::make_unique<BlowerChoices>(context.controls)),
      m_combos(std::make_unique<ComboEvents>(
          context, *m_failures,
          ComboEvents::Parts{*m_fuel, *m_furnaceMaker, *m_heatPumpControls, *m_blower})),
      m_sources(std::make_unique<SourceOptions>(context, *m_failures)),
      m_preload(std::make_unique<SourcePreload>(context, *m_failures, *m_furnaceMaker)),
      m_modulating(std::make_unique<ModulatingBox>(context.controls, context.state)),
      m_searchGuard(std::make_unique<SearchGuard>()),
      m_searches(std::make_unique<EfficiencySearches>(context, *m_searchGuard)),
      m_rebates(std::make_unique<RebateSearches>(context, *m_searchGuard)),
      m_searchType(std::make_unique<SearchTypeChoice>(context)),
      m_picks(std::make_unique<ResultPicks>(context)) {}

// Defined here because the header only declares the part classes, and unique_ptr needs the
// complete types to delete them.
EquipmentSelection::~EquipmentSelection() = default;

// No failure handling is added here or in cmbfuelChange, since ComboEvents wraps both events
// itself.
void EquipmentSelection::cmbfuelClick(int index) {
    m_combos->cmbfuelClick(index);
}

void EquipmentSelection::cmbfuelChange(int index) {
    m_combos->cmbfuelChange(index);
}

// The click on a data source goes to SourceOptions, while its focus event below goes to
// SourcePreload, so the two handlers keep their state apart.
void EquipmentSelection::optunitClick(int index) {
    m_sources->optunitClick(index);
}

void EquipmentSelection::showSetSources() {
    m_sources->showSetSources();
}

void EquipmentSelection::optunitGotFocus(int index) {
    m_preload->optunitGotFocus(index);
}

void EquipmentSelection::fpbModGotFocus() {
    m_modulating->gotFocus();
}

void EquipmentSelection::fpbModChange() {
    m_modulating->changed();
}

// The furnace loader's case; the outdoor cases 8 to 10 below belong to the picker and 11 to the
// loader.
void EquipmentSelection::ExistingCase14() {
    m_furnace->ExistingCase14();
}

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

// The same loader serves ReloadOutdoorUnit, so what it keeps between calls is common to both.
void EquipmentSelection::ExistingCase11() {
    m_loader->ExistingCase11();
}

void EquipmentSelection::vbthpClick(int index) {
    m_toggle->vbthpClick(index);
}

void EquipmentSelection::ReloadOutdoorUnit() {
    m_loader->reload();
}

void EquipmentSelection::PopSearchAC() {
    m_searches->PopSearchAC();
}

void EquipmentSelection::PopSearchHP() {
    m_searches->PopSearchHP();
}

void EquipmentSelection::PopSearchGeoOpen() {
    m_searches->PopSearchGeoOpen();
}

// Runs the plain open-loop efficiency search and does not touch the rebate part.
void EquipmentSelection::PopSearchGeoOpenRebates() {
    m_searches->PopSearchGeoOpen();
}

void EquipmentSelection::PopSearchGeoClosed() {
    m_searches->PopSearchGeoClosed();
}

void EquipmentSelection::PopSearchFurn() {
    m_searches->PopSearchFurn();
}

void EquipmentSelection::PopRebates() {
    m_rebates->PopRebates();
}

void EquipmentSelection::ShowRebateValue() {
    m_rebates->ShowRebateValue();
}

void EquipmentSelection::PopRebateValues() {
    m_rebates->PopRebateValues();
}

void EquipmentSelection::PopIndoorRebateValues() {
    m_rebates->PopIndoorRebateValues();
}

// Unlike ComboEvents, SearchTypeChoice is not given the failure report, so the event is wrapped
// here. The same holds for the result picks below.
void EquipmentSelection::opttypeClick(int index) {
    m_failures->handle(QStringLiteral("opttype Click"), [&] { m_searchType->opttypeClick(index); });
}

void EquipmentSelection::vsflexunitClick(int index) {
    m_failures->handle(QStringLiteral("vsflexunit click"),
                       [&] { m_picks->vsflexunitClick(index); });
}

// True during a rebate search as well as an efficiency search, as both hold the same guard.
bool EquipmentSelection::searchRunning() const {
    return m_searchGuard->isRunning();
}

QString EquipmentSelection::FindModel(const QString& model) {
    // "AB036+CAP" has its plus at 5 and gives "AB036". "+CAP" has it at 0 and a text without one
    // gives -1; both fail the test and come back whole. With several signs the first one cuts.
    const qsizetype plus = model.indexOf(QLatin1Char('+'));
    return plus > 0 ? model.left(plus) : model;
}

// Writes two fields of record 0 and leaves its other fields as they are.
void EquipmentSelection::ExistingData() {
    MainWindowControls& c = m_context.controls;
    SystemRecordTable& records = m_context.state.records;
    // The check box goes in as the text of its number, the mode below as the combo's text, so a
    // reader of the record must compare the mode by its wording.
    records.setField(SystemRecordField::ariFanWatts, 0,
                     QString::number(c.chkari(AriCheck::ContinuousFanWatts)->value()));
    records.setField(SystemRecordField::hpMode, 0, c.cmbfuel(FuelCombo::HeatPumpMode)->text());
}

} // namespace corvalith

/*
 * Answers a choice of outdoor type, maker or model by rebuilding what hangs below it. The three
 * entry points share choose(), where the member decides which lists are refilled and which of the
 * row's record steps run. Work goes from the top down, maker, model, then coil, because each query
 * reads the combo text that the refill before it left. The first coil's record then fills the
 * boxes, and the row's picker closing completes the stage tables.
 */
#include "selection/OutdoorPicker.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/HeatPumpRatings.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "form/SelectionProcedures.h"
#include "form/StageToggle.h"
#include "selection/OutdoorRows.h"
#include "selection/OutdoorUnit.h"

namespace corvalith {

OutdoorPicker::OutdoorPicker(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state), m_queries(context.databases),
      m_steps(context.controls, context.state), m_builder(context.controls, context.state) {}

void OutdoorPicker::ExistingCase8() {
    choose(TypeChoice);
}

void OutdoorPicker::ExistingCase9() {
    choose(ModelChoice);
}

void OutdoorPicker::ExistingCase10() {
    choose(MakerChoice);
}

void OutdoorPicker::choose(OutdoorMember member) {
    HeatPumpRatings(c, s).ClearHPvar();
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    if (!kind) {
        // A type without equipment lists no other type's makers and models, as an Open of the
        // system leaves them.
        if (member == TypeChoice)
            for (int combo :
                 {FuelCombo::OutdoorMaker, FuelCombo::OutdoorModel, FuelCombo::IndoorCoil})
                c.cmbfuel(combo)->clear();
        return;
    }
    // Maker and model are refilled further down in any case, but the coil list is rewritten only
    // when records are found. Clearing it here keeps the former type's coils from staying when
    // there are none.
    const auto clearPickLists = [this] {
        for (int combo : {FuelCombo::OutdoorMaker, FuelCombo::OutdoorModel, FuelCombo::IndoorCoil})
            c.cmbfuel(combo)->clearAll();
    };
    if (member == TypeChoice && (kind == UnitKind::ClosedLoop || kind == UnitKind::OpenLoop))
        clearPickLists();
    const engine::OutdoorSource source = OutdoorUnit::sourceOf(*kind, c);
    const OutdoorRow& row = OutdoorRows::row(*kind, source);
    if (member == TypeChoice) {
        if (kind == UnitKind::AirToAir && source == engine::OutdoorSource::AriMfgData)
            clearPickLists();
        MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorMaker), m_queries.makers(row));
    }
    // A model choice leaves the model list alone, as a refill would replace the very text the user
    // has just picked.
    if (member != ModelChoice)
        MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorModel),
                           m_queries.models(row, c.cmbfuel(FuelCombo::OutdoorMaker)->text()));

    const std::vector<Row> records =
        m_queries.coilRecords(row, c.cmbfuel(FuelCombo::OutdoorMaker)->text(),
                              c.cmbfuel(FuelCombo::OutdoorModel)->text());
    if (!records.empty()) {
        fillCoils(row, member, records);
        // The records come in coil order and fillCoils() keeps that order, so the front record
        // belongs to the first coil listed.
        m_steps.run(row, member, records.front());
    } else if (kind == UnitKind::AirConditioner) {
        // Nothing is left to do for an air conditioner, whose rows have no picker closing and no
        // click. The other types run their closing even without a record, on the boxes as they
        // stand.
        return;
    }

    // Both texts are read from the combos, so the lookup has to come after fillCoils() has set the
    // coil.
    if (row.pickerClosing == Closing::LowStageLookup)
        m_steps.lowStage(m_queries.lowStage(c.cmbfuel(FuelCombo::OutdoorModel)->text(),
                                            c.cmbfuel(FuelCombo::IndoorCoil)->text()));
    else
        m_builder.run(row.pickerClosing);
    // The window's own handler, as a click on the "High" tab's toggle runs it.
    if (row.pickerClicksHigh)
        m_context.selection().vbthpClick(StageToggle::High);
}

// The manual database keeps one record per model: the maker and model choices show its coil
// text alone, the type choice lists it.
void OutdoorPicker::fillCoils(const OutdoorRow& row, OutdoorMember member,
                              const std::vector<Row>& records) {
    // Needs at least one record, which choose() has checked: coilsOf() gives one text for each
    // record, so front() exists.
    const QStringList coils = OutdoorQueries::coilsOf(records);
    ComboBox& combo = *c.cmbfuel(FuelCombo::IndoorCoil);
    if (row.manual && member != TypeChoice) {
        combo.clear();
        combo.setText(coils.front());
        return;
    }
    MakerLists::refill(combo, coils);
}

} // namespace corvalith

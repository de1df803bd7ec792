/*
 * Loads the record of the outdoor unit on screen into the rating boxes and stage tables. load()
 * finds the row for the type and source, queries one record with the combo texts, runs the row's
 * loader steps and ends with the row's closing, which completes the tables. A pick and a reload
 * share this path but part in three places: a job being opened, a missing record and the coil
 * text.
 */
#include "selection/OutdoorLoader.h"

#include "form/EngineBoxes.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/HeatPumpRatings.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SeerBox.h"
#include "form/ShownSystem.h"
#include "form/StageToggle.h"
#include "selection/OutdoorRows.h"
#include "selection/RecordField.h"

namespace corvalith {

OutdoorLoader::OutdoorLoader(const FormContext& context)
    : c(context.controls), s(context.state), m_queries(context.databases),
      m_steps(context.controls, context.state), m_builder(context.controls, context.state) {}

void OutdoorLoader::ExistingCase11() {
    load(Road::Pick);
}

void OutdoorLoader::reload() {
    load(Road::Reload);
}

void OutdoorLoader::load(Road road) {
    // Taken before anything below can change the boxes, because a reload without a record has to
    // put these figures back.
    const engine::RatingValues typed = EngineBoxes::ratings(c);
    HeatPumpRatings(c, s).ClearHPvar();
    // The steps and the builder get the controls and state, not a system, so the shown system has
    // to be made current before they run.
    ShownSystem::makeCurrent(c, s);
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    if (!kind)
        return;
    const OutdoorRow& row = OutdoorRows::row(*kind, OutdoorUnit::sourceOf(*kind, c));
    // The reload is after the figures of the unit on screen, whatever a job load left.
    if (road == Road::Pick && s.JobLoadInProgress()) {
        // The manual air conditioner stops here with its boxes untouched. The manual heat pump and
        // geothermal rows take jobLoadSteps(), and the other rows go on to the query.
        if (row.jobLoad == JobLoadWay::Stop)
            return;
        if (row.jobLoad == JobLoadWay::JobLoadSteps) {
            jobLoadSteps();
            return;
        }
    }
    const std::optional<Row> record = m_queries.unitRecord(
        row, c.cmbfuel(FuelCombo::OutdoorMaker)->text(), c.cmbfuel(FuelCombo::OutdoorModel)->text(),
        c.cmbfuel(FuelCombo::IndoorCoil)->text());
    if (!record) {
        if (road == Road::Reload) {
            restoreTyped(typed);
            // The builder is chosen by type alone, as the row's closing may need data: a
            // manufacturer heat pump closes with a low-stage lookup, but its typed ratings go
            // through Averagehp.
            m_builder.run(OutdoorRows::builderOf(*kind));
            return;
        }
        // A row without this flag skips the record steps but still runs its closing.
        if (row.loaderStopsWithoutRecord)
            return;
    } else {
        // The manual heat pump is matched without its coil, so the combo may show another one. The
        // text is set before close(), whose low-stage lookup reads it.
        if (road == Road::Pick)
            c.cmbfuel(FuelCombo::IndoorCoil)
                ->setText(RecordField(*record, row.table).formatted(QStringLiteral("IDModel")));
        m_steps.run(row, Loader, *record);
    }
    close(row.loaderClosing, row, record);
}

void OutdoorLoader::close(Closing closing, const OutdoorRow& row,
                          const std::optional<Row>& record) {
    if (closing == Closing::LowStageLookup) {
        m_steps.lowStage(m_queries.lowStage(c.cmbfuel(FuelCombo::OutdoorModel)->text(),
                                            c.cmbfuel(FuelCombo::IndoorCoil)->text()));
        return;
    }
    if (closing != Closing::PerBinOrAveragehp) {
        m_builder.run(closing);
        return;
    }
    // A record is certain here: the one row with this closing, heatPumpAri(), also stops the
    // loader without a record. Another row given this closing needs the same flag.
    const RecordField fields(*record, row.table);
    if (fields.number(QStringLiteral("2c70")) <= 0) {
        m_builder.run(Closing::Averagehp);
        return;
    }
    // The rating points go in first, because they fill the capacity and kW boxes from which both
    // COPs are derived.
    m_steps.highPerBin(fields);
    m_steps.setToggle(StageToggle::High, true);
    m_steps.deriveCop(SeerBox::HighCop17);
    m_steps.deriveCop(SeerBox::HighCop47);
    m_steps.write(SeerBox::Seer, fields.read(QStringLiteral("SEER"), FieldForm::Stored));
    m_steps.write(SeerBox::Eer, fields.formatted(QStringLiteral("EER")));
    m_steps.write(SeerBox::Hspf, fields.formatted(QStringLiteral("hspf")));
    m_steps.setToggle(StageToggle::High, false);
}

// While a job is opened the manual database is not read: the high stage is built from the
// boxes as they stand, and the unit counts as single-stage.
void OutdoorLoader::jobLoadSteps() {
    m_steps.setToggle(StageToggle::High, true);
    m_steps.deriveCop(SeerBox::HighCop17);
    m_steps.deriveCop(SeerBox::HighCop47);
    m_steps.setToggle(StageToggle::High, false);
    // From here the order is that of the manual row's own steps: low tables "NA", then the low
    // toggle pressed, with the builder last.
    m_steps.lowTablesNotAvailable();
    for (int box :
         {SeerBox::LowCapacity17, SeerBox::LowCapacity47, SeerBox::LowKw17, SeerBox::LowKw47})
        m_steps.empty(box);
    m_steps.setToggle(StageToggle::Low, true);
    m_builder.run(Closing::Averagehp);
}

// Has to run before the builder, which then works from the user's ratings and toggle states
// instead of what load() left in them.
void OutdoorLoader::restoreTyped(const engine::RatingValues& typed) {
    engine::RatingValues boxes = typed;
    // The calculation looks for the balance points afresh.
    boxes.thermalBalancePoint = {};
    boxes.economicBalancePoint = {};
    EngineBoxes::writeRatings(c, boxes);
    m_steps.setToggle(StageToggle::Low, typed.low.copTogglePressed);
    m_steps.setToggle(StageToggle::High, typed.high.copTogglePressed);
}

} // namespace corvalith

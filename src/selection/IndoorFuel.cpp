/*
 * Carries a change of the indoor fuel through the furnace part of the editor. click() clears the
 * annual costs, sets the output boxes for the fuel and then branches on the data source, which may
 * refill the lists and load a record. The combos carry the data from step to step: a list is
 * refilled first, and the next query reads the text the combo then shows. Queries and box writes
 * run inside FailureReport steps, so the later ones must cope with what a failed one left behind.
 */
#include "selection/IndoorFuel.h"

#include "core/Numbers.h"
#include "form/CostBox.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "form/OptBox.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceFigures.h"
#include "selection/FurnaceOutput.h"
#include "selection/IndoorUnit.h"

namespace corvalith {

namespace {
// The 0 replaces the number the box held before the clear, and the box ends cleared instead of
// showing 0.
void zeroThenEmpty(NumberBox* box) {
    box->setText(QStringLiteral("0"));
    box->clear();
}
} // namespace

IndoorFuel::IndoorFuel(const FormContext& context, FailureReport& failures)
    : c(context.controls), m_failures(failures), m_queries(context.databases),
      m_load(context, failures) {}

// Changes only which boxes are enabled. outputs() sets the same boxes but writes figures too, so
// this is the one to use when the figures must stay.
void IndoorFuel::enableOutputs() {
    const bool electric = IndoorUnit::isElectric(c);
    c.fpdseer(SeerBox::FirstStageKw)->setEnabled(electric);
    c.fpdseer(SeerBox::SecondStageKw)->setEnabled(electric);
    c.fpdseer(SeerBox::FirstStage)->setEnabled(!electric);
    c.fpdseer(SeerBox::SecondStage)->setEnabled(!electric);
}

void IndoorFuel::click() {
    m_failures.step([&] {
        c.fpccost(CostBox::AnnualHeating)->clear();
        c.fpccost(CostBox::AnnualCooling)->clear();
    });
    m_failures.step([&] { outputs(); });
    // The source is read after the output boxes are set. For GAMA data the click ends here, with
    // the maker and model combos as they were.
    switch (IndoorUnit::sourceOf(c)) {
    case FurnaceSource::Gama:
        return;
    case FurnaceSource::Mfg:
        mfg();
        return;
    case FurnaceSource::Manual:
        manual();
        return;
    }
}

// An electric furnace is sized for the design heat loss; the other fuels start from 0 kW.
void IndoorFuel::outputs() {
    if (IndoorUnit::isElectric(c)) {
        c.fpdseer(SeerBox::FirstStageKw)->setEnabled(true);
        FurnaceOutput::showKw(c, FurnaceFigures::electricKw(c.fpdopt(OptBox::HeatLoss)->value()));
        zeroThenEmpty(c.fpdseer(SeerBox::SecondStage));
        c.fpdseer(SeerBox::SecondStageKw)->setEnabled(true);
        c.fpdseer(SeerBox::SecondStageKw)->setText(QStringLiteral("0"));
        c.fpdseer(SeerBox::FirstStage)->setEnabled(false);
        c.fpdseer(SeerBox::SecondStage)->setEnabled(false);
        return;
    }
    // Both kW boxes go back to 0 and are locked. Nothing is written to the two BTU boxes here;
    // they are only opened for typing.
    c.fpdseer(SeerBox::SecondStageKw)->setEnabled(false);
    c.fpdseer(SeerBox::SecondStageKw)->setText(QStringLiteral("0"));
    c.fpdseer(SeerBox::FirstStageKw)->setText(QStringLiteral("0"));
    c.fpdseer(SeerBox::FirstStageKw)->setEnabled(false);
    c.fpdseer(SeerBox::FirstStage)->setEnabled(true);
    c.fpdseer(SeerBox::SecondStage)->setEnabled(true);
}

void IndoorFuel::mfg() {
    const QString type = FurnaceFigures::furnaceTypeOf(c.cmbfuel(FuelCombo::IndoorFuel)->text());
    m_failures.step([&] {
        MakerLists::refill(*c.cmbfuel(FuelCombo::IndoorModel),
                           FurnaceQueries::modelsOf(m_queries.mfgOfType(
                               c.cmbfuel(FuelCombo::IndoorMaker)->text(), type)));
    });
    // Declared outside the step, so a failing query leaves it empty and the load is skipped. The
    // query reads the model combo, so it has to follow the refill.
    std::optional<Row> record;
    m_failures.step([&] {
        record = m_queries.record(FurnaceSource::Mfg, c.cmbfuel(FuelCombo::IndoorMaker)->text(),
                                  c.cmbfuel(FuelCombo::IndoorModel)->text());
    });
    if (record)
        m_load.mfgForFuel(*record);
}

// Relies on outputs() having run just before: for an electric fuel the first-stage kW box then
// holds the size for the heat loss, which is kept before later steps can overwrite it.
void IndoorFuel::manual() {
    // An electric furnace is the record's, as a pick of its model shows it; only without a
    // record does the one sized for the heat loss stay.
    const double sizedKw = c.fpdseer(SeerBox::FirstStageKw)->value();
    // sourceOf() also answers Manual when no source option is set, so the option is set here to
    // agree with the branch taken.
    m_failures.step([&] { c.optunit(UnitOption::IndoorManual)->setValue(true); });
    m_failures.step([&] {
        zeroThenEmpty(c.fpdseer(SeerBox::SecondStage));
        c.fpccost(CostBox::AnnualHeating)->setText(QStringLiteral("0"));
    });
    // Makers come before models, since the model query uses the maker shown after this refill.
    m_failures.step([&] {
        MakerLists::refill(*c.cmbfuel(FuelCombo::IndoorMaker),
                           m_queries.makers(FurnaceSource::Manual));
    });
    m_failures.step([&] {
        MakerLists::refill(
            *c.cmbfuel(FuelCombo::IndoorModel),
            m_queries.models(FurnaceSource::Manual, c.cmbfuel(FuelCombo::IndoorMaker)->text()));
    });
    std::optional<Row> record;
    m_failures.step([&] {
        record = m_queries.record(FurnaceSource::Manual, c.cmbfuel(FuelCombo::IndoorMaker)->text(),
                                  c.cmbfuel(FuelCombo::IndoorModel)->text());
    });
    if (record) {
        m_load.manual(*record, FurnaceRecordLoad::Statements::GoOnAfterFailure);
        return;
    }
    // The fuel is asked again, so a gas or oil furnace without a record keeps the 0 kW from
    // outputs().
    m_failures.step([&] {
        if (IndoorUnit::isElectric(c))
            FurnaceOutput::showKw(c, sizedKw);
    });
}

} // namespace corvalith

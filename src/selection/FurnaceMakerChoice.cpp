#include "selection/FurnaceMakerChoice.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceFigures.h"
#include "selection/IndoorUnit.h"

namespace corvalith {

FurnaceMakerChoice::FurnaceMakerChoice(const FormContext& context, FailureReport& failures)
    : c(context.controls), m_failures(failures), m_queries(context.databases),
      m_load(context, failures) {}

void FurnaceMakerChoice::click() {
    switch (IndoorUnit::sourceOf(c)) {
    case FurnaceSource::Gama:
        gama();
        break;
    case FurnaceSource::Mfg:
        mfg();
        break;
    case FurnaceSource::Manual:
        manual();
        break;
    }
}

void FurnaceMakerChoice::gama() {
    m_failures.step([&] {
        MakerLists::refill(
            *c.cmbfuel(FuelCombo::IndoorModel),
            m_queries.models(FurnaceSource::Gama, c.cmbfuel(FuelCombo::IndoorMaker)->text()));
    });
    m_failures.step([&] {
        if (const std::optional<Row> record =
                m_queries.record(FurnaceSource::Gama, c.cmbfuel(FuelCombo::IndoorMaker)->text(),
                                 c.cmbfuel(FuelCombo::IndoorModel)->text()))
            m_load.gama(*record);
    });
}

void FurnaceMakerChoice::mfg() {
    std::vector<Row> records;
    m_failures.step([&] {
        records = m_queries.mfgOfType(
            c.cmbfuel(FuelCombo::IndoorMaker)->text(),
            FurnaceFigures::furnaceTypeOf(c.cmbfuel(FuelCombo::IndoorFuel)->text()));
    });
    if (records.empty())
        return;
    ComboBox& models = *c.cmbfuel(FuelCombo::IndoorModel);
    // The list is rebuilt from these records alone, so it holds no model twice.
    m_failures.step([&] {
        models.clear();
        models.setText(FurnaceQueries::modelsOf({records.front()}).front());
    });
    m_load.mfg(records.front(), FurnaceRecordLoad::Statements::GoOnAfterFailure);
    m_failures.step([&] { models.addItems(FurnaceQueries::modelsOf(records)); });
}

void FurnaceMakerChoice::manual() {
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
    if (record)
        m_load.manual(*record, FurnaceRecordLoad::Statements::GoOnAfterFailure);
}

} // namespace corvalith

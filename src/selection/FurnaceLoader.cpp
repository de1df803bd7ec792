#include "selection/FurnaceLoader.h"

#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ShownSystem.h"
#include "selection/IndoorUnit.h"

namespace corvalith {

FurnaceLoader::FurnaceLoader(const FormContext& context, FailureReport& failures)
    : c(context.controls), s(context.state), m_queries(context.databases),
      m_load(context, failures) {}

void FurnaceLoader::ExistingCase14() {
    ShownSystem::makeCurrent(c, s);
    if (!IndoorUnit::loadsFuel(c.cmbfuel(FuelCombo::IndoorFuel)->text()))
        return;
    const FurnaceSource source = IndoorUnit::sourceOf(c);
    // While a job is opened a manual furnace keeps the boxes it was saved with.
    if (source == FurnaceSource::Manual && s.JobLoadInProgress())
        return;
    // The maker is part of every look-up: by its model alone a manufacturer furnace could be
    // another maker's.
    const std::optional<Row> record =
        m_queries.record(source, c.cmbfuel(FuelCombo::IndoorMaker)->text(),
                         c.cmbfuel(FuelCombo::IndoorModel)->text());
    if (!record)
        return;
    switch (source) {
    case FurnaceSource::Gama:
        m_load.gama(*record);
        break;
    case FurnaceSource::Mfg:
        m_load.mfg(*record, FurnaceRecordLoad::Statements::EndAtFailure);
        break;
    case FurnaceSource::Manual:
        m_load.manual(*record, FurnaceRecordLoad::Statements::EndAtFailure);
        break;
    }
}

} // namespace corvalith

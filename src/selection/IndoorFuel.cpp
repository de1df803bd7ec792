#include "selection/IndoorFuel.h"

#include "core/Numbers.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceFigures.h"
#include "selection/FurnaceOutput.h"
#include "selection/IndoorUnit.h"

namespace corvalith {

namespace {
void zeroThenEmpty(NumberBox* box) {
    box->setText(QStringLiteral("0"));
    box->clear();
}
} // namespace

IndoorFuel::IndoorFuel(const FormContext& context, FailureReport& failures)
    : c(context.controls), m_failures(failures), m_queries(context.databases),
      m_load(context, failures) {}

void IndoorFuel::enableOutputs() {
    const bool electric = IndoorUnit::isElectric(c);
    c.fpdseer(23)->setEnabled(electric);
    c.fpdseer(0)->setEnabled(electric);
    c.fpdseer(21)->setEnabled(!electric);
    c.fpdseer(8)->setEnabled(!electric);
}

void IndoorFuel::click() {
    m_failures.step([&] {
        c.fpccost(15)->clear();
        c.fpccost(17)->clear();
    });
    m_failures.step([&] { outputs(); });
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
        c.fpdseer(23)->setEnabled(true);
        FurnaceOutput::showKw(c, FurnaceFigures::electricKw(c.fpdopt(18)->value()));
        zeroThenEmpty(c.fpdseer(8));
        c.fpdseer(0)->setEnabled(true);
        c.fpdseer(0)->setText(QStringLiteral("0"));
        c.fpdseer(21)->setEnabled(false);
        c.fpdseer(8)->setEnabled(false);
        return;
    }
    c.fpdseer(0)->setEnabled(false);
    c.fpdseer(0)->setText(QStringLiteral("0"));
    c.fpdseer(23)->setText(QStringLiteral("0"));
    c.fpdseer(23)->setEnabled(false);
    c.fpdseer(21)->setEnabled(true);
    c.fpdseer(8)->setEnabled(true);
}

void IndoorFuel::mfg() {
    const QString type = FurnaceFigures::furnaceTypeOf(c.cmbfuel(7)->text());
    m_failures.step([&] {
        MakerLists::refill(*c.cmbfuel(14), FurnaceQueries::modelsOf(
                                               m_queries.mfgOfType(c.cmbfuel(15)->text(), type)));
    });
    std::optional<Row> record;
    m_failures.step([&] {
        record = m_queries.record(FurnaceSource::Mfg, c.cmbfuel(15)->text(), c.cmbfuel(14)->text());
    });
    if (record)
        m_load.mfgForFuel(*record);
}

void IndoorFuel::manual() {
    // The furnace sized for the heat loss stays, whatever the record of the first model says.
    const double sizedKw = c.fpdseer(23)->value();
    m_failures.step([&] { c.optunit(13)->setValue(true); });
    m_failures.step([&] {
        zeroThenEmpty(c.fpdseer(8));
        c.fpccost(15)->setText(QStringLiteral("0"));
    });
    m_failures.step(
        [&] { MakerLists::refill(*c.cmbfuel(15), m_queries.makers(FurnaceSource::Manual)); });
    m_failures.step([&] {
        MakerLists::refill(*c.cmbfuel(14),
                           m_queries.models(FurnaceSource::Manual, c.cmbfuel(15)->text()));
    });
    std::optional<Row> record;
    m_failures.step([&] {
        record =
            m_queries.record(FurnaceSource::Manual, c.cmbfuel(15)->text(), c.cmbfuel(14)->text());
    });
    if (record)
        m_load.manual(*record, FurnaceRecordLoad::Statements::GoOnAfterFailure);
    m_failures.step([&] {
        if (IndoorUnit::isElectric(c))
            FurnaceOutput::showKw(c, sizedKw);
    });
}

} // namespace corvalith

/*
 * Loads the first unit of a data source as soon as the focus reaches its option. Both loading
 * paths empty the pickers, select the option and then fill the lists from the queries; on the
 * outdoor path each list depends on the text in the one before, from maker to model to coil. The
 * steps hand results on through local lists and the pickers themselves. A query that fails leaves
 * its local list empty, and the later steps work with that.
 */
#include "selection/SourcePreload.h"

#include "form/CostBox.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/HeatPumpRatings.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceMakerChoice.h"
#include "selection/OutdoorRows.h"
#include "selection/RecordField.h"
#include "selection/RecordSteps.h"

namespace corvalith {

namespace {
const QString None = QStringLiteral("None");

// The text is set after the clearing, so the emptied picker ends up showing "None".
void reset(ComboBox* combo) {
    combo->clear();
    combo->setText(None);
}
} // namespace

SourcePreload::SourcePreload(const FormContext& context, FailureReport& failures,
                             FurnaceMakerChoice& furnaceMaker)
    : c(context.controls), s(context.state), m_failures(failures), m_furnaceMaker(furnaceMaker),
      m_outdoor(context.databases), m_furnaces(context.databases) {}

// The two manufacturer options fall to the default case and preload nothing.
void SourcePreload::optunitGotFocus(int index) {
    m_failures.handle(QStringLiteral("optunit GotFocus"), [&] {
        switch (index) {
        case UnitOption::OutdoorAri:
        case UnitOption::OutdoorManual:
            outdoor(index);
            break;
        case UnitOption::IndoorGama:
            gama();
            break;
        case UnitOption::IndoorManual:
            resetFurnace();
            break;
        default:
            break;
        }
    });
}

// The resets come before the load, so when a source has no makers the pickers keep "None" instead
// of the previous unit. An early return from firstAirConditioner still lets the focus move and the
// cost reset below run.
void SourcePreload::outdoor(int index) {
    m_failures.step([&] { c.cmbfuel(FuelCombo::OutdoorType)->setText(None); });
    m_failures.step([&] {
        reset(c.cmbfuel(FuelCombo::OutdoorMaker));
        reset(c.cmbfuel(FuelCombo::OutdoorModel));
    });
    m_failures.step([&] { reset(c.cmbfuel(FuelCombo::IndoorCoil)); });
    m_failures.step([&] { c.optunit(index)->setValue(true); });
    // The balance points stay: unlike a type choice, this is no new unit yet.
    m_failures.step([&] { HeatPumpRatings(c, s).Cleardata1(); });
    firstAirConditioner(index);
    // Off the option, so the next move onto one runs the preload again.
    m_failures.step([&] { c.cmbfuel(FuelCombo::OutdoorType)->setFocus(); });
    // These costs belong to the unit shown before, so they go to zero even when no new unit was
    // found.
    m_failures.step([&] {
        for (int box : {CostBox::AnnualCooling, CostBox::EcmFurnace, CostBox::EcmCooling,
                        CostBox::EcmContinuous, CostBox::ConventionalFurnace,
                        CostBox::ConventionalCooling, CostBox::ConventionalContinuous})
            c.fpccost(box)->setText(QStringLiteral("0.00"));
    });
}

// The type choice's "Air Conditioner" row, but the type is set only when the source has
// makers, and a manual unit brings its EER.
void SourcePreload::firstAirConditioner(int index) {
    // An index other than OutdoorManual reads the ARI/MFG row; optunitGotFocus passes only
    // OutdoorAri or OutdoorManual.
    const bool manual = index == UnitOption::OutdoorManual;
    const OutdoorRow& row =
        OutdoorRows::row(UnitKind::AirConditioner, manual ? engine::OutdoorSource::Manual
                                                          : engine::OutdoorSource::AriMfgData);
    QStringList makers;
    m_failures.step([&] { makers = m_outdoor.makers(row); });
    // Without makers, or after a failed query, the type stays "None" and the maker list stays
    // empty.
    if (!makers.isEmpty()) {
        m_failures.step(
            [&] { c.cmbfuel(FuelCombo::OutdoorType)->setText(QStringLiteral("Air Conditioner")); });
        m_failures.step([&] { MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorMaker), makers); });
    }
    // The maker is read back from its box, so the models follow whatever text the refill left
    // there. The coil query below reads maker and model the same way.
    m_failures.step([&] {
        MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorModel),
                           m_outdoor.models(row, c.cmbfuel(FuelCombo::OutdoorMaker)->text()));
    });
    std::vector<Row> records;
    m_failures.step([&] {
        records = m_outdoor.coilRecords(row, c.cmbfuel(FuelCombo::OutdoorMaker)->text(),
                                        c.cmbfuel(FuelCombo::OutdoorModel)->text());
    });
    // front() below needs at least one record. This also covers a failed query, which leaves the
    // vector empty.
    if (records.empty())
        return;
    m_failures.step([&] {
        MakerLists::refill(*c.cmbfuel(FuelCombo::IndoorCoil), OutdoorQueries::coilsOf(records));
    });
    // The record steps and the EER share one failure step: if the steps fail, the EER is not
    // written either. It is written after them, so its value is the one that stays.
    m_failures.step([&] {
        RecordSteps steps(c, s);
        steps.run(row, TypeChoice, records.front());
        if (manual)
            steps.write(SeerBox::Eer,
                        RecordField(records.front(), row.table).formatted(QStringLiteral("EER")));
    });
}

void SourcePreload::gama() {
    m_failures.step([&] { c.cmbfuel(FuelCombo::IndoorFuel)->setText(None); });
    m_failures.step([&] {
        reset(c.cmbfuel(FuelCombo::IndoorModel));
        reset(c.cmbfuel(FuelCombo::IndoorMaker));
    });
    m_failures.step([&] { c.optunit(UnitOption::IndoorGama)->setValue(true); });
    m_failures.step([&] {
        c.fpdseer(SeerBox::SecondStage)->setText(QStringLiteral("0"));
        c.fpdseer(SeerBox::SecondStage)->clear();
        c.fpccost(CostBox::AnnualHeating)->setText(QStringLiteral("0"));
    });
    QStringList makers;
    m_failures.step([&] { makers = m_furnaces.makers(FurnaceSource::Gama); });
    // As for the outdoor units, the fuel is named only when the source has makers; otherwise it
    // stays "None".
    if (!makers.isEmpty()) {
        m_failures.step(
            [&] { c.cmbfuel(FuelCombo::IndoorFuel)->setText(QStringLiteral("Nat. Gas")); });
        m_failures.step([&] { MakerLists::refill(*c.cmbfuel(FuelCombo::IndoorMaker), makers); });
    }
    // The costs are not emptied: the heating cost is 0 already.
    m_furnaceMaker.gama();
}

// Unlike gama(), this neither selects the option nor loads a unit.
void SourcePreload::resetFurnace() {
    m_failures.step([&] { c.cmbfuel(FuelCombo::IndoorFuel)->setText(None); });
    m_failures.step([&] {
        reset(c.cmbfuel(FuelCombo::IndoorModel));
        reset(c.cmbfuel(FuelCombo::IndoorMaker));
    });
}

} // namespace corvalith

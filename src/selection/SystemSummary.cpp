/*
 * Mirrors the editor's boxes into the summary panel and fits the heat-pump frames to the outdoor
 * type. A refresh copies the plain values, has the fan costs shown, adds the worked-out texts and
 * finishes with the layout. The window state is only read, for the motor field of the shown slot.
 */
#include "selection/SystemSummary.h"

#include "engine/SystemInputs.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SeerBox.h"
#include "form/ShownSystem.h"
#include "form/SummaryBox.h"
#include "form/SystemRecordField.h"
#include "selection/FanCostDisplay.h"
#include "selection/OutdoorUnit.h"
#include "selection/RatingTabLayout.h"
#include "selection/SummaryTexts.h"

namespace corvalith {

namespace {
constexpr int MotorField = SystemRecordField::motType;
} // namespace

SystemSummary::SystemSummary(MainWindowControls& controls, const MainWindowState& state)
    : c(controls), s(state), m_fanCost(std::make_unique<FanCostDisplay>(controls)) {}

// Defined here because the unique_ptr needs the full FanCostDisplay type to delete it, and the
// header only declares that class.
SystemSummary::~SystemSummary() = default;

// Comparing first means a refresh with nothing new sets no text and so causes no further change
// from these boxes.
void SystemSummary::show(int index, const QString& text) {
    TextBox* box = c.fptShow(index);
    if (box->text() != text)
        box->setText(text);
}

void SystemSummary::copy(int index, int box) {
    show(index, c.fpdseer(box)->text());
}

void SystemSummary::RefreshSystemSummary() {
    copy(SummaryBox::Seer, SeerBox::Seer);
    copy(SummaryBox::Capacity, SeerBox::Capacity);
    copy(SummaryBox::Eer, SeerBox::Eer);
    copy(SummaryBox::AriRef, SeerBox::AriRef);
    copy(SummaryBox::Afue, SeerBox::Afue);
    copy(SummaryBox::GamaRef, SeerBox::GamaRef);

    m_fanCost->show();

    copy(SummaryBox::Hspf, SeerBox::Hspf);
    show(SummaryBox::Output, SummaryTexts::btuhOutput(c.fpdseer(SeerBox::FirstStage)->text(),
                                                      c.fpdseer(SeerBox::SecondStage)->text()));
    copy(SummaryBox::ThermalBalance, SeerBox::ThermalBalance);
    copy(SummaryBox::EconomicBalance, SeerBox::EconomicBalance);
    show(SummaryBox::Lockout, SummaryTexts::lockoutTemperature(
                                  c.cmbfuel(FuelCombo::HeatPumpMode)->text(),
                                  c.fpdseer(SeerBox::EconomicBalance)->text(),
                                  c.fpdseer(SeerBox::ThermalBalance)->text(), c.cmbManual->text()));

    // The panel follows the selected slot option, not the current system.
    if (const std::optional<SystemSlot> shown = ShownSystem::option(c))
        show(SummaryBox::FanMotorType,
             SummaryTexts::fanMotorType(s.records.field(MotorField, shown->column())));
    layOut();
}

void SystemSummary::layOut() {
    const QString type = c.cmbfuel(FuelCombo::OutdoorType)->text();
    const std::optional<UnitKind> kind = OutdoorUnit::kindOf(type);
    // A text that is neither a known type nor "None" leaves the frames and the description as they
    // were.
    if (!kind && type != engine::names::None)
        return;
    // For "None" there is no kind, and the && stops before reading it. Both frames are then
    // hidden, as for an air conditioner.
    const bool heatPump = kind && *kind != UnitKind::AirConditioner;
    c.Frame25->setVisible(heatPump);
    c.Frame22->setVisible(heatPump);
    if (const std::optional<QString> text =
            SummaryTexts::description(type, c.cmbfuel(FuelCombo::IndoorFuel)->text()))
        show(SummaryBox::Description, *text);
    // Past this point kind holds a value, so it can be read without another test.
    if (!heatPump)
        return;
    // Kinds other than AirToAir count as geothermal here, and their rating water temperature comes
    // from the type text. A new kind of heat pump would need its own branch if it is not
    // geothermal.
    if (*kind == UnitKind::AirToAir)
        RatingTabLayout(c).airSource();
    else
        RatingTabLayout(c).geothermal(engine::ratingWaterTemperature(type));
}

} // namespace corvalith

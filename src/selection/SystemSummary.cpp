#include "selection/SystemSummary.h"

#include "engine/SystemInputs.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SeerBox.h"
#include "form/ShownSystem.h"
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

SystemSummary::~SystemSummary() = default;

void SystemSummary::show(int index, const QString& text) {
    TextBox* box = c.fptShow(index);
    if (box->text() != text)
        box->setText(text);
}

void SystemSummary::copy(int index, int box) {
    show(index, c.fpdseer(box)->text());
}

void SystemSummary::RefreshSystemSummary() {
    copy(0, 25);
    copy(1, 1);
    copy(2, 2);
    copy(4, 4);
    copy(5, 22);
    copy(6, 5);

    m_fanCost->show();

    copy(12, 28);
    show(7, SummaryTexts::btuhOutput(c.fpdseer(SeerBox::FirstStage)->text(),
                                     c.fpdseer(SeerBox::SecondStage)->text()));
    copy(10, 9);
    copy(8, 41);
    show(11, SummaryTexts::lockoutTemperature(c.cmbfuel(FuelCombo::HeatPumpMode)->text(),
                                              c.fpdseer(SeerBox::EconomicBalance)->text(),
                                              c.fpdseer(SeerBox::ThermalBalance)->text(),
                                              c.cmbManual->text()));

    // The panel follows the selected slot option, not the current system.
    if (const std::optional<SystemSlot> shown = ShownSystem::option(c))
        show(9, SummaryTexts::fanMotorType(s.records.field(MotorField, shown->column())));
    layOut();
}

void SystemSummary::layOut() {
    const QString type = c.cmbfuel(FuelCombo::OutdoorType)->text();
    const std::optional<UnitKind> kind = OutdoorUnit::kindOf(type);
    if (!kind && type != engine::names::None)
        return;
    const bool heatPump = kind && *kind != UnitKind::AirConditioner;
    c.Frame25->setVisible(heatPump);
    c.Frame22->setVisible(heatPump);
    if (const std::optional<QString> text =
            SummaryTexts::description(type, c.cmbfuel(FuelCombo::IndoorFuel)->text()))
        show(3, *text);
    if (!heatPump)
        return;
    if (*kind == UnitKind::AirToAir)
        RatingTabLayout(c).airSource();
    else
        RatingTabLayout(c).geothermal(engine::ratingWaterTemperature(type));
}

} // namespace corvalith

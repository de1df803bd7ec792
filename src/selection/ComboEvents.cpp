/*
 * Dispatches the Click and Change events of the equipment combos by index. A Click refreshes the
 * system summary, hands blower combos to BlowerChoices and runs a sequence of steps for the
 * others, each guarded on its own so that later ones still run after a failure. A Change does less
 * and runs under a single guard, so its first failure ends it. Both work on the shared form
 * context, whose procedures can raise further combo events while a step is still running.
 */
#include "selection/ComboEvents.h"

#include "form/CostBox.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "form/SelectionProcedures.h"
#include "selection/BlowerChoices.h"
#include "selection/CutoffRange.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceMakerChoice.h"
#include "selection/HeatPumpControls.h"
#include "selection/IndoorFuel.h"

namespace corvalith {

namespace {
// Compared with the combo's whole text, so the entry in the mode list must read exactly like this.
const QString ManualCutoff = QStringLiteral("Set Manual Cutoff For Heat Pump");

// The command buttons the combos press.
} // namespace

ComboEvents::ComboEvents(const FormContext& context, FailureReport& failures, Parts parts)
    : m_context(context), c(context.controls), m_failures(failures), m_parts(parts) {}

void ComboEvents::cmbfuelClick(int index) {
    // First of all: the job Open relies on every Click clearing it.
    ProgramWrite::endAll(m_context.state, ProgramWrite::Reason::JobLoadUntilCascade);
    // The steps inside use the same failure report as this outer call, which also takes what is
    // thrown between them.
    m_failures.handle(QStringLiteral("cmbfuel Click"), [&] { clickSteps(index); });
}

// Costs worked out for the earlier equipment no longer hold once a unit, a maker or the heat-pump
// mode is picked, so those cases of a Click begin here.
void ComboEvents::emptyCosts() {
    c.fpccost(CostBox::AnnualHeating)->clear();
    c.fpccost(CostBox::AnnualCooling)->clear();
}

// Runs from both Click and Change. In any other mode the list is disabled but keeps the position
// it had.
void ComboEvents::mode() {
    const bool manual = c.cmbfuel(FuelCombo::HeatPumpMode)->text() == ManualCutoff;
    c.cmbManual->setEnabled(manual);
    if (manual) {
        // A balance point of 23 selects position 5. One that gives no position, such as 0 or 23.5,
        // leaves the list where it stands.
        if (const std::optional<int> position =
                CutoffRange::positionFor(c.fpdseer(SeerBox::EconomicBalance)->value()))
            c.cmbManual->setListIndex(*position);
    }
}

void ComboEvents::clickSteps(int index) {
    SelectionProcedures& selection = m_context.selection();
    MainWindowProcedures& main = m_context.main();
    // Wraps one piece of work, so that a throw in it does not keep the next from running. Work
    // that must not go on without its predecessor belongs in the same step.
    const auto step = [this](const std::function<void()>& body) { m_failures.step(body); };
    step([&] { selection.RefreshSystemSummary(); });
    // Blower picks end here: they empty no costs and reach no case below.
    if (BlowerChoices::isChoice(index)) {
        step([&] { m_parts.blower.pick(index); });
        return;
    }
    switch (index) {
    case FuelCombo::HeatPumpMode:
        step([&] { emptyCosts(); });
        step([&] { mode(); });
        // The refresh at the top ran before the costs were emptied and the cut-off list was set,
        // so the summary is built again from the new state.
        step([&] { selection.RefreshSystemSummary(); });
        break;
    case FuelCombo::OutdoorSearchMaker:
        step([&] { main.vbtoptClick(OptButton::RefreshOutdoor); });
        break;
    case FuelCombo::IndoorFuel:
        // Called without a step around it, as is the furnace maker below: a throw that leaves it
        // skips the rest of this Click and ends in the outer handler.
        m_parts.fuel.click();
        break;
    case FuelCombo::OutdoorType:
        step([&] { emptyCosts(); });
        step([&] { m_parts.heatPumpControls.apply(); });
        step([&] { selection.ExistingCase8(); });
        break;
    case FuelCombo::OutdoorModel:
        step([&] { emptyCosts(); });
        // The order matters: the picker's case 9 comes before the loader's case 11. As they are
        // separate steps, the loader runs even when the picker fails.
        step([&] { selection.ExistingCase9(); });
        step([&] { selection.ExistingCase11(); });
        break;
    case FuelCombo::OutdoorMaker:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase10(); });
        break;
    case FuelCombo::IndoorCoil:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase11(); });
        break;
    case FuelCombo::IndoorModel:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase14(); });
        break;
    case FuelCombo::IndoorMaker:
        step([&] { emptyCosts(); });
        m_parts.furnaceMaker.click();
        break;
    case FuelCombo::OutdoorRebateProgram:
        step([&] { selection.ShowRebateValue(); });
        step([&] { main.vbtoptClick(OptButton::RefreshOutdoorRebates); });
        break;
    case FuelCombo::OutdoorRebateMaker:
        step([&] { main.vbtoptClick(OptButton::RefreshOutdoorRebates); });
        break;
    case FuelCombo::IndoorRebateProgram:
        step([&] { selection.ShowRebateValue(); });
        step([&] { main.vbtoptClick(OptButton::RefreshIndoorRebates); });
        break;
    default:
        break;
    }
}

// No step guards here: when the first summary refresh throws, the case for the index is not
// reached.
void ComboEvents::cmbfuelChange(int index) {
    m_failures.handle(QStringLiteral("cmbfuel Change"), [&] {
        SelectionProcedures& selection = m_context.selection();
        selection.RefreshSystemSummary();
        switch (index) {
        case FuelCombo::HeatPumpMode:
            mode();
            selection.RefreshSystemSummary();
            break;
        case FuelCombo::OutdoorSearchMaker:
            // With another search type selected, a change of maker starts no search from here.
            if (c.opttype(SearchTypeOption::AirConditioner)->value())
                selection.PopSearchAC();
            break;
        case FuelCombo::IndoorFuel:
            m_parts.fuel.enableOutputs();
            // Goes through the window's procedures and not straight to clickSteps, so the change
            // runs as a full Click, with its own failure handling. The outputs are enabled before
            // it.
            selection.cmbfuelClick(FuelCombo::IndoorFuel);
            break;
        case FuelCombo::OutdoorType:
            m_parts.heatPumpControls.apply();
            break;
        case FuelCombo::OutdoorRebateProgram:
        case FuelCombo::IndoorRebateProgram:
            selection.ShowRebateValue();
            break;
        default:
            break;
        }
    });
}

} // namespace corvalith

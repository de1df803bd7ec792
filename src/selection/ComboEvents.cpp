#include "selection/ComboEvents.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/SelectionProcedures.h"
#include "selection/BlowerChoices.h"
#include "selection/CutoffRange.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceMakerChoice.h"
#include "selection/HeatPumpControls.h"
#include "selection/IndoorFuel.h"

namespace corvalith {

namespace {
const QString ManualCutoff = QStringLiteral("Set Manual Cutoff For Heat Pump");

// The command buttons the combos press.
constexpr int OutdoorRefresh = 26;
constexpr int OutdoorRebates = 30;
constexpr int IndoorRebates = 32;
} // namespace

ComboEvents::ComboEvents(const FormContext& context, FailureReport& failures, Parts parts)
    : m_context(context), c(context.controls), m_failures(failures), m_parts(parts) {}

void ComboEvents::cmbfuelClick(int index) {
    // First of all: the job Open relies on every Click clearing it.
    m_context.state.JobLoadInProgress = 0;
    m_failures.handle(QStringLiteral("cmbfuel Click"), [&] { clickSteps(index); });
}

void ComboEvents::emptyCosts() {
    c.fpccost(15)->clear();
    c.fpccost(17)->clear();
}

void ComboEvents::mode() {
    const bool manual = c.cmbfuel(4)->text() == ManualCutoff;
    c.cmbManual->setEnabled(manual);
    if (manual) {
        if (const std::optional<int> position = CutoffRange::positionFor(c.fpdseer(41)->value()))
            c.cmbManual->setListIndex(*position);
    }
}

void ComboEvents::clickSteps(int index) {
    SelectionProcedures& selection = m_context.selection();
    MainWindowProcedures& main = m_context.main();
    const auto step = [this](const std::function<void()>& body) { m_failures.step(body); };
    step([&] { selection.RefreshSystemSummary(); });
    if (BlowerChoices::isChoice(index)) {
        step([&] { m_parts.blower.pick(index); });
        return;
    }
    switch (index) {
    case 4:
        step([&] { emptyCosts(); });
        step([&] { mode(); });
        step([&] { selection.RefreshSystemSummary(); });
        break;
    case 5:
        step([&] { main.vbtoptClick(OutdoorRefresh); });
        break;
    case 7:
        m_parts.fuel.click();
        break;
    case 8:
        step([&] { emptyCosts(); });
        step([&] { m_parts.heatPumpControls.apply(); });
        step([&] { selection.ExistingCase8(); });
        break;
    case 9:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase9(); });
        step([&] { selection.ExistingCase11(); });
        break;
    case 10:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase10(); });
        break;
    case 11:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase11(); });
        break;
    case 14:
        step([&] { emptyCosts(); });
        step([&] { selection.ExistingCase14(); });
        break;
    case 15:
        step([&] { emptyCosts(); });
        m_parts.furnaceMaker.click();
        break;
    case 27:
        step([&] { selection.ShowRebateValue(); });
        step([&] { main.vbtoptClick(OutdoorRebates); });
        break;
    case 28:
        step([&] { main.vbtoptClick(OutdoorRebates); });
        break;
    case 31:
        step([&] { selection.ShowRebateValue(); });
        step([&] { main.vbtoptClick(IndoorRebates); });
        break;
    default:
        break;
    }
}

void ComboEvents::cmbfuelChange(int index) {
    m_failures.handle(QStringLiteral("cmbfuel Change"), [&] {
        SelectionProcedures& selection = m_context.selection();
        selection.RefreshSystemSummary();
        switch (index) {
        case 4:
            mode();
            selection.RefreshSystemSummary();
            break;
        case 5:
            if (c.opttype(0)->value())
                selection.PopSearchAC();
            break;
        case 7:
            m_parts.fuel.enableOutputs();
            selection.cmbfuelClick(7);
            break;
        case 8:
            m_parts.heatPumpControls.apply();
            break;
        case 27:
        case 31:
            selection.ShowRebateValue();
            break;
        default:
            break;
        }
    });
}

} // namespace corvalith

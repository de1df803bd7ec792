#include "mainwindow/CommandDispatch.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/ConnectionHold.h"
#include "form/CostBox.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptButton.h"
#include "form/ReportProcedures.h"
#include "form/ShownSystem.h"
#include "form/StageToggle.h"
#include "mainwindow/CalculateCommand.h"
#include "mainwindow/CopyPaste.h"
#include "mainwindow/ScreenSave.h"
#include "platform/Dialogs.h"
#include "reports/SummaryHold.h"

#include <optional>

namespace corvalith {

CommandDispatch::CommandDispatch(const FormContext& context, ScreenSave& screenSave,
                                 Actions actions)
    : m_context(context), c(context.controls), s(context.state), m_screenSave(screenSave),
      m_actions(std::move(actions)) {}

bool CommandDispatch::isReachable(int index) {
    switch (index) {
    case 0:
    case 1:
    case 4:
    case 10:
    case 13:
    case 17:
    case 18:
        return false;
    default:
        return index >= 0 && index <= 35;
    }
}

void CommandDispatch::vbtoptClick(int index) {
    if (!isReachable(index))
        return;
    // A Calculate looks the same files up and writes the job summary many times over: each file
    // is opened once and the summary replaced once, and both are let go when it ends.
    std::optional<ConnectionHold> connections;
    std::optional<SummaryHold> summary;
    if (index == OptButton::Calculate) {
        connections.emplace();
        summary.emplace(m_context.settings);
    }
    try {
        preamble();
        if (action(index))
            epilogue();
    } catch (const Error& error) {
        // The busy pointer and the program's write spans ended with the scopes that began
        // them; a job open or a paste this command runs in keeps its own.
        showFailure(error);
    }
    // What a command writes inside its own spans (a paste's record, the preamble's release of
    // the COP toggles, which raises no event) passes the watcher by: its figures are held
    // against the inputs once the command is over, refused, stopped or done.
    m_actions.calculate.inputsRewritten();
    if (summary)
        summary->finish();
}

void CommandDispatch::preamble() {
    ShownSystem::makeCurrent(c, s);

    static const QStringList heatPumps = {QStringLiteral("Air to Air Heat Pump"),
                                          QStringLiteral("Ground Loop Geothermal/Closed Loop"),
                                          QStringLiteral("Water Loop Geothermal"),
                                          QStringLiteral("Ground Water Geothermal/Open Loop")};
    if (heatPumps.contains(c.cmbfuel(FuelCombo::OutdoorType)->text())) {
        c.vbthp(StageToggle::Low)->setPressed(false);
        c.vbthp(StageToggle::High)->setPressed(false);
    }

    if (c.chkHPKW->value() && c.fpccost(CostBox::HeatPumpElectric)->value() == 0)
        Dialogs::instance().message(
            QStringLiteral("Warning: Your heat pump electrical rate is 0 cents!"),
            MessageButtons::Ok, MessageIcon::Warning);

    m_actions.calculate.fillFuelRates(s.currentSystem);
}

bool CommandDispatch::action(int index) {
    switch (index) {
    case OptButton::Calculate:
        return m_actions.calculate.run();
    case OptButton::CopyOutdoor:
        m_actions.copyPaste.copy(CopyPaste::Unit::Outdoor);
        return true;
    case OptButton::PasteOutdoor:
    case OptButton::PasteIndoor:
        m_actions.copyPaste.paste(index == OptButton::PasteOutdoor ? CopyPaste::Unit::Outdoor
                                                                   : CopyPaste::Unit::Indoor);
        return true;
    case OptButton::CopyIndoor:
        m_actions.copyPaste.copy(CopyPaste::Unit::Indoor);
        return true;
    default:
        break;
    }
    if (m_actions.handles && m_actions.handles(index))
        return m_actions.run(index);
    return true;
}

void CommandDispatch::epilogue() {
    if (!s.SystemLoadInProgress()) {
        // The column of the option set now: the action may have shown another system.
        if (const std::optional<SystemSlot> shown = ShownSystem::option(c))
            m_screenSave.snapshot(shown->column());
    }
    m_context.reports().DoInit();
}

void CommandDispatch::showFailure(const Error& error) {
    if (error.number() == ErrorNumber::DuplicateValue) {
        Dialogs::instance().message(QStringLiteral("Duplicate CFM entered!"));
        return;
    }
    // Division by zero by its cause, and the "Error # ..." box for the rest.
    CalculateCommand::showFailure(error);
}

} // namespace corvalith

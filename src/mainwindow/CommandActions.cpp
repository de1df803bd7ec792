/*
 * Routes the clicks of the main window's command buttons and command bar to the helper objects
 * that carry them out. handles tells the caller whether an index belongs here, and run passes it
 * to one helper; the bool it gives back decides whether the caller goes on to its epilogue. The
 * helpers are built once, with this object, and live as long as it does, so what they remember
 * lasts from click to click. The command bar and the ECM motor grid bypass run: the constructor
 * connects their signals straight to their helpers.
 */
#include "mainwindow/CommandActions.h"

#include "data/DataFolderDatabases.h"
#include "form/DataGrid.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "mainwindow/CommandBarActions.h"
#include "mainwindow/CorrectionFactors.h"
#include "mainwindow/FanTypeButtons.h"
#include "mainwindow/JobButtons.h"
#include "mainwindow/MotorDefaults.h"
#include "mainwindow/MotorDefaultsEcmGrid.h"
#include "mainwindow/SearchPanels.h"
#include "mainwindow/UtilityButton.h"

namespace corvalith {

struct CommandActions::Parts {
    explicit Parts(const FormContext& context)
        : databases(context.databases),
          correctionFactors(context.controls, context.state, databases),
          motorDefaults(context.controls, databases), ecmGrid(context.controls, databases),
          fanTypes(context.controls, context.state, databases),
          utilityButton(context.controls, databases), searchPanels(context), jobButtons(context),
          commandBar(context) {}

    // Must stay the first member: members are initialised in the order they are declared, and
    // several of those below are built from this reference.
    DataFolderDatabases& databases;
    CorrectionFactors correctionFactors;
    MotorDefaults motorDefaults;
    MotorDefaultsEcmGrid ecmGrid;
    FanTypeButtons fanTypes;
    UtilityButton utilityButton;
    SearchPanels searchPanels;
    JobButtons jobButtons;
    CommandBarActions commandBar;
};

CommandActions::CommandActions(const FormContext& context)
    : m_parts(std::make_unique<Parts>(context)) {
    auto& c = context.controls;
    QObject::connect(c.ActiveBar1, &CommandBar::toolClicked, c.ActiveBar1,
                     [this](const QString& name) { ActiveBar1Click(name); });
    // A click in any cell picks the whole row; the column is ignored.
    QObject::connect(c.vsfdata(DataGrid::EcmMotors), &Grid::clicked, c.vsfdata(DataGrid::EcmMotors),
                     [this](int row, int) { m_parts->ecmGrid.Pick(row); });
}

// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it and
// the header only declares it.
CommandActions::~CommandActions() = default;

// The case labels must match those of run. CommandDispatch asks here first, so an index added to
// run alone would not reach it, and the click would go straight to the epilogue.
bool CommandActions::handles(int index) const {
    switch (index) {
    case OptButton::SaveCustomer:
    case OptButton::DeleteCustomer:
    case OptButton::SaveCfactorDefault:
    case OptButton::CloseCfactorDefault:
    case OptButton::SaveMotorDefaults:
    case OptButton::SelectUtilityCost:
    case OptButton::SetAsDefault:
    case OptButton::HighEfficiencyMotor:
    case OptButton::ConventionalMotor:
    case OptButton::CloseMotorDefaults:
    case OptButton::SaveConventionalMotor:
    case OptButton::AddEcmMotor:
    case OptButton::DeleteEcmMotor:
    case OptButton::UpdateEcmMotor:
        return true;
    default:
        return SearchPanels::handles(index);
    }
}

bool CommandActions::run(int index) {
    Parts& p = *m_parts;
    switch (index) {
    case OptButton::SaveCustomer:
        // The one action whose own result is passed on: a false makes CommandDispatch skip the
        // epilogue, so the shown system is not stored and DoInit is not called.
        return p.jobButtons.SaveCustomerInfo();
    case OptButton::DeleteCustomer:
        p.jobButtons.DeleteCustomerInfo();
        break;
    case OptButton::SaveCfactorDefault:
        p.correctionFactors.SaveAsDefault();
        break;
    case OptButton::CloseCfactorDefault:
        p.correctionFactors.Close();
        break;
    case OptButton::SaveMotorDefaults:
        p.motorDefaults.SaveFanFlags();
        break;
    case OptButton::SelectUtilityCost:
        p.utilityButton.Click();
        break;
    case OptButton::SetAsDefault:
        p.correctionFactors.SetAsDefaultJob();
        break;
    case OptButton::HighEfficiencyMotor:
        p.fanTypes.HighEfficiencyMotor();
        break;
    case OptButton::ConventionalMotor:
        p.fanTypes.ConventionalMotor();
        break;
    case OptButton::CloseMotorDefaults:
        p.motorDefaults.Close();
        break;
    case OptButton::SaveConventionalMotor:
        p.motorDefaults.SaveConventionalMotor();
        break;
    case OptButton::AddEcmMotor:
        p.ecmGrid.Add();
        break;
    case OptButton::DeleteEcmMotor:
        p.ecmGrid.Delete();
        break;
    case OptButton::UpdateEcmMotor:
        p.ecmGrid.Update();
        break;
    default:
        // An index that no helper takes does nothing and still counts as completed, so run gives
        // true for it.
        if (SearchPanels::handles(index))
            p.searchPanels.Run(index);
        break;
    }
    return true;
}

void CommandActions::ActiveBar1Click(const QString& toolName) {
    m_parts->commandBar.ActiveBar1Click(toolName);
}

} // namespace corvalith

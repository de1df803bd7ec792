#include "mainwindow/CommandActions.h"

#include "data/DataFolderDatabases.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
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
    QObject::connect(c.vsfdata(1), &Grid::clicked, c.vsfdata(1),
                     [this](int row, int) { m_parts->ecmGrid.Pick(row); });
}

CommandActions::~CommandActions() = default;

bool CommandActions::handles(int index) const {
    switch (index) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 14:
    case 16:
    case 19:
    case 21:
    case 22:
    case 23:
        return true;
    default:
        return SearchPanels::handles(index);
    }
}

bool CommandActions::run(int index) {
    Parts& p = *m_parts;
    switch (index) {
    case 2:
        return p.jobButtons.SaveCustomerInfo();
    case 3:
        p.jobButtons.DeleteCustomerInfo();
        break;
    case 6:
        p.correctionFactors.SaveAsDefault();
        break;
    case 7:
        p.correctionFactors.Close();
        break;
    case 8:
        p.motorDefaults.SaveFanFlags();
        break;
    case 9:
        p.utilityButton.Click();
        break;
    case 11:
        p.correctionFactors.SetAsDefaultJob();
        break;
    case 12:
        p.fanTypes.HighEfficiencyMotor();
        break;
    case 14:
        p.fanTypes.ConventionalMotor();
        break;
    case 16:
        p.motorDefaults.Close();
        break;
    case 19:
        p.motorDefaults.SaveConventionalMotor();
        break;
    case 21:
        p.ecmGrid.Add();
        break;
    case 22:
        p.ecmGrid.Delete();
        break;
    case 23:
        p.ecmGrid.Update();
        break;
    default:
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

#pragma once

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "mainwindow/MainWindowRooms.h"

#include <QWidget>
#include <memory>

namespace corvalith {

class BlowerData;
class CalculateCommand;
class CalculationDriver;
class CommandActions;
class CommandDispatch;
class CopyPaste;
class DataFolderDatabases;
class RatingBoxes;
class SettingsFile;
class SlotSwitch;
class GeneralInformation;
class DesignConditions;
class HeatPumpRatings;
class MainTabs;
class ScreenSave;

// The content of the main window: the command bar, the six tabs, the panels over them, every
// control, the shared state, the procedures of this subsystem, one object of each room that
// the window calls, and the load. The rooms are all in place before the load runs.
class MainWindowBody : public QWidget, public MainWindowProcedures {
    Q_OBJECT
public:
    // Each room's object comes from its factory, or is the program's own when none is given.
    MainWindowBody(const QString& dataFolder, const QString& settingsPath,
                   const RoomFactories& rooms = {}, QWidget* parent = nullptr);
    ~MainWindowBody() override;

    FormContext& context() { return m_context; }
    MainWindowControls& controls() { return m_controls; }
    MainWindowState& state() { return m_state; }
    GeneralInformation& generalInformation() { return *m_generalInformation; }
    DesignConditions& designConditions() { return *m_designConditions; }
    MainTabs& mainTabs() { return *m_mainTabs; }
    HeatPumpRatings& heatPumpRatings() { return *m_heatPumpRatings; }
    DataFolderDatabases& databases() { return *m_databases; }
    SettingsFile& settings() { return *m_settings; }
    ScreenSave& screenSave() { return *m_screenSave; }
    CopyPaste& copyPaste() { return *m_copyPaste; }
    CalculationDriver& calculationDriver() { return *m_calculation; }
    CalculateCommand& calculateCommand() { return *m_calculate; }
    BlowerData& blowerData() { return *m_blowerData; }
    CommandActions& commandActions() { return *m_commandActions; }

    // The load; false when a step failed (its message has been shown).
    bool Load(QWidget* window);

    void vbtoptClick(int index) override;
    void optsysClick(int index) override;
    void SystemE() override;
    void System1() override;
    void System2() override;
    void System3() override;
    void Popbindata() override;
    void comparisonFiguresShown() override;
    void jobFiguresShown() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void connectHandlers();

    MainWindowControls m_controls;
    MainWindowState m_state;
    std::unique_ptr<DataFolderDatabases> m_databases;
    std::unique_ptr<SettingsFile> m_settings;
    FormContext m_context;
    std::unique_ptr<MainWindowRooms> m_rooms;
    std::unique_ptr<GeneralInformation> m_generalInformation;
    std::unique_ptr<DesignConditions> m_designConditions;
    std::unique_ptr<HeatPumpRatings> m_heatPumpRatings;
    std::unique_ptr<ScreenSave> m_screenSave;
    std::unique_ptr<SlotSwitch> m_slotSwitch;
    std::unique_ptr<CopyPaste> m_copyPaste;
    std::unique_ptr<RatingBoxes> m_ratingBoxes;
    std::unique_ptr<CalculationDriver> m_calculation;
    std::unique_ptr<CalculateCommand> m_calculate;
    std::unique_ptr<BlowerData> m_blowerData;
    std::unique_ptr<CommandActions> m_commandActions;
    std::unique_ptr<CommandDispatch> m_dispatch;
    MainTabs* m_mainTabs = nullptr;
};

} // namespace corvalith

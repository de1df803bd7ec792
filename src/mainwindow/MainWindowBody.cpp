/*
 * Owns the controls, the state and the objects that work on them, and joins them into the main
 * window's content. The constructor first builds the widgets, then the helpers, and then connects
 * signals to them, in an order that later steps rely on. Helpers share one context that refers to
 * the members here and gives access to the selection, report and job procedures. After that the
 * class mostly forwards: a click or a call from outside goes straight to the helper that does the
 * work.
 */
#include "mainwindow/MainWindowBody.h"

#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "form/BlowerData.h"
#include "form/DataGrid.h"
#include "form/HeatPumpRatings.h"
#include "form/JobProcedures.h"
#include "form/ReportProcedures.h"
#include "form/ResultButton.h"
#include "form/SelectionProcedures.h"
#include "form/layout/BinAnalysisTab.h"
#include "form/layout/CustomerTab.h"
#include "form/layout/GeneralInformationTab.h"
#include "form/layout/GraphsTab.h"
#include "form/layout/MainCommandBar.h"
#include "form/layout/OverlayPanels.h"
#include "form/layout/RoiTab.h"
#include "form/layout/UnitInformationTab.h"
#include "mainwindow/CalculateCommand.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/CommandActions.h"
#include "mainwindow/CommandDispatch.h"
#include "mainwindow/CopyPaste.h"
#include "mainwindow/DesignConditions.h"
#include "mainwindow/GeneralInformation.h"
#include "mainwindow/MainTabs.h"
#include "mainwindow/MainWindowLoad.h"
#include "mainwindow/RatingBoxes.h"
#include "mainwindow/ScreenSave.h"
#include "mainwindow/SlotSwitch.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace corvalith {

// m_context takes references to *m_databases and *m_settings, so those two must be declared before
// it in the class: members are initialised in the order of declaration, not in the order of this
// list.
MainWindowBody::MainWindowBody(const QString& dataFolder, const QString& settingsPath,
                               const RoomFactories& rooms, QWidget* parent)
    : QWidget(parent), m_databases(std::make_unique<DataFolderDatabases>(dataFolder)),
      m_settings(std::make_unique<SettingsFile>(settingsPath)), m_context{m_controls,   m_state,
                                                                          *m_databases, *m_settings,
                                                                          this,         {}} {
    // Must run first, since the helpers and connectHandlers work on the controls it creates.
    build();
    m_context.procedures.main = this;
    // Every room is in place before any handler can run.
    m_rooms = std::make_unique<MainWindowRooms>(rooms, m_context);
    // The helpers get references to members of this object, so they are not to be used after it is
    // gone.
    m_generalInformation = std::make_unique<GeneralInformation>(m_controls, m_state, *m_databases);
    m_designConditions = std::make_unique<DesignConditions>(m_controls, m_state);
    m_heatPumpRatings = std::make_unique<HeatPumpRatings>(m_controls, m_state);
    m_screenSave = std::make_unique<ScreenSave>(m_controls, m_state);
    // A raw pointer, because the object is a QObject child of this widget and is deleted with it;
    // the other helpers are held by unique_ptr.
    m_mainTabs = new MainTabs(m_context, this);
    m_slotSwitch = std::make_unique<SlotSwitch>(m_context);
    m_copyPaste = std::make_unique<CopyPaste>(m_context);
    // Asks the context for the selection procedures, so it has to follow the creation of the
    // rooms.
    m_ratingBoxes = std::make_unique<RatingBoxes>(m_controls, m_context.selection());
    m_calculation = std::make_unique<CalculationDriver>(m_context);
    // Works through the driver made on the line before, so the two cannot change places.
    m_calculate = std::make_unique<CalculateCommand>(m_context, *m_calculation);
    m_blowerData = std::make_unique<BlowerData>(m_controls);
    connectHandlers();
    // After the handlers: it connects the command bar and the ECM grid itself.
    m_commandActions = std::make_unique<CommandActions>(m_context);
    // The two lambdas capture this and look up m_commandActions at each call, so they use whatever
    // that member holds at that time.
    m_dispatch = std::make_unique<CommandDispatch>(
        m_context, *m_screenSave,
        CommandDispatch::Actions{*m_calculate, *m_copyPaste,
                                 [this](int index) { return m_commandActions->handles(index); },
                                 [this](int index) { return m_commandActions->run(index); }});
    // Last: every handler of a control has run when the results see its change.
    m_calculate->watchInputs(*this);
}

// Defined here rather than in the header because unique_ptr needs the complete types to delete
// them, and the includes above supply them.
MainWindowBody::~MainWindowBody() = default;

void MainWindowBody::build() {
    MainCommandBar::build(m_controls);
    m_controls.SSTab1 = new TabControl;
    auto& tabs = *m_controls.SSTab1;
    // The order of these calls sets the tab numbers that MainTabs::SSTab1Click tests: 0 is
    // customer information, 1 general information, 2 unit information, 3 bin analysis, 4 graphs
    // and 5 ROI. A tab inserted or moved here needs the same change there.
    tabs.addTab(new CustomerTab(m_controls), QStringLiteral("Cust. Information"));
    tabs.addTab(new GeneralInformationTab(m_controls), QStringLiteral("General Information"));
    tabs.addTab(new UnitInformationTab(m_controls), QStringLiteral("Unit Information"));
    tabs.addTab(new BinAnalysisTab(m_controls), QStringLiteral("Bin Analysis"));
    tabs.addTab(new GraphsTab(m_controls), QStringLiteral("Graphs"));
    tabs.addTab(new RoiTab(m_controls), QStringLiteral("ROI"));

    // The three panels lie over the tabs, in the same place, above them.
    auto* area = new QGridLayout;
    area->addWidget(&tabs, 0, 0);
    // All share cell 0, 0, and a widget added later is drawn above the earlier ones. AlignCenter
    // gives a panel its own preferred size in the middle instead of stretching it over the whole
    // tab area.
    area->addWidget(OverlayPanels::jobFinder(m_controls), 0, 0, Qt::AlignCenter);
    area->addWidget(OverlayPanels::motorDefaults(m_controls), 0, 0, Qt::AlignCenter);
    area->addWidget(OverlayPanels::cfactorDefaults(m_controls), 0, 0, Qt::AlignCenter);
    // Because a centred panel is not stretched to its cell, the minimum size keeps it from coming
    // out smaller than this.
    m_controls.fropen->setMinimumSize(700, 420);
    m_controls.Frame6->setMinimumSize(760, 460);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_controls.ActiveBar1);
    // The stretch of 1 gives spare height to the tabs, while the command bar keeps its own.
    page->addLayout(area, 1);
}

// Qt runs the handlers of one signal in the order they were connected, so the order here is part
// of the behaviour. The helpers connect their own handlers first, and the forwarding ones follow.
// The references to selection and reports are captured by the lambdas, so those objects must live
// as long as the controls can send signals.
void MainWindowBody::connectHandlers() {
    auto& c = m_controls;
    m_designConditions->connect();
    m_generalInformation->connect();
    m_mainTabs->connect();
    m_ratingBoxes->connect();
    SelectionProcedures& selection = m_context.selection();
    ReportProcedures& reports = m_context.reports();
    c.optsys.connect(&OptionButton::clicked, [this](int index) { optsysClick(index); });
    // The fuel boxes have two routes: clicked for a choice from the list, changed for a new text.
    c.cmbfuel.connect(&ComboBox::clicked,
                      [&selection](int index) { selection.cmbfuelClick(index); });
    c.cmbfuel.connect(&ComboBox::changed,
                      [&selection](int index) { selection.cmbfuelChange(index); });
    c.optunit.connect(&OptionButton::clicked,
                      [&selection](int index) { selection.optunitClick(index); });
    c.optunit.connect(&OptionButton::gotFocus,
                      [&selection](int index) { selection.optunitGotFocus(index); });
    connect(c.fpbMod, &YesNoBox::gotFocus, this, [&selection] { selection.fpbModGotFocus(); });
    connect(c.fpbMod, &YesNoBox::userChanged, this, [&selection] { selection.fpbModChange(); });
    c.vbthp.connect(&CommandButton::clicked,
                    [&selection](int index) { selection.vbthpClick(index); });
    // Goes through this object because m_dispatch does not exist yet when the signal is connected;
    // it is looked up only when a button is clicked.
    c.vbtopt.connect(&CommandButton::clicked, [this](int index) { vbtoptClick(index); });
    c.opttype.connect(&OptionButton::clicked,
                      [&selection](int index) { selection.opttypeClick(index); });
    c.vsflexunit.connect(&Grid::clicked,
                         [&selection](int index) { selection.vsflexunitClick(index); });
    c.vbtgrd.connect(&CommandButton::clicked,
                     [&reports](int index) { reports.vbtgrdClick(index); });
    c.optcomp.connect(&OptionButton::clicked,
                      [&reports](int index) { reports.optcompClick(index); });
    c.vbt1.connect(&CommandButton::clicked, [&reports](int index) { reports.vbt1Click(index); });
    // A second handler on the same buttons. It runs after vbt1Click above, so the comparisons have
    // been worked out by the time Calculate is reported here; other buttons are ignored.
    c.vbt1.connect(&CommandButton::clicked, [this](int index) {
        if (index == ResultButton::Calculate)
            m_calculate->comparisonsCalculated();
    });
    // After the switch's own handler, connected above: the results see the inputs it leaves.
    c.optTemp.connect(&OptionButton::clicked, [this](int) { m_calculate->inputsRewritten(); });
    JobProcedures& jobs = m_context.jobs();
    c.vbtloc.connect(&CommandButton::clicked, [&jobs](int index) { jobs.vbtlocClick(index); });
    // The motor panel is hidden when the window is sized: its grid fits itself when it gets
    // its own size.
    c.vsfdata(DataGrid::EcmMotors)->installEventFilter(this);
}

// The loader exists only for this call and works on the helpers owned here. Its result is passed
// back unchanged.
bool MainWindowBody::Load(QWidget* window) {
    MainWindowLoad load({window, m_context, *m_generalInformation, *m_designConditions,
                         *m_heatPumpRatings, *m_mainTabs});
    return load.run();
}

// Uses m_mainTabs without a null check, so the constructor must have set it before the first
// resize event arrives.
void MainWindowBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_mainTabs->FormResize();
    m_mainTabs->resizeEcmGrid();
}

// Watches only the ECM grid's own resizing. The base class returns false, so the event still
// reaches the grid after its columns have been fitted.
bool MainWindowBody::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_controls.vsfdata(DataGrid::EcmMotors))
        m_mainTabs->resizeEcmGrid();
    return QWidget::eventFilter(watched, event);
}

void MainWindowBody::vbtoptClick(int index) {
    m_dispatch->vbtoptClick(index);
}

void MainWindowBody::optsysClick(int index) {
    m_slotSwitch->optsysClick(index);
}

// This and the next three methods differ only in the system number: 0 for the existing system,
// then 1 to 3. These are the same numbers that the calculation check uses as record columns.
void MainWindowBody::SystemE() {
    m_screenSave->save(0);
}
void MainWindowBody::System1() {
    m_screenSave->save(1);
}
void MainWindowBody::System2() {
    m_screenSave->save(2);
}
void MainWindowBody::System3() {
    m_screenSave->save(3);
}

void MainWindowBody::Popbindata() {
    m_generalInformation->Popbindata();
}

// Makes the same call as the Calculate button's second handler, so figures shown from elsewhere
// are reported in the same way.
void MainWindowBody::comparisonFiguresShown() {
    m_calculate->comparisonsCalculated();
}

void MainWindowBody::jobFiguresShown() {
    m_calculate->jobShown();
}

} // namespace corvalith

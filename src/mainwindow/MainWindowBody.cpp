#include "mainwindow/MainWindowBody.h"

#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "mainwindow/BlowerData.h"
#include "mainwindow/CalculateCommand.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/CommandActions.h"
#include "mainwindow/CommandDispatch.h"
#include "mainwindow/CopyPaste.h"
#include "mainwindow/CustomerTab.h"
#include "mainwindow/DesignConditions.h"
#include "mainwindow/GeneralInformation.h"
#include "mainwindow/GeneralInformationTab.h"
#include "mainwindow/HeatPumpRatings.h"
#include "mainwindow/LoadDefaults.h"
#include "mainwindow/MainTabs.h"
#include "mainwindow/MainWindowLoad.h"
#include "mainwindow/OverlayPanels.h"
#include "mainwindow/RatingBoxes.h"
#include "mainwindow/ResultTabs.h"
#include "mainwindow/ScreenSave.h"
#include "mainwindow/SlotSwitch.h"
#include "mainwindow/UnitInformationTab.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalith {

MainWindowBody::MainWindowBody(const QString& dataFolder, const QString& settingsPath,
                               QWidget* parent)
    : QWidget(parent), m_databases(std::make_unique<DataFolderDatabases>(dataFolder)),
      m_settings(std::make_unique<SettingsFile>(settingsPath)) {
    build();
    m_generalInformation = std::make_unique<GeneralInformation>(m_controls, m_state, *m_databases);
    m_designConditions = std::make_unique<DesignConditions>(m_controls, m_state);
    m_heatPumpRatings = std::make_unique<HeatPumpRatings>(m_controls, m_state);
    m_screenSave = std::make_unique<ScreenSave>(m_controls, m_state);
    m_mainTabs = new MainTabs(m_controls, m_state, *this, *m_settings, this);
    m_slotSwitch = std::make_unique<SlotSwitch>(m_controls, m_state, *this);
    m_copyPaste = std::make_unique<CopyPaste>(m_controls, m_state, *this);
    m_ratingBoxes = std::make_unique<RatingBoxes>(m_controls, *this);
    m_calculation = std::make_unique<CalculationDriver>(
        m_controls, m_state, [this] { m_generalInformation->Popbindata(); });
    m_calculate = std::make_unique<CalculateCommand>(m_controls, m_state, *this, *m_calculation);
    m_blowerData = std::make_unique<BlowerData>(m_controls);
    connectHandlers();
    // After the handlers: it connects the command bar and the ECM grid itself.
    m_commandActions = std::make_unique<CommandActions>(*this);
    m_dispatch = std::make_unique<CommandDispatch>(
        m_controls, m_state, *this, *m_screenSave,
        CommandDispatch::Actions{*m_calculate, *m_copyPaste,
                                 [this](int index) { return m_commandActions->handles(index); },
                                 [this](int index) { return m_commandActions->run(index); }});
    conversionWindow = [this] {
        // Until the conversion window is built: a modal stand-in whose close refills the
        // maker boxes from the working databases, as the real window's close does.
        QDialog dialog(window());
        dialog.setWindowTitle(QStringLiteral("Corvalith - Database Conversion"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(
            QStringLiteral("Equipment brands are converted into the working databases here.")));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        dialog.exec();
        refillConvertedMakers();
    };
}

MainWindowBody::~MainWindowBody() = default;

void MainWindowBody::build() {
    MainCommandBar::build(m_controls);
    m_controls.SSTab1 = new TabControl;
    auto& tabs = *m_controls.SSTab1;
    tabs.addTab(new CustomerTab(m_controls), QStringLiteral("Cust. Information"));
    tabs.addTab(new GeneralInformationTab(m_controls), QStringLiteral("General Information"));
    tabs.addTab(new UnitInformationTab(m_controls), QStringLiteral("Unit Information"));
    tabs.addTab(new BinAnalysisTab(m_controls), QStringLiteral("Bin Analysis"));
    tabs.addTab(new GraphsTab(m_controls), QStringLiteral("Graphs"));
    tabs.addTab(new RoiTab(m_controls), QStringLiteral("ROI"));

    // The three panels lie over the tabs, in the same place, above them.
    auto* area = new QGridLayout;
    area->addWidget(&tabs, 0, 0);
    area->addWidget(OverlayPanels::jobFinder(m_controls), 0, 0, Qt::AlignCenter);
    area->addWidget(OverlayPanels::motorDefaults(m_controls), 0, 0, Qt::AlignCenter);
    area->addWidget(OverlayPanels::cfactorDefaults(m_controls), 0, 0, Qt::AlignCenter);
    m_controls.fropen->setMinimumSize(700, 420);
    m_controls.Frame6->setMinimumSize(760, 460);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_controls.ActiveBar1);
    page->addLayout(area, 1);
}

void MainWindowBody::connectHandlers() {
    auto& c = m_controls;
    m_designConditions->connect();
    m_generalInformation->connect();
    m_mainTabs->connect();
    m_ratingBoxes->connect();
    c.optsys.connect(&OptionButton::clicked, [this](int index) { optsysClick(index); });
    c.cmbfuel.connect(&ComboBox::clicked, [this](int index) { cmbfuelClick(index); });
    c.cmbfuel.connect(&ComboBox::changed, [this](int index) { cmbfuelChange(index); });
    c.vbtopt.connect(&CommandButton::clicked, [this](int index) { vbtoptClick(index); });
    c.vbtgrd.connect(&CommandButton::clicked, [this](int index) { vbtgrdClick(index); });
    // The motor panel is hidden when the window is sized: its grid fits itself when it gets
    // its own size.
    c.vsfdata(1)->installEventFilter(this);
}

bool MainWindowBody::Load(QWidget* window) {
    MainWindowLoad load({window, m_controls, m_state, *this, *m_settings, *m_databases,
                         *m_generalInformation, *m_designConditions, *m_heatPumpRatings,
                         *m_mainTabs});
    return load.run();
}

void MainWindowBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_mainTabs->FormResize();
    m_mainTabs->resizeEcmGrid();
}

bool MainWindowBody::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_controls.vsfdata(1))
        m_mainTabs->resizeEcmGrid();
    return QWidget::eventFilter(watched, event);
}

void MainWindowBody::refillConvertedMakers() {
    LoadDefaults(m_controls, m_state, *m_databases, *m_generalInformation).makerLists();
}

// Cost totals, comparisons and charts come with the comparisons subsystem.
void MainWindowBody::CalcCost() {}
void MainWindowBody::ROIcstcalc() {}
void MainWindowBody::POPsysoc() {}
// The job summary comes with the reports subsystem.
void MainWindowBody::DoInit() {
    CalcCost();
}

void MainWindowBody::vbtoptClick(int index) {
    m_dispatch->vbtoptClick(index);
}
// The equipment cascade and the summary panel come with equipment selection.
void MainWindowBody::RefreshSystemSummary() {}
void MainWindowBody::cmbfuelClick(int) {}
void MainWindowBody::cmbfuelChange(int) {}

void MainWindowBody::vbtgrdClick(int index) {
    auto& c = m_controls;
    const int tab = c.gridTab->currentTab();
    int shown = -1;
    if (index == 0 || index == 1) {
        static const char* names[] = {"Existing System", "System I", "System II", "System III"};
        const int system = tab >= 0 && tab <= 2 ? tab : 3;
        static const int cooling[] = {2, 3, 4, 5};
        static const int heating[] = {9, 6, 7, 8};
        shown = index == 0 ? cooling[system] : heating[system];
        c.Label33->setText(QString::fromLatin1(names[system]) +
                           (index == 0 ? QStringLiteral(" - Cooling Bin Data")
                                       : QStringLiteral(" - Heating Bin Data")));
        c.Label33->setStyleSheet(index == 0 ? QStringLiteral("color: blue")
                                            : QStringLiteral("color: red"));
    } else if (index == 3) {
        shown = 10;
        c.Label33->setText(QStringLiteral("$/MBTUH"));
        c.Label33->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));
    } else {
        return;
    }
    for (int grid = 2; grid <= 13; ++grid)
        c.vsfdata(grid)->setVisible(grid == shown);
}

void MainWindowBody::optsysClick(int index) {
    m_slotSwitch->optsysClick(index);
}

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

void MainWindowBody::showConversionWindow() {
    if (conversionWindow)
        conversionWindow();
}

} // namespace corvalith

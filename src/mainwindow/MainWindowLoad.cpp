/*
 * Brings the main window's controls, the shared state and the data folder to their starting
 * condition by running a list of small steps in order. The steps work on the same context objects
 * and hand results on through them: the stored version is read before the schema upgrade uses it,
 * the cost boxes are filled before the comparison table copies them, and the copy of the fresh
 * state is taken last. A throw ends just the step it happens in. Failures are gathered by number
 * and text, and the load succeeds when none was gathered.
 */
#include "mainwindow/MainWindowLoad.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/Numbers.h"
#include "data/ConnectionHold.h"
#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "form/ComparisonCombo.h"
#include "form/CorrectedLoads.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/DataGrid.h"
#include "form/FanCheck.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/GridLayouts.h"
#include "form/HeatPumpRatings.h"
#include "form/JobProcedures.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/ReferenceWindows.h"
#include "form/SeerBox.h"
#include "form/StageToggle.h"
#include "form/StartTemperatures.h"
#include "form/SystemOption.h"
#include "form/SystemRecordLayout.h"
#include "mainwindow/DesignConditions.h"
#include "mainwindow/GeneralInformation.h"
#include "mainwindow/IndoorMakerList.h"
#include "mainwindow/LoadDefaults.h"
#include "mainwindow/MainTabs.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "reports/ComparisonSystems.h"
#include "shell/HelpFile.h"
#include "shell/LibraryFailure.h"
#include "shell/SchemaUpgrade.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPair>
#include <vector>

namespace corvalith {

// Parts carries a pointer and references, so the copy in p still refers to the caller's objects;
// they must outlive this one.
MainWindowLoad::MainWindowLoad(Parts parts) : p(parts) {}

// The result comes from the list of failures told, not from a count of steps: a step skipped for
// FieldExists leaves no entry, so the load can still return true.
bool MainWindowLoad::run() {
    // The defaults, the pickers' lists and the stations look up the same files many times over.
    const ConnectionHold connections;
    MainWindowControls& c = p.context.controls;
    MainWindowState& s = p.context.state;
    SettingsFile& settings = p.context.settings;
    DataFolderDatabases& databases = p.context.databases;
    MainWindowProcedures& procedures = p.context.main();
    LoadDefaults defaults(c, s, databases, p.generalInformation);
    // Declared outside the steps because one step fills it and a later one passes it to the schema
    // upgrade; 0 stands for no usable version.
    double lastRunVersion = 0;
    stateDefaults();

    // The closures capture the locals above by reference, which holds because they run before this
    // function returns. Statements that share a step also share its fate: when one throws, those
    // after it in the same step are skipped, so work that must survive a neighbour's failure
    // belongs in a step of its own.
    const std::vector<std::function<void()>> steps = {
        [] { WindowRegistry::instance().close(QStringLiteral("frmSplash")); },
        [&] { InitHelp(p.window); },
        [&] {
            settings.write(QStringLiteral("Path"), QStringLiteral("Corvalith"),
                           QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        },
        [&] { databases.keyFor(QStringLiteral("data1.mdb")); },
        [&] {
            // A value beyond any number counts as none, like a missing one.
            try {
                lastRunVersion = numbers::asNumber(
                    settings.read(QStringLiteral("Version"), QStringLiteral("Corvalith")));
            } catch (const Error&) {
                // Caught here and not in the loop below, so an unusable version shows no message
                // and does not make the load count as failed.
                lastRunVersion = 0;
            }
        },
        [&] { SchemaUpgrade(databases).run(lastRunVersion); },
        [&] { c.fpddate->setDate(Clock::today()); },
        [&] { defaults.fanFlags(); },
        [&] {
            s.OutdoorBufferFilled = false;
            s.IndoorBufferFilled = false;
        },
        [&] {
            s.startCoolingTemperature =
                StartTemperatures::fahrenheit(c, StartTemperatures::Cooling);
            s.startHeatingTemperature =
                StartTemperatures::fahrenheit(c, StartTemperatures::Heating);
        },
        [&] {
            // If this throws, the line after it is skipped, but BinCostFactor already holds 1.0
            // from stateDefaults.
            defaults.correctionFactors();
            s.BinCostFactor = 1.0;
        },
        [&] {
            s.currentSystem = SystemSlot::Existing;
            s.currentComparison = 1;
        },
        [&] {
            // The installation costs show as the ROI cost table keeps them, whole amounts, as
            // every choice of a comparison or of its systems shows them, an Open's too.
            const ProgramWrite showing(s, ProgramWrite::Reason::SystemLoad);
            // The same index picks the system combo and, added to InstallationFrom, its cost box,
            // so the two must keep matching numbering. A combo text that names no system gives a
            // negative index, and its cost box is left as it is.
            for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side)
                if (const int system = ComparisonSystems::indexOf(c.cmbcpr(side)->text());
                    system >= 0)
                    c.fpccost(CostBox::InstallationFrom + side)
                        ->setText(QString::number(
                            s.roiCosts[ComparisonSystems::InstallationEntry + system]));
            // The three comparisons start out alike, since the window shows one pair of systems.
            // This must follow the loop above: entries 8 and 9 are copied from the cost boxes it
            // has just filled. Entry 5 is the check box as text, "1" or "0".
            for (int comparison = 3; comparison >= 1; --comparison) {
                s.comparisons.setCell(5, comparison,
                                      c.chkdata(DataCheck::Compare)->value() ? "1" : "0");
                s.comparisons.setCell(6, comparison, c.cmbcpr(ComparisonCombo::From)->text());
                s.comparisons.setCell(7, comparison, c.cmbcpr(ComparisonCombo::To)->text());
                s.comparisons.setCell(8, comparison, c.fpccost(CostBox::InstallationFrom)->text());
                s.comparisons.setCell(9, comparison, c.fpccost(CostBox::InstallationTo)->text());
            }
            // Entries 10 and 11 come from the operating cost boxes, which this step reads but does
            // not fill.
            for (int comparison = 1; comparison <= 3; ++comparison) {
                s.comparisons.setCell(10, comparison, c.fpccost(CostBox::OperatingFrom)->text());
                s.comparisons.setCell(11, comparison, c.fpccost(CostBox::OperatingTo)->text());
            }
        },
        [&] { p.heatPumpRatings.ClearHPvar(); },
        [&] { defaults.motorDefaults(); },
        [&] { GridLayouts::binGrids(c); },
        [&] {
            c.Label33->setText(QStringLiteral("Existing System - Cooling Bin Data"));
            c.Label33->setStyleSheet(QStringLiteral("color: blue"));
            // The visible grid has to agree with the label above and with the current system: of
            // the cooling grids just the existing system's shows, and the heating grids are all
            // hidden.
            for (int index : DataGrid::Cooling)
                c.vsfdata(index)->setVisible(index == DataGrid::ExistingCooling);
            for (int index : DataGrid::Heating)
                c.vsfdata(index)->setVisible(false);
        },
        [&] { unitEditorReset(); },
        [&] { gridFont(); },
        [&] { defaults.stationsAndDefaultJob(); },
        [&] {
            // Comes after the stations and the default job, so whatever earlier steps put into
            // these six watt boxes is blanked.
            for (int index :
                 {FuelCombo::FurnaceEcmWatts, FuelCombo::CoolingEcmWatts,
                  FuelCombo::ContinuousEcmWatts, FuelCombo::ContinuousConventionalWatts,
                  FuelCombo::CoolingConventionalWatts, FuelCombo::FurnaceConventionalWatts})
                c.cmbfuel(index)->setText(QString());
        },
        [&] { defaults.makerLists(); },
        [&] { IndoorMakerList::fill(c, databases); },
        [&] {
            p.generalInformation.Popbindata();
            p.designConditions.BinInfo();
        },
        [&] { CorrectedLoads::show(c); },
        [&] {
            c.optsys(SystemOption::Existing)->setValue(true);
            // Set again after the option button, so the four procedures below start with the
            // existing system whatever a handler of the button did.
            s.currentSystem = SystemSlot::Existing;
            procedures.SystemE();
            procedures.System1();
            procedures.System2();
            procedures.System3();
        },
        [&] { firstStart(); },
        [&] {
            // Six fan boxes are ticked and the three air conditioner ones unticked, replacing
            // whatever state the earlier steps left in them.
            for (int index :
                 {FanCheck::AriHeatPump, FanCheck::GamaFurnace, FanCheck::MfgFurnace,
                  FanCheck::MfgHeatPump, FanCheck::ManualFurnace, FanCheck::ManualHeatPump})
                c.chkfan(index)->setValue(1);
            for (int index : {FanCheck::AriAirConditioner, FanCheck::MfgAirConditioner,
                              FanCheck::ManualAirConditioner})
                c.chkfan(index)->setValue(0);
        },
        [&] {
            // Has to stay in the last step, because the copy should hold what all the earlier ones
            // stored. The values are positional, so their order must follow the members of
            // freshLoad; the empty braces start comboItems with no lists, and the loop below adds
            // them by combo index.
            s.freshLoad = {s.records,  s.pickLists,         s.comparisons,
                           s.roiCosts, s.currentComparison, {}};
            for (int combo : SystemRecordLayout::OpenLeftLists)
                s.freshLoad.comboItems[combo] = c.cmbfuel(combo)->items();
            p.context.jobs().keepShownJob();
        }};

    // A failing step is told once and the load goes on: the steps that do not need the failed
    // file still set up the window, so Open and Save work or name the file themselves.
    QList<QPair<int, QString>> shown;
    // Two failures are the same when both number and description match. One number with two
    // descriptions, such as two different files, is shown twice; the same pair from a later step
    // is silent.
    const auto tell = [&shown](const Error& error) {
        const QPair<int, QString> failure{error.number(), error.description()};
        if (!shown.contains(failure)) {
            shown.append(failure);
            ShowErrorNumber(error);
        }
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (const Error& error) {
            // FieldExists is neither shown nor recorded; the rest of that step is still skipped.
            if (error.number() != ErrorNumber::FieldExists)
                tell(error);
        } catch (const std::exception& failure) {
            // Other standard exceptions are turned into an Error first, so they pass the same
            // check for repeats and also make the load return false.
            tell(libraryFailure(failure));
        }
    }
    return shown.isEmpty();
}

// Uses constants alone and reads no file or control. Later steps set the same values again.
void MainWindowLoad::stateDefaults() {
    // Before any step can fail: every later use of the state finds a valid system and comparison.
    MainWindowState& s = p.context.state;
    s.OutdoorBufferFilled = false;
    s.IndoorBufferFilled = false;
    s.BinCostFactor = 1.0;
    s.currentSystem = SystemSlot::Existing;
    s.currentComparison = 1;
}

// Leaves the unit editor with no unit in it: number boxes empty, maker "None", the low stage
// chosen, and the kW boxes showing in place of the COP boxes.
void MainWindowLoad::unitEditorReset() {
    MainWindowControls& c = p.context.controls;
    c.fpdseer(SeerBox::Eer)->clear();
    c.fpdseer(SeerBox::Capacity)->clear();
    c.fpdseer(SeerBox::Seer)->clear();
    // Pressed before the visibility is set below, so the kW and COP boxes end up as written here
    // even if the toggle has a handler that changes them.
    c.vbthp(StageToggle::Low)->setPressed(true);
    c.fpdseer(SeerBox::LowCop47)->clear();
    c.fpdseer(SeerBox::LowCop17)->clear();
    c.fpdseer(SeerBox::LowKw17)->setVisible(true);
    c.fpdseer(SeerBox::LowKw47)->setVisible(true);
    c.fpdseer(SeerBox::LowCapacity17)->clear();
    c.fpdseer(SeerBox::LowCapacity47)->clear();
    c.fpdseer(SeerBox::LowCop17)->setVisible(false);
    c.fpdseer(SeerBox::LowCop47)->setVisible(false);
    c.fpdseer(SeerBox::LowKw17)->clear();
    c.fpdseer(SeerBox::LowKw47)->clear();
    // Each row from FirstRow to LastRow, both included, gets the text "NA", so the existing
    // system's low stage starts with no figures.
    auto& tables = p.context.state.stageTables(SystemSlot::Existing);
    for (int row = engine::StageTable::FirstRow; row <= engine::StageTable::LastRow; ++row) {
        tables.lowCapacity[row] = QStringLiteral("NA");
        tables.lowPower[row] = QStringLiteral("NA");
    }
    c.cmbfuel(FuelCombo::OutdoorMaker)->setText(QStringLiteral("None"));
    // Cleared a second time because the maker's text has changed since; the box ends empty even if
    // that change wrote to it.
    c.fpdseer(SeerBox::Eer)->clear();
}

void MainWindowLoad::gridFont() {
    // A stored size the box would not take is passed over, so it can never stop a start.
    const QString stored =
        p.context.settings.read(QStringLiteral("Velbrin"), QStringLiteral("GridFont"));
    NumberBox* box = p.context.controls.fpdfont;
    // The text is tested before it is converted, so an empty or non-numeric setting leaves the box
    // at its own value.
    if (!stored.isEmpty() && numbers::isNumeric(stored)) {
        const double size = numbers::converted(stored);
        // Both limits are allowed. With a box of 6 to 20, for example, a stored 20 is taken and a
        // stored 40 is ignored.
        if (size >= box->minimum() && size <= box->maximum())
            box->setValue(size);
    }
    // Runs whether or not a stored size was taken.
    p.mainTabs.fpdfontValidate();
}

// Does nothing unless noMakerConverted reports true. It builds its own LoadDefaults, as the one in
// run is local to that function.
void MainWindowLoad::firstStart() {
    LoadDefaults defaults(p.context.controls, p.context.state, p.context.databases,
                          p.generalInformation);
    if (!defaults.noMakerConverted())
        return;
    Dialogs::instance().message(
        QStringLiteral("The initial startup of this program will require you to select an "
                       "equipment brand. Please follow the instructions on the next screen to "
                       "include your desired brand. You may add or delete brands at a later time "
                       "if desired."),
        MessageButtons::Ok, MessageIcon::Information);
    // The hourglass lasts until the window's first fill has ended, as its own does; the user
    // never works under it.
    BusyCursor busy;
    // The callback refers to the local busy, so it must be called before this function returns and
    // not be kept for later.
    p.context.referenceWindows().frmari1(ReferenceWindows::Conversion::Any,
                                         [&busy] { busy.restore(); });
}

} // namespace corvalith

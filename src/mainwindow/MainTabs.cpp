/*
 * Turns tab changes, resizes and the font box into recalculations and column widths. connect()
 * ties the signals to the handlers, which mostly pass the work to the report and main procedures
 * of the form context. The handlers can also be called directly, as the window body does on
 * resize. The tab numbers tested here are positions, so they depend on the order in which the tabs
 * are added.
 */
#include "mainwindow/MainTabs.h"

#include "core/Numbers.h"
#include "data/SettingsFile.h"
#include "form/ComparisonCombo.h"
#include "form/ComparisonOption.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/DataGrid.h"
#include "form/FormContext.h"
#include "form/GridButton.h"
#include "form/HelpButton.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptButton.h"
#include "form/ReportProcedures.h"
#include "platform/Dialogs.h"

#include <span>

namespace corvalith {

namespace {
// "Existing" 0 to "System III" 3; -1 for any other text.
int systemIndex(const QString& name) {
    static const QStringList names{"Existing", "System I", "System II", "System III"};
    return int(names.indexOf(name));
}

// isVisibleTo the parent tells whether the grid itself is hidden, even while its tab page is not
// on screen; isVisible would be false for every grid on a covered page.
bool anyVisible(MainWindowControls& c, std::span<const int> grids) {
    for (int index : grids)
        if (c.vsfdata(index)->isVisibleTo(c.vsfdata(index)->parentWidget()))
            return true;
    return false;
}
} // namespace

MainTabs::MainTabs(const FormContext& context, QObject* parent)
    : QObject(parent), m_context(context), c(context.controls), s(context.state),
      m_settings(context.settings) {}

// This method's name hides QObject::connect inside the class, so the calls must be written with
// the QObject:: prefix.
void MainTabs::connect() {
    QObject::connect(c.SSTab1, &TabControl::clicked, this, [this](int) { SSTab1Click(); });
    QObject::connect(c.SSTab4, &TabControl::clicked, this,
                     [this](int previous) { SSTab4Click(previous); });
    QObject::connect(c.gridTab, &TabControl::clicked, this, [this](int) { gridTabClick(); });
    c.vbtHelp.connect(&CommandButton::clicked, [this](int index) { vbtHelpClick(index); });
    QObject::connect(c.fpdfont, &InputBox::validate, this, [this](bool&) { fpdfontValidate(); });
}

void MainTabs::SSTab1Click() {
    const int tab = c.SSTab1->currentTab();
    // Frame6 lies over the tabs rather than inside one, so it would stay on top of the next tab if
    // it were not hidden here.
    if (tab != 1)
        c.Frame6->setVisible(false);
    switch (tab) {
    case 2:
    case 5:
        m_context.reports().CalcCost();
        break;
    case 3:
        // The costs come first, so the grids' columns are fitted after the calculation has run.
        m_context.reports().CalcCost();
        fpdfontValidate();
        break;
    case 4: {
        m_context.reports().ROIcstcalc();
        m_context.reports().POPsysoc();
        // Copies the operating cost of each side's chosen system. "System II" gives index 2 and so
        // roiCosts[2]; any other text gives -1 and leaves that side's box as it is, which also
        // keeps the array index in range.
        for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side) {
            const int system = systemIndex(c.cmbcpr(side)->text());
            if (system >= 0)
                c.fpccost(CostBox::OperatingFrom + side)->setValue(s.roiCosts[system]);
        }
        // Stops at the first option that is on and records the tick as "1" or "0"; option 2 writes
        // cell 5, 3. With no option on, nothing is written.
        for (int option = ComparisonOption::First; option < ComparisonOption::Count; ++option) {
            if (c.optcomp(option)->value()) {
                s.comparisons.setCell(5, option + 1,
                                      c.chkdata(DataCheck::Compare)->value() ? "1" : "0");
                break;
            }
        }
        m_context.reports().CalcCost();
        break;
    }
    default:
        break;
    }
}

// Acts on the tab being left, not the one entered: leaving 0 refreshes the outdoor rebates,
// leaving 1 the outdoor data, and other tabs do nothing.
void MainTabs::SSTab4Click(int previousTab) {
    if (previousTab == 0)
        m_context.main().vbtoptClick(OptButton::RefreshOutdoorRebates);
    else if (previousTab == 1)
        m_context.main().vbtoptClick(OptButton::RefreshOutdoor);
}

// Cooling is tested first, so at most one refresh runs, and none when neither set has a grid
// showing.
void MainTabs::gridTabClick() {
    if (anyVisible(c, DataGrid::Cooling))
        m_context.reports().vbtgrdClick(GridButton::CoolingGrid);
    else if (anyVisible(c, DataGrid::Heating))
        m_context.reports().vbtgrdClick(GridButton::HeatingGrid);
}

// Returns quietly while the grid is missing or has fewer than three columns. A width of 9000 twips
// gives 2000, 5000 and 2000; each part is rounded by itself, so the sum may miss the width by a
// twip or so.
void MainTabs::FormResize() {
    Grid* grid = c.vsffind;
    if (!grid || grid->cols() < 3)
        return;
    const double w = grid->widthTwips();
    const int narrow = int(numbers::roundHalfEven(w / 9 * 2));
    grid->setColWidth(0, narrow);
    grid->setColWidth(1, int(numbers::roundHalfEven(w / 9 * 5)));
    grid->setColWidth(2, narrow);
}

void MainTabs::resizeEcmGrid() {
    Grid* grid = c.vsfdata(DataGrid::EcmMotors);
    if (grid->cols() < 3)
        return;
    // Fits all columns first, because the free width is taken from the fitted columns 1 and 2.
    // With a width of 6000 and columns of 1200 and 1100, 3300 is left for column 0, which is only
    // ever widened, not cut below its content.
    grid->autoSize(0, grid->cols() - 1);
    const int free = grid->widthTwips() - grid->colWidth(1) - grid->colWidth(2) - 400;
    if (free > grid->colWidth(0))
        grid->setColWidth(0, free);
}

void MainTabs::vbtHelpClick(int index) {
    if (index != HelpButton::Cfactor)
        return;
    Dialogs::instance().message(
        QStringLiteral("Cfactor is a correction multiplier applied to the heat loss and heat gain "
                       "on the house in order to adjust the load's 'worst case' factors to match "
                       "the actual observed load in the house. The Cfactor set here is specific "
                       "to this job; to set the default Cfactor use the 'Set Cfactor' option in "
                       "the Setup menu."),
        MessageButtons::Ok, MessageIcon::Information);
}

// Text that is not a number, or lies outside the box's limits, changes neither the settings file
// nor the grids; the limits themselves are accepted.
void MainTabs::fpdfontValidate() {
    // Only a size the box would accept is stored, so a bad value never reaches the file.
    const QString text = c.fpdfont->text();
    if (!numbers::isNumeric(text))
        return;
    const float size = float(numbers::converted(text));
    if (size < c.fpdfont->minimum() || size > c.fpdfont->maximum())
        return;
    m_settings.write(QStringLiteral("Velbrin"), QStringLiteral("GridFont"), text);
    for (int index = DataGrid::FirstBinGrid; index <= DataGrid::LastBinGrid; ++index) {
        Grid* grid = c.vsfdata(index);
        grid->setFontSize(size);
        // Widths fitted to the old font no longer suit the new one. A grid without columns is
        // skipped, since its last column would be -1.
        if (grid->cols() > 0)
            grid->autoSize(0, grid->cols() - 1);
    }
}

} // namespace corvalith

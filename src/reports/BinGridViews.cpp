/*
 * Handles the grid buttons: two kinds of bin grid and the comparison grid can be put on show, and
 * printing and saving act on whatever is on show. No separate record of the choice is kept; the
 * grids' own visibility is the state, which shownGrids() reads back. The caption set here also
 * reaches the printout, since BinGridPrinting takes it from the same label.
 */
#include "reports/BinGridViews.h"

#include "form/DataGrid.h"
#include "form/GridButton.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/RunHourDisplay.h"
#include "form/SystemRecordLayout.h"

namespace corvalith {

namespace {
constexpr int SixtyFiveDegreeRow = 65;
} // namespace

BinGridViews::BinGridViews(MainWindowControls& controls, MainWindowState& state)
    : c(controls), s(state), m_printing(controls) {}

void BinGridViews::vbtgrdClick(int index) {
    switch (index) {
    case GridButton::CoolingGrid:
    case GridButton::HeatingGrid:
        showBinGrid(index == GridButton::CoolingGrid);
        break;
    case GridButton::PrintPortrait:
        m_printing.print(shownGrids(c), QPageLayout::Portrait);
        break;
    case GridButton::ComparisonGrid:
        showComparisonGrid();
        break;
    case GridButton::PrintLandscape:
        m_printing.print(shownGrids(c), QPageLayout::Landscape);
        break;
    case GridButton::SaveToFile:
        m_saving.save(shownGrids(c));
        break;
    default:
        break;
    }
}

QList<Grid*> BinGridViews::shownGrids(const MainWindowControls& controls) {
    QList<Grid*> grids;
    for (int index = DataGrid::FirstBinGrid; index <= DataGrid::LastBinGrid; ++index) {
        Grid* grid = controls.vsfdata(index);
        // Asks about the grid relative to its parent, so a grid still counts as shown while the
        // parent itself is hidden.
        if (grid->isVisibleTo(grid->parentWidget()))
            grids.append(grid);
    }
    return grids;
}

void BinGridViews::showBinGrid(bool cooling) {
    const int tab = c.gridTab->currentTab();
    // Tabs 0 to 2 are the system numbers themselves; every other value, such as -1 for no current
    // tab, becomes system 3.
    const int system = tab >= 0 && tab <= 2 ? tab : 3;
    c.Label33->setText(
        SystemRecordLayout::caption(system) +
        (cooling ? QStringLiteral(" - Cooling Bin Data") : QStringLiteral(" - Heating Bin Data")));
    c.Label33->setStyleSheet(cooling ? QStringLiteral("color: blue")
                                     : QStringLiteral("color: red"));
    show(cooling ? DataGrid::Cooling[system] : DataGrid::Heating[system]);
    RunHourDisplay::show(c, s);
}

void BinGridViews::showComparisonGrid() {
    Grid* grid = c.vsfdata(DataGrid::Comparison);
    // Row indexes start at 0, so row 65 exists only when the grid has at least 66 rows.
    if (grid->rows() > SixtyFiveDegreeRow)
        grid->setRowHidden(SixtyFiveDegreeRow, true);
    c.Label33->setText(QStringLiteral("$/MBTUH"));
    c.Label33->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));
    show(DataGrid::Comparison);
    // The run hours belong to a single system's bin grid, so they are emptied here rather than
    // left over from the grid shown before.
    for (int box : OptBox::RunHours)
        c.fpdopt(box)->clear();
}

void BinGridViews::show(int shown) {
    // The chosen grid is shown before the others are hidden, so at no point are all of them
    // hidden.
    c.vsfdata(shown)->setVisible(true);
    for (int grid = DataGrid::FirstBinGrid; grid <= DataGrid::LastBinGrid; ++grid)
        if (grid != shown)
            c.vsfdata(grid)->setVisible(false);
}

} // namespace corvalith

/*
 * Builds the bin analysis page and stores its controls in the MainWindowControls passed in,
 * through which they are reached later. The grids share one layout cell on the left, and the grid
 * buttons, hour totals and font size stand in a column on the right. The system tabs and a bold
 * label run across the top. No signals are connected here.
 */
#include "form/layout/BinAnalysisTab.h"

#include "form/DataGrid.h"
#include "form/GridButton.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"
#include "form/layout/FormBuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;
} // namespace

BinAnalysisTab::BinAnalysisTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    c.gridTab = new TabControl;
    // The tab pages are empty widgets: the tabs serve only as a selector, and the grids lie
    // outside them.
    for (const char* caption : {"Existing", "System 1", "System 2", "System 3"})
        c.gridTab->addTab(new QWidget, QString::fromLatin1(caption));
    // The height is capped at the tab bar plus 4 pixels, so the empty pages take no room from the
    // grids.
    c.gridTab->setMaximumHeight(c.gridTab->widget()->tabBar()->sizeHint().height() + 4);

    c.Label33 = new QLabel;
    QFont bold = c.Label33->font();
    bold.setBold(true);
    bold.setPointSize(12);
    c.Label33->setFont(bold);

    // The bin grids lie on one another; the grid buttons show one at a time.
    auto* grids = new QGridLayout;
    // The loop takes every index from first to last, so the bin grids' indexes must stay in one
    // unbroken run.
    for (int index = DataGrid::FirstBinGrid; index <= DataGrid::LastBinGrid; ++index) {
        auto* grid = F::make(c.vsfdata, index);
        grids->addWidget(grid, 0, 0);
        // The heating grid of the existing system is the one shown at the start.
        grid->setVisible(index == DataGrid::ExistingHeating);
    }

    auto* buttons = new QVBoxLayout;
    const std::pair<int, const char*> gridButtons[] = {
        {GridButton::CoolingGrid, "Cooling Grid"},
        {GridButton::HeatingGrid, "Heating Grid"},
        {GridButton::ComparisonGrid, "$/MBTUH Grid"},
        {GridButton::PrintPortrait, "Print Grid - Portrait"},
        {GridButton::PrintLandscape, "Print Grid - Landscape"},
        {GridButton::SaveToFile, "Save Grid to File"}};
    for (const auto& [index, caption] : gridButtons)
        buttons->addWidget(F::make(c.vbtgrd, index, QString::fromLatin1(caption)));
    buttons->addSpacing(12);
    auto* totals = new QGridLayout;
    const std::pair<int, const char*> hours[] = {{OptBox::CoolingHours, "Total Cooling Hours"},
                                                 {OptBox::FurnaceHours, "Total Furnace Hours"},
                                                 {OptBox::HeatPumpHours, "Total Heat Pump Hours"},
                                                 {OptBox::FanHours, "Continuous Fan Hours"}};
    // Shared by the totals and the font size: the four totals fill rows 0 to 3, which leaves row 4
    // for the font size.
    int row = 0;
    for (const auto& [index, caption] : hours) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        totals->addWidget(F::lockedNumber(c.fpdopt, index, -1), row++, 1);
    }
    c.fpdfont = F::numeric(new NumberBox, 0, 8, 72);
    c.fpdfont->setValue(12);
    totals->addWidget(new QLabel(QStringLiteral("Font Size")), row, 0);
    totals->addWidget(c.fpdfont, row, 1);
    // Room for a run-hour total in full (they are not rounded).
    totals->setColumnMinimumWidth(1, 150);
    buttons->addLayout(totals);
    buttons->addStretch();

    auto* body = new QHBoxLayout;
    // The stretch of 1 gives spare width to the grids, while the button column keeps its own.
    body->addLayout(grids, 1);
    body->addLayout(buttons);

    // Adding the nested layouts to this one makes the tab the parent of gridTab and Label33, which
    // were created without one.
    auto* page = new QVBoxLayout(this);
    page->addWidget(c.gridTab);
    page->addWidget(c.Label33);
    page->addLayout(body, 1);
}

} // namespace corvalith

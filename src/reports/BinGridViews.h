#pragma once

#include "reports/BinGridPrinting.h"
#include "reports/BinGridSaving.h"

#include <QList>

namespace corvalith {

class Grid;
struct MainWindowControls;
struct MainWindowState;

// The "Bin Analysis" tab's grid buttons: which bin grid or the $/MBTUH grid is shown, with
// its caption and run hours, and printing and saving the grid shown.
class BinGridViews {
public:
    BinGridViews(MainWindowControls& controls, MainWindowState& state);

    // 0 the cooling and 1 the heating bin grid of the system of gridTab's tab, 2 print
    // portrait, 3 the $/MBTUH grid, 4 print landscape, 5 save; other indexes do nothing.
    void vbtgrdClick(int index);

    // The bin grids (DataGrid::FirstBinGrid to LastBinGrid) that are shown, in index order.
    static QList<Grid*> shownGrids(const MainWindowControls& controls);

private:
    void showBinGrid(bool cooling);
    void showComparisonGrid();
    void show(int shown);

    MainWindowControls& c;
    MainWindowState& s;
    BinGridPrinting m_printing;
    BinGridSaving m_saving;
};

} // namespace corvalith

#pragma once

namespace corvalith {

class Grid;
struct MainWindowControls;

// The column layouts of the main window's grids, set at load and again by the calculation.
class GridLayouts {
public:
    static void ecmTable(Grid& grid);
    static void coolingBins(Grid& grid);
    static void heatingBins(Grid& grid);
    // The HP/furnace comparison grid with its temperature column and, from the heating design
    // temperature box, the rows below it hidden.
    static void comparison(MainWindowControls& controls);
    // The heating bin grids, the cooling bin grids, then the comparison.
    static void binGrids(MainWindowControls& controls);
};

} // namespace corvalith

#include "form/GridLayouts.h"

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "form/DataGrid.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"

namespace corvalith {

namespace {
struct Column {
    const char* caption;
    int width;
};

template <size_t N> void layOut(Grid& grid, const Column (&columns)[N]) {
    grid.clear();
    grid.setRows(1);
    grid.setCols(int(N));
    for (int col = 0; col < int(N); ++col) {
        grid.setText(0, col, QString::fromLatin1(columns[col].caption));
        grid.setColWidth(col, columns[col].width);
        grid.setColAlignment(col, GridAlignment::LeftCenter);
    }
}
} // namespace

void GridLayouts::ecmTable(Grid& grid) {
    grid.clear();
    grid.setRows(1);
    grid.setCols(4);
    const Column columns[] = {{"CFM", 1500}, {"Watts@.5in SP", 2000}, {"Watts@.25in SP", 2000}};
    for (int col = 0; col < 3; ++col) {
        grid.setText(0, col, QString::fromLatin1(columns[col].caption));
        grid.setColWidth(col, columns[col].width);
        grid.setColAlignment(col, GridAlignment::LeftCenter);
    }
    // Column 3 holds the ECM entry's record number.
    grid.setColHidden(3, true);
    grid.autoSize(0, grid.cols() - 1);
}

void GridLayouts::coolingBins(Grid& grid) {
    const Column columns[] = {{"Deg/Bin", 1000},   {"Gain/Deg", 1500},   {"Bin Hours", 1300},
                              {"Bin Load", 2000},  {"Total Load", 2000}, {"Clg Hours", 1300},
                              {"SEER", 800},       {"Cost/KW", 1000},    {"Bin Cost", 1500},
                              {"Total Cost", 1500}};
    layOut(grid, columns);
}

void GridLayouts::heatingBins(Grid& grid) {
    const Column columns[] = {{"Bin Midpoint", 1700}, {"Type", 2500},      {"CFactor", 1100},
                              {"Bldg Loss", 1500},    {"Unit Cap.", 1000}, {"Bin Hours", 1300},
                              {"% Runtime", 1400},    {"Run Hours", 1400}, {"Eff AFUE/COP", 1800},
                              {"HP Input", 1400},     {"Fuel Unit", 1400}, {"Fuel Cost", 1200},
                              {"Bin Cost", 1300},     {"Total Cost", 1300}};
    layOut(grid, columns);
    grid.setColHidden(2, true);
}

void GridLayouts::comparison(MainWindowControls& c) {
    Grid& grid = *c.vsfdata(DataGrid::Comparison);
    grid.clear();
    grid.setRows(66);
    grid.setCols(16);
    for (int col = 0; col <= 2; ++col)
        grid.setColWidth(col, 1500);
    const char* captions[] = {"Temp.", "E HP Cost",  "E Furnace Cost",  "E HP COP",
                              "",      "S1 HP Cost", "S1 Furnace Cost", "S1 HP COP",
                              "",      "S2 HP Cost", "S2 Furnace Cost", "S2 HP COP",
                              "",      "S3 HP Cost", "S3 Furnace Cost", "S3 HP COP"};
    for (int col = 0; col < 16; ++col) {
        grid.setText(0, col, QString::fromLatin1(captions[col]));
        grid.setColAlignment(col, GridAlignment::LeftCenter);
    }
    grid.autoSize(0, 15);
    for (int col : {4, 8, 12}) {
        grid.setColWidth(col, 100);
        grid.setText(0, col, QString());
    }
    const auto unit = DisplayUnit::of(c);
    for (int n = 1; n <= 65; ++n)
        grid.setText(n, 0,
                     QString::number(engine::ToDisplayTemperature(double(n), 1, unit), 'f', 1));

    const double t =
        engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit);
    if (t > 1 && t < 65) {
        const int r = int(numbers::roundHalfEven(t));
        for (int row = 1; row <= r; ++row)
            grid.setRowHidden(row, true);
        for (int row = r; row <= 65; ++row)
            grid.setRowHidden(row, false);
    }
}

void GridLayouts::binGrids(MainWindowControls& c) {
    for (int index : DataGrid::Heating)
        heatingBins(*c.vsfdata(index));
    for (int index : DataGrid::Cooling)
        coolingBins(*c.vsfdata(index));
    comparison(c);
}

} // namespace corvalith

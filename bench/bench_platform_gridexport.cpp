// Saving a heating bin grid (30 rows by 14 columns, numbers and texts) as an Excel 97 file,
// and as comma text, each file written whole.
#include "platform/Grid.h"
#include "platform/GridExport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Times the saving of one filled grid in two file formats. Both benchmarks go through saveAs,
// which builds the grid and the temporary folder before the timed loop and then saves to the same
// path on every pass.
void fillBinGrid(Grid& grid) {
    const char* captions[] = {"Bin Midpoint", "Type",      "CFactor",   "Bldg Loss",    "Unit Cap.",
                              "Bin Hours",    "% Runtime", "Run Hours", "Eff AFUE/COP", "HP Input",
                              "Fuel Unit",    "Fuel Cost", "Bin Cost",  "Total Cost"};
    grid.setCols(14);
    // One caption row and 30 data rows.
    grid.setRows(31);
    for (int col = 0; col < 14; ++col)
        grid.setText(0, col, QString::fromLatin1(captions[col]));
    for (int row = 1; row <= 30; ++row) {
        // Steps of 5 from -33 in row 1 to 112 in row 30.
        grid.setText(row, 0, QString::number(-33 + 5 * (row - 1)));
        // Every third row, from 3 to 30, is a furnace row, so the text column holds two different
        // values.
        grid.setText(row, 1,
                     row % 3 ? QStringLiteral("Two Stage HP low") : QStringLiteral("Furnace"));
        // Up to 15 significant digits are kept: row 1 gives 411.5226 in column 2 and 308.64195 in
        // column 3.
        for (int col = 2; col < 14; ++col)
            grid.setText(row, col, QString::number(row * 1234.5678 / (col + 1), 'g', 15));
    }
}

void saveAs(benchmark::State& state, GridFileFormat format, const char* name) {
    Grid grid;
    fillBinGrid(grid);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    for (auto _ : state)
        GridExport::save(grid, path, format);
}

void BM_SaveBinGridAsXls(benchmark::State& state) {
    saveAs(state, GridFileFormat::Excel97, "grid.xls");
}
BENCHMARK(BM_SaveBinGridAsXls)->Unit(benchmark::kMillisecond);

void BM_SaveBinGridAsCsv(benchmark::State& state) {
    saveAs(state, GridFileFormat::CommaSeparated, "grid.csv");
}
BENCHMARK(BM_SaveBinGridAsCsv)->Unit(benchmark::kMillisecond);

} // namespace

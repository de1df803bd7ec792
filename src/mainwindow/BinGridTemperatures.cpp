#include "mainwindow/BinGridTemperatures.h"

#include "core/Numbers.h"
#include "engine/WeatherBins.h"
#include "form/DataGrid.h"
#include "form/MainWindowControls.h"
#include "platform/Grid.h"
#include "platform/chart/Chart.h"

#include <limits>

namespace corvalith {

namespace {
const QString Joint = QStringLiteral(" / ");
constexpr int CostPerMbtuhChart = 3;
constexpr int FuelCostPerBinChart = 4;
constexpr int HighestComparisonRow = 65; // row r of the comparison grid stands for r °F

// A shown temperature goes back to its bin as the cost chart takes it, so a whole degree
// Celsius finds the exact bin temperature again.
QString inNewUnit(const QString& shown, engine::TemperatureUnit before,
                  engine::TemperatureUnit after) {
    const double fahrenheit =
        numbers::roundWholeHalfEven(engine::FromDisplayTemperature(shown, 0, before));
    if (fahrenheit < std::numeric_limits<qint16>::min() ||
        fahrenheit > std::numeric_limits<qint16>::max())
        return shown;
    const qint16 bin = engine::TemperatureToBin(qint16(fahrenheit));
    if (bin == 0)
        return shown;
    return numbers::plainText(
        engine::ToDisplayTemperature(double(engine::BinTemperature(bin)), 0, after));
}
} // namespace

void BinGridTemperatures::show(MainWindowControls& c, engine::TemperatureUnit before,
                               engine::TemperatureUnit after) {
    if (before == after)
        return;
    for (int index : DataGrid::Cooling) {
        Grid& grid = *c.vsfdata(index);
        for (int row = 1; row < grid.rows(); ++row) {
            const QString cell = grid.text(row, 0);
            const qsizetype joint = cell.indexOf(Joint);
            if (joint < 0)
                continue;
            grid.setText(row, 0,
                         cell.left(joint + Joint.size()) +
                             inNewUnit(cell.mid(joint + Joint.size()), before, after));
        }
    }
    for (int index : DataGrid::Heating) {
        Grid& grid = *c.vsfdata(index);
        for (int row = 1; row < grid.rows(); ++row)
            if (!grid.text(row, 0).isEmpty())
                grid.setText(row, 0, inNewUnit(grid.text(row, 0), before, after));
    }
    // The comparison grid's layout shows a tenth of a degree, the furnace cost writes whole
    // degrees over the rows it prices: each keeps its form.
    Grid& comparison = *c.vsfdata(DataGrid::Comparison);
    for (int row = 1; row < comparison.rows() && row <= HighestComparisonRow; ++row) {
        const QString cell = comparison.text(row, 0);
        if (cell.isEmpty())
            continue;
        const bool whole = !cell.contains(QLatin1Char('.'));
        const double shown = engine::ToDisplayTemperature(double(row), whole ? 0 : 1, after);
        comparison.setText(row, 0,
                           whole ? numbers::plainText(shown) : QString::number(shown, 'f', 1));
    }
    // The cost per MBTUH chart's last row is always 64 °F, one degree a row.
    Chart& mbtuh = *c.MSChart1(CostPerMbtuhChart);
    const int rows = mbtuh.rowCount();
    for (int j = 1; j <= rows; ++j) {
        mbtuh.setRow(j);
        mbtuh.setRowLabel(
            numbers::plainText(engine::ToDisplayTemperature(double(j - rows + 64), 1, after)));
    }
    Chart& bins = *c.MSChart1(FuelCostPerBinChart);
    for (int j = 1; j <= bins.rowCount(); ++j) {
        bins.setRow(j);
        bins.setRowLabel(inNewUnit(bins.model().rowLabel(j), before, after));
    }
}

} // namespace corvalith

#pragma once

#include "core/Numbers.h"
#include "engine/Temperatures.h"
#include "engine/WeatherBins.h"
#include "form/DataGrid.h"
#include "form/DisplayUnit.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/SystemRecordLayout.h"
#include "platform/chart/Chart.h"

#include <cmath>

namespace corvalith {

// What the "Bin Analysis" and "Graphs" tabs show of the bin grids, worked out here from the
// grids as they stand: the caption names the grid shown, the comparison grid's temperatures are
// in the unit shown and its rows below the design temperature hidden, and the cost per MBTUH and
// fuel cost per bin charts, when drawn, hold what those grids hold now.
class ShownCharts {
public:
    static QStringList check(MainWindowControls& c, const MainWindowState& s) {
        QStringList breaches;
        const auto add = [&](const QString& breach) {
            if (breaches.size() < 6)
                breaches << breach;
        };
        const engine::TemperatureUnit unit = DisplayUnit::of(c);
        caption(c, add);
        comparisonGrid(c, unit, add);
        costPerMbtuh(c, unit, add);
        fuelCostPerBin(c, s, unit, add);
        return breaches;
    }

private:
    static constexpr int CostPerMbtuh = 3;
    static constexpr int FuelCostPerBin = 4;

    static double amount(const QString& text) {
        QString plain = text.trimmed();
        plain.remove(QLatin1Char('$'));
        plain.remove(QLatin1Char(','));
        return numbers::asNumber(plain);
    }
    static bool anyValue(const ChartData& chart) {
        for (int row = 1; row <= chart.rowCount(); ++row)
            for (int column = 1; column <= chart.columnCount(); ++column)
                if (chart.value(row, column) != 0)
                    return true;
        return false;
    }
    static int binOf(MainWindowControls&, const QString& shown, engine::TemperatureUnit unit) {
        const double f = numbers::roundHalfEven(engine::FromDisplayTemperature(shown, 0, unit));
        return int(engine::TemperatureToBin(qint16(f)));
    }
    static bool hasData(const Grid& grid) { return grid.rows() > 1 && !grid.text(1, 0).isEmpty(); }
    static bool comparisonHasCosts(const Grid& grid) {
        for (int row = 1; row < grid.rows(); ++row)
            for (int col = 1; col < grid.cols(); ++col)
                if (!grid.text(row, col).isEmpty())
                    return true;
        return false;
    }

    template <class Add> static void caption(MainWindowControls& c, const Add& add) {
        for (int index = DataGrid::FirstBinGrid; index <= DataGrid::LastBinGrid; ++index) {
            const Grid* grid = c.vsfdata(index);
            if (!grid->isVisibleTo(grid->parentWidget()))
                continue;
            QString expected;
            if (index == DataGrid::Comparison)
                expected = QStringLiteral("$/MBTUH");
            for (int system = 0; system < 4; ++system) {
                if (index == DataGrid::Cooling[system])
                    expected =
                        SystemRecordLayout::caption(system) + QStringLiteral(" - Cooling Bin Data");
                if (index == DataGrid::Heating[system])
                    expected =
                        SystemRecordLayout::caption(system) + QStringLiteral(" - Heating Bin Data");
            }
            if (!expected.isEmpty() && c.Label33->text() != expected)
                add(QStringLiteral("Label33 \"%1\" above vsfdata(%2), which is \"%3\"")
                        .arg(c.Label33->text())
                        .arg(index)
                        .arg(expected));
        }
    }

    template <class Add>
    static void comparisonGrid(MainWindowControls& c, engine::TemperatureUnit unit,
                               const Add& add) {
        const Grid& grid = *c.vsfdata(DataGrid::Comparison);
        if (grid.rows() < 66)
            return;
        for (int r = 1; r <= 65; ++r) {
            const QString expected =
                QString::number(engine::ToDisplayTemperature(double(r), 1, unit), 'f', 1);
            // The layout writes one decimal, a furnace's costs whole degrees: the same degree.
            const QString shown = grid.text(r, 0);
            const bool whole = !shown.contains(QLatin1Char('.'));
            if (!numbers::isNumeric(shown) ||
                std::abs(numbers::converted(shown) -
                         engine::ToDisplayTemperature(double(r), whole ? 0 : 1, unit)) > 1e-9) {
                add(QStringLiteral("vsfdata(10) row %1 shows temperature \"%2\", in the unit "
                                   "shown \"%3\"")
                        .arg(r)
                        .arg(grid.text(r, 0), expected));
                break;
            }
        }
        if (!comparisonHasCosts(grid))
            return;
        // Rows below the design temperature are hidden; the 65 °F row is the $/MBTUH view's.
        const double t =
            engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit);
        const int firstShown = t > 1 && t < 65 ? int(numbers::roundHalfEven(t)) : 1;
        for (int r = 1; r <= 64; ++r)
            if (grid.isRowHidden(r) != (r < firstShown)) {
                add(QStringLiteral("vsfdata(10) row %1 (%2 °F) is %3 with a design temperature of "
                                   "%4 °F")
                        .arg(r)
                        .arg(r)
                        .arg(grid.isRowHidden(r) ? "hidden" : "shown")
                        .arg(t));
                break;
            }
    }

    // Row j of the chart stands for r = j - rows + 64 °F; its eight values are the grid's costs
    // of that row (0 when the row is hidden).
    template <class Add>
    static void costPerMbtuh(MainWindowControls& c, engine::TemperatureUnit unit, const Add& add) {
        const ChartData& chart = c.MSChart1(CostPerMbtuh)->model();
        const int rows = chart.rowCount();
        if (rows == 0)
            return;
        const Grid& grid = *c.vsfdata(DataGrid::Comparison);
        const double t =
            engine::FromDisplayTemperature(c.fpdopt(OptBox::HeatingDesign)->text(), 0, unit);
        const int expectedRows = t > 1 && t < 65 ? int(numbers::roundHalfEven(64 - t)) : 64;
        // A chart drawn from empty grids shows no cost: a design temperature changed since
        // changes none.
        const bool drawsCosts = anyValue(chart);
        if ((rows != expectedRows && drawsCosts) || chart.columnCount() != 8) {
            add(QStringLiteral("MSChart1(3) has %1 rows and %2 columns, for a design temperature "
                               "of %3 °F %4 rows and 8")
                    .arg(rows)
                    .arg(chart.columnCount())
                    .arg(t)
                    .arg(expectedRows));
            return;
        }
        for (int j = 1; j <= rows; ++j) {
            const int r = j - rows + 64;
            const QString label = numbers::plainText(engine::ToDisplayTemperature(r, 1, unit));
            if (chart.rowLabel(j) != label) {
                add(QStringLiteral("MSChart1(3) row %1 is labelled \"%2\", %3 °F shown is \"%4\"")
                        .arg(j)
                        .arg(chart.rowLabel(j))
                        .arg(r)
                        .arg(label));
                return;
            }
            for (int series = 1; series <= 8; ++series) {
                const int k = (series - 1) / 2;
                const int col = (series % 2 == 1 ? 1 : 2) + 4 * k;
                const double cell = r < grid.rows() && !grid.isRowHidden(r) && col < grid.cols()
                                        ? amount(grid.text(r, col))
                                        : 0;
                if (std::abs(chart.value(j, series) - cell) > 1e-9) {
                    add(QStringLiteral("MSChart1(3) %1 °F series %2 is %3 but vsfdata(10) row %4 "
                                       "column %5 shows \"%6\"")
                            .arg(r)
                            .arg(series)
                            .arg(chart.value(j, series))
                            .arg(r)
                            .arg(col)
                            .arg(grid.text(r, col)));
                    return;
                }
            }
        }
    }

    // Per system, the whole dollars of its bin grids' "Bin Cost" added by weather bin, over the
    // bins from the design heating bin to the design cooling bin.
    template <class Add>
    static void fuelCostPerBin(MainWindowControls& c, const MainWindowState& s,
                               engine::TemperatureUnit unit, const Add& add) {
        const Chart& drawn = *c.MSChart1(FuelCostPerBin);
        const ChartData& chart = drawn.model();
        const int rows = chart.rowCount();
        if (rows == 0)
            return;
        int first = int(numbers::roundHalfEven(s.designHeatingBin));
        const int expectedRows =
            int(numbers::roundHalfEven(s.designCoolingBin - s.designHeatingBin + 1));
        const QString firstLabel =
            numbers::plainText(engine::ToDisplayTemperature(5.0 * first - 38, 0, unit));
        if (rows != expectedRows || chart.rowLabel(1) != firstLabel) {
            if (anyValue(chart)) {
                add(QStringLiteral("MSChart1(4) has %1 rows for the design bins %2 to %3")
                        .arg(rows)
                        .arg(s.designHeatingBin)
                        .arg(s.designCoolingBin));
                return;
            }
            // Drawn empty for other design bins: its labels are still read in the unit shown.
            first =
                int(numbers::roundHalfEven((numbers::roundHalfEven(engine::FromDisplayTemperature(
                                                chart.rowLabel(1), 0, unit)) +
                                            38) /
                                           5));
        }
        for (int j = 1; j <= rows; ++j) {
            const QString label = numbers::plainText(
                engine::ToDisplayTemperature(5.0 * (first + j - 1) - 38, 0, unit));
            if (chart.rowLabel(j) != label) {
                add(QStringLiteral("MSChart1(4) row %1 is labelled \"%2\", bin %3 shown is \"%4\"")
                        .arg(j)
                        .arg(chart.rowLabel(j))
                        .arg(first + j - 1)
                        .arg(label));
                return;
            }
        }
        const auto binOf = [&](const QString& shown) { return ShownCharts::binOf(c, shown, unit); };
        for (int k = 0; k < 4; ++k) {
            std::array<double, 31> sums{};
            const Grid& heating = *c.vsfdata(DataGrid::Heating[k]);
            const Grid& cooling = *c.vsfdata(DataGrid::Cooling[k]);
            for (int row = 1; hasData(heating) && row < heating.rows(); ++row)
                if (const int bin = binOf(heating.text(row, 0)); bin >= 1 && bin <= 30)
                    sums[bin] += std::floor(amount(heating.text(row, 12)));
            for (int row = 1; hasData(cooling) && row < cooling.rows(); ++row) {
                const QString cell = cooling.text(row, 0);
                const qsizetype at = cell.indexOf(QLatin1String(" / "));
                if (at < 0)
                    continue;
                if (const int bin = binOf(cell.mid(at + 3)); bin >= 1 && bin <= 30)
                    sums[bin] += std::floor(amount(cooling.text(row, 8)));
            }
            const bool calculated = hasData(heating) || hasData(cooling);
            if (!calculated && drawn.isSeriesVisible(k + 1))
                add(QStringLiteral("MSChart1(4) draws %1, whose bin grids are empty")
                        .arg(SystemRecordLayout::caption(k)));
            if (!calculated)
                continue;
            for (int j = 1; j <= rows; ++j) {
                const int bin = first + j - 1;
                const double expected = bin >= 1 && bin <= 30 ? sums[bin] : 0;
                if (chart.value(j, k + 1) != expected) {
                    add(QStringLiteral("MSChart1(4) bin %1 of %2 is %3 but its bin grids add "
                                       "to %4")
                            .arg(bin)
                            .arg(SystemRecordLayout::caption(k))
                            .arg(chart.value(j, k + 1))
                            .arg(expected));
                    break;
                }
            }
        }
    }
};

} // namespace corvalith

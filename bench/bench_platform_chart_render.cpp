// The cost charts drawn offscreen into a 1280x800 picture, each after a change of its data (as
// every cost refresh makes), at the sizes the refresh fills them.

#include "platform/chart/Chart.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace corvalith;

namespace {

// Times the drawing of a chart into an image for several chart types and data sizes. The main
// function registers one benchmark per table entry, and each run fills a chart once, then changes
// one value and draws the picture on every pass. The chart is written through a current row and
// column, so these have to be set before a label or a value.
void fill(Chart& chart, ChartType type, int rows, int columns) {
    chart.setChartType(type);
    chart.setLegendShown(true);
    chart.setTitle("Cost chart");
    chart.setFootnote("Actual Costs will vary depending on Life Style. These are estimated "
                      "costs only.");
    chart.setCategoryAxisTitle("Temperature");
    chart.setValueAxisTitle("Cost ($)");
    chart.setRowCount(rows);
    chart.setColumnCount(columns);
    for (int column = 1; column <= columns; ++column) {
        chart.setColumn(column);
        chart.setColumnLabel(QStringLiteral("System %1").arg(column));
        for (int row = 1; row <= rows; ++row) {
            chart.setRow(row);
            chart.setRowLabel(QString::number(row) + ".0");
            // Values swing between 10 and 30; row 1 of column 1 gets 20 + 10 * sin(1.1), about
            // 28.91.
            chart.setData(QString::number(20 + 10 * std::sin(row * 0.1 + column)));
        }
    }
}

void render(benchmark::State& state, ChartType type, int rows, int columns) {
    Chart chart;
    fill(chart, type, rows, columns);
    int turn = 0;
    for (auto _ : state) {
        // Filling leaves the last cell current, so the first one is selected again.
        chart.setRow(1);
        chart.setColumn(1);
        // Counts 1 to 6, then 0, so two passes in a row never set the same value.
        chart.setData(QString::number(++turn % 7));
        QImage image = chart.picture({1280, 800});
        benchmark::DoNotOptimize(image);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is constructed, so this has to come first;
    // a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const struct {
        const char* name;
        ChartType type;
        int rows;
        int columns;
    } charts[] = {{"annual cost/3-D bars", ChartType::Bars3D, 1, 4},
                  {"annual cost/2-D bars", ChartType::Bars2D, 1, 4},
                  {"cost per MBTUH 8x64/2-D lines", ChartType::Lines2D, 64, 8},
                  {"cost per MBTUH 8x64/3-D lines", ChartType::Lines3D, 64, 8},
                  {"fuel cost per bin 4x20/3-D lines", ChartType::Lines3D, 20, 4}};
    // The arguments after the function are handed on to render behind its state.
    for (const auto& chart : charts)
        benchmark::RegisterBenchmark(chart.name, render, chart.type, chart.rows, chart.columns)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

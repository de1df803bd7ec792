// Each printed report of the four-system job, calculated and ROI-calculated, from its button to
// the PDF file the printer dialog's answer chose: the events, the layout and the PDF writing.
#include "../tests/reports/PrintedJobWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

struct Printed {
    const char* name;
    int button; // -1: the ROI report, whose button previews it, printed from its object
};
const Printed Reports[] = {{"arcloss", 3},  {"archartE", 4}, {"arcophours", 8},
                           {"archours", 9}, {"arMBTUH", 12}, {"arCostPerBin", 14},
                           {"arcROI", -1}};

void BM_ReportToPdf(benchmark::State& state) {
    const Printed& report = Reports[state.range(0)];
    state.SetLabel(report.name);
    PrintedJobWindow w;
    w.dialogs().setFailTest(false);
    if (!w.ready()) {
        state.SkipWithError("the job did not calculate");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        w.dialogs().expectPrinter(true, path);
        w.print(report.button);
    }
    if (!QFile::exists(path))
        state.SkipWithError("no PDF was written");
    else
        state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ReportToPdf)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace

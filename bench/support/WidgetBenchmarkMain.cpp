// The main of the benchmarks that do not bring their own: offscreen widgets, then every
// registered benchmark, then the shared fixtures freed while the application lives.
#include "WidgetBenchmarkMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace corvalith::bench {

namespace {
std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void releaseAtEnd(std::function<void()> release) {
    releases().push_back(std::move(release));
}

} // namespace corvalith::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& releases = corvalith::bench::releases();
    for (auto release = releases.rbegin(); release != releases.rend(); ++release)
        (*release)();
    return 0;
}

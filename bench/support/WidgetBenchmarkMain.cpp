// The main of the benchmarks that do not bring their own: offscreen widgets, then every
// registered benchmark, then the shared fixtures freed while the application lives. It exits
// with 1 when a benchmark stopped with an error, so that a broken one fails `make bench`.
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

// The display the flags chose, counting the runs that stopped with an error.
class ErrorCountingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            m_errors += run.error_occurred ? 1 : 0;
        m_shown->ReportRuns(runs);
    }
    void Finalize() override { m_shown->Finalize(); }
    int errors() const { return m_errors; }

private:
    benchmark::BenchmarkReporter* m_shown = benchmark::CreateDefaultDisplayReporter();
    int m_errors = 0;
};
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
    corvalith::bench::ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto& releases = corvalith::bench::releases();
    for (auto release = releases.rbegin(); release != releases.rend(); ++release)
        (*release)();
    return reporter.errors() > 0 ? 1 : 0;
}

// The comparisons of a four-system job on the main window's controls: the cost totals, the
// comparison switches and the ROI calculation as "Calculate" runs them, and the job summary
// written into a settings file of realistic size.
#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "form/ComparisonTable.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SummaryKeys.h"
#include "form/SystemRecordTable.h"
#include "form/layout/BinAnalysisTab.h"
#include "form/layout/GeneralInformationTab.h"
#include "form/layout/GraphsTab.h"
#include "form/layout/RoiTab.h"
#include "platform/Dialogs.h"
#include "reports/ComparisonSystems.h"
#include "reports/CostTotals.h"
#include "reports/MainWindowReports.h"
#include "reports/RoiFigures.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <optional>

using namespace corvalith;

namespace {

// No prompt may wait for a user here.
class SilentDialogs : public Dialogs {
public:
    MessageAnswer message(const QString&, MessageButtons, MessageIcon, const QString&) override {
        ++messages;
        return MessageAnswer::Ok;
    }
    QString openFileName(const FileRequest&) override { return {}; }
    QString saveFileName(const FileRequest&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    int messages = 0;
};

void fillRecords(SystemRecordTable& records) {
    const char* costs[4][4] = {{"412.5", "1250.75", "12.5", ""},
                               {"350", "980", "20", "25"},
                               {"310", "1100.5", "", ""},
                               {"260.25", "870", "5", "7.5"}};
    for (int column = 0; column < 4; ++column) {
        for (int field = 0; field < 80; ++field)
            records.setField(field, column, QStringLiteral("value %1").arg(field));
        const int fields[] = {49, 48, 52, 55};
        for (int i = 0; i < 4; ++i)
            records.setField(fields[i], column, QString::fromLatin1(costs[column][i]));
    }
}

// The 198 Summary keys and the sections of the maker's other programs, about 20 KB.
QByteArray realisticSettings() {
    QByteArray text = "; Settings shared by the maker's programs\r\n";
    const char* siblings[] = {"Ostrevan", "Velbrin", "Arvenna", "Corvalith"};
    for (const char* section : siblings) {
        text += QByteArray("[") + section + "]\r\n";
        for (int key = 1; key <= 80; ++key)
            text += QByteArrayLiteral("Setting") + QByteArray::number(key) +
                    "=a value some forty characters long here\r\n";
        text += "\r\n";
    }
    QStringList keys = SummaryKeys::jobSummaryKeys() + SummaryKeys::roiKeys() +
                       SummaryKeys::savingsCalculatorKeys();
    for (int column = 0; column < 4; ++column)
        keys << SummaryKeys::heatPumpPrefix(column) + QLatin1String(SummaryKeys::ContFan.name);
    text += "[Summary]\r\n";
    for (const QString& key : keys)
        text += key.toLatin1() + "=older value\r\n";
    return text;
}

// The controls of the tabs the comparisons use, a context on them and the comparisons room.
struct ComparisonWindow {
    ComparisonWindow()
        : databases(dir.path()), settings(dir.path() + QStringLiteral("/Mirelan.ini")) {
        auto* page = new QVBoxLayout(&root);
        page->addWidget(new GeneralInformationTab(c));
        page->addWidget(new BinAnalysisTab(c)); // the grids the cost charts read
        page->addWidget(new GraphsTab(c));
        page->addWidget(new RoiTab(c));
        Dialogs::install(&dialogs);
        reports = std::make_unique<MainWindowReports>(context);
        context.procedures.reports = reports.get();
        fillRecords(s.records);
        // As the load leaves them: each comparison Existing to System I, not compared.
        for (int n = 1; n <= 3; ++n) {
            s.comparisons.setCell(5, n, QStringLiteral("0"));
            s.comparisons.setCell(6, n, QStringLiteral("Existing"));
            s.comparisons.setCell(7, n, QStringLiteral("System I"));
        }
        s.currentComparison = 1;
        c.optTemp(0)->setValue(true);
        const double installation[] = {6500, 9800, 18500};
        for (int n = 3; n >= 1; --n) {
            c.optcomp(n - 1)->setValue(true);
            c.cmbcpr(1)->setListIndex(n);
            c.fpccost(5)->setValue(installation[n - 1]);
            c.chkdata(18)->setValue(1);
        }
        QFile file(settings.path());
        file.open(QIODevice::WriteOnly);
        file.write(realisticSettings());
    }
    ~ComparisonWindow() { Dialogs::install(nullptr); }

    // What "Calculate" runs of the comparisons after the bin calculation.
    void calculateComparisons() {
        for (int option = 0; option <= 2; ++option)
            c.optcomp(option)->setValue(false);
        for (int option : {0, 1, 2, 0})
            c.optcomp(option)->setValue(true);
        reports->vbt1Click(0);
    }

    QTemporaryDir dir;
    SilentDialogs dialogs;
    QWidget root;
    MainWindowControls c;
    MainWindowState s;
    DataFolderDatabases databases;
    SettingsFile settings;
    FormContext context{c, s, databases, settings, &root, {}};
    std::unique_ptr<MainWindowReports> reports;
};

// The arithmetic alone: totals, operating costs, the comparisons' cost rows and their ROI.
void BM_FourSystemFigures(benchmark::State& state) {
    SystemRecordTable records;
    fillRecords(records);
    ComparisonTable table;
    const char* to[] = {"System I", "System II", "System III"};
    for (int n = 1; n <= 3; ++n) {
        const QString rows[] = {"1", "Existing", QString::fromLatin1(to[n - 1]), "0", "6500"};
        for (int row = 5; row <= 9; ++row)
            table.setCell(row, n, rows[row - 5]);
    }
    for (auto _ : state) {
        const auto totals = CostTotals::annualCosts(records, {true, true, true, true}, {});
        RoiCostTable costs{};
        for (int column = 0; column < 4; ++column)
            costs[column] = CostTotals::systemTotal(records, column, {});
        ComparisonSystems::fillOperatingCosts(table, costs);
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(RoiFigures::calculate(table, {}));
    }
}
BENCHMARK(BM_FourSystemFigures)->Unit(benchmark::kMicrosecond);

// CalcCost, the four comparison switches and the ROI "Calculate" with its 27 keys, on the
// window's controls.
void BM_CalcCostAndComparisons(benchmark::State& state) {
    ComparisonWindow w;
    for (auto _ : state) {
        w.reports->CalcCost();
        w.calculateComparisons();
    }
    state.counters["messages"] = w.dialogs.messages;
    state.counters["roi3"] = w.c.fpdroi(2)->value();
}
BENCHMARK(BM_CalcCostAndComparisons)->Unit(benchmark::kMillisecond);

// DoInit: the cost totals and the 128 keys into a settings file of about 20 KB.
void BM_DoInitWrite(benchmark::State& state) {
    ComparisonWindow w;
    for (auto _ : state)
        w.reports->DoInit();
    state.counters["file_bytes"] = double(QFile(w.settings.path()).size());
    state.counters["messages"] = w.dialogs.messages;
}
BENCHMARK(BM_DoInitWrite)->Unit(benchmark::kMillisecond);

} // namespace

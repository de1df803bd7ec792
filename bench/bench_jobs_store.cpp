// Saving a job into a job database of 10,000 jobs, the damage check of that database, and
// listing 100,000 jobs in the finder.
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/DatabaseDamageCheck.h"
#include "data/SettingsFile.h"
#include "data/Transaction.h"
#include "data/install/SampleDatabase.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/layout/OverlayPanels.h"
#include "jobs/JobFinder.h"
#include "jobs/JobSchema.h"
#include "jobs/JobStore.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalith;

namespace {

Job sampleJob(const QString& jobNumber) {
    Job job;
    job.location.jobnumber = jobNumber;
    job.location.custname = QStringLiteral("Sample Customer");
    job.location.consultant = QStringLiteral("Sample Consultant");
    job.location.notes = QStringLiteral("A few lines of notes\nabout the house.");
    for (auto& record : job.systems) {
        for (int field = 0; field < 80; ++field)
            record[field] = QStringLiteral("value %1").arg(field);
    }
    for (auto& comparison : job.roi.comparisons)
        comparison.fromSystem = QStringLiteral("Existing");
    return job;
}

// A job database holding `count` copies of one full job under the numbers J1 to J<count>.
std::unique_ptr<QTemporaryDir> jobDatabase(int count) {
    auto dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->path() + QStringLiteral("/custdata.mdb");
    SampleDatabase::create(path, QStringLiteral("custdata"), std::nullopt, false);
    JobStore(dir->path()).save(sampleJob(QStringLiteral("TEMPLATE")));
    Database db = Database::open(path, Database::Mode::ReadWrite);
    Transaction transaction(db);
    for (const QString& table : JobSchema::tables()) {
        QStringList columns = db.fieldNames(table);
        QStringList select;
        for (QString& column : columns) {
            select.append(column == QStringLiteral("jobnumber")
                              ? QStringLiteral("'J' || n.i")
                              : QStringLiteral("t.\"%1\"").arg(column));
            column = QStringLiteral("\"%1\"").arg(column);
        }
        db.execute(
            QStringLiteral("INSERT INTO \"%1\" (%2) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                           "ALL SELECT i + 1 FROM n WHERE i < %3) SELECT %4 FROM n, \"%1\" t "
                           "WHERE t.jobnumber = 'TEMPLATE'")
                .arg(table, columns.join(QLatin1Char(',')))
                .arg(count)
                .arg(select.join(QLatin1Char(','))));
        db.execute(QStringLiteral("DELETE FROM \"%1\" WHERE jobnumber = 'TEMPLATE'").arg(table));
    }
    transaction.commit();
    return dir;
}

void BM_SaveNewJob(benchmark::State& state) {
    const auto dir = jobDatabase(10000);
    JobStore store(dir->path());
    int next = 0;
    for (auto _ : state)
        store.save(sampleJob(QStringLiteral("NEW%1").arg(++next)));
}
BENCHMARK(BM_SaveNewJob)->Unit(benchmark::kMillisecond);

void BM_UpdateJob(benchmark::State& state) {
    const auto dir = jobDatabase(10000);
    JobStore store(dir->path());
    const Job job = sampleJob(QStringLiteral("j5000"));
    for (auto _ : state)
        store.save(job);
}
BENCHMARK(BM_UpdateJob)->Unit(benchmark::kMillisecond);

// The check of a file's first use in a run, on a connection of its own each time, as a run
// opens the file.
void BM_QuickCheck10000Jobs(benchmark::State& state) {
    const auto dir = jobDatabase(10000);
    const QString path = dir->path() + QStringLiteral("/custdata.mdb");
    for (auto _ : state) {
        Database db = Database::open(path, Database::Mode::ReadWrite, std::nullopt,
                                     Database::DamageCheck::None);
        if (!DatabaseDamageCheck::problems(db).isEmpty())
            state.SkipWithError("the job database is damaged");
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_QuickCheck10000Jobs)->Unit(benchmark::kMillisecond);

// The same open without the check, to see what the check adds.
void BM_OpenWithoutCheck10000Jobs(benchmark::State& state) {
    const auto dir = jobDatabase(10000);
    const QString path = dir->path() + QStringLiteral("/custdata.mdb");
    for (auto _ : state)
        Database::open(path, Database::Mode::ReadWrite, std::nullopt, Database::DamageCheck::None);
}
BENCHMARK(BM_OpenWithoutCheck10000Jobs)->Unit(benchmark::kMillisecond);

void BM_ListJobs(benchmark::State& state) {
    const auto dir = jobDatabase(100000);
    JobStore store(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.list());
}
BENCHMARK(BM_ListJobs)->Unit(benchmark::kMillisecond);

// The controls and state the finder works on, over a job database folder.
struct FinderWindow {
    explicit FinderWindow(const QString& folder)
        : databases(folder), settings(folder + QStringLiteral("/Mirelan.ini")),
          panel(OverlayPanels::jobFinder(c)) {
        panel->resize(800, 400);
    }

    MainWindowControls c;
    MainWindowState s;
    DataFolderDatabases databases;
    SettingsFile settings;
    std::unique_ptr<QWidget> panel;
    FormContext context{c, s, databases, settings, nullptr, {}};
};

// The finder's grid filled with every job, as "Open Project Data" and a delete do it.
void BM_FinderListsAllJobs(benchmark::State& state) {
    const auto dir = jobDatabase(100000);
    FinderWindow window(dir->path());
    JobFinder finder(window.context);
    for (auto _ : state)
        finder.FillAllJobs();
    state.counters["rows"] = window.c.vsffind->rows() - 1;
}
BENCHMARK(BM_FinderListsAllJobs)->Unit(benchmark::kMillisecond);

} // namespace

// The finder's "Open" of a four-system job on the whole window, from a job database of 10,000
// jobs: the six rows read, the four systems shown with their loaders, the comparisons,
// "Calculate" of the window and of the "ROI" tab and the job summary.
#include "../tests/jobs/OpenJobWindow.h"

#include "form/ReportProcedures.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Copies of the job under other Job#s until the database holds `jobs` jobs.
void fillDatabase(const QString& dataFolder, const QString& jobNumber, int jobs) {
    Database db = DataFolderDatabases(dataFolder)
                      .open(QStringLiteral("custdata.mdb"), Database::Mode::ReadWrite);
    db.execute(QStringLiteral("BEGIN"));
    for (const QString& table : JobSchema::tables()) {
        QStringList columns;
        for (const Row& row : db.rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            columns << QStringLiteral("\"%1\"").arg(row.text(QStringLiteral("name")));
        QStringList values = columns;
        values.replaceInStrings(QStringLiteral("\"jobnumber\""), QStringLiteral("'B-' || n"));
        db.execute(QStringLiteral("WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                  "FROM seq WHERE n < %1) INSERT INTO \"%2\" (%3) SELECT %4 FROM "
                                  "\"%2\", seq WHERE jobnumber = ?")
                       .arg(jobs - 1)
                       .arg(table, columns.join(','), values.join(',')),
                   {jobNumber});
    }
    db.execute(QStringLiteral("COMMIT"));
}

void BM_OpenFourSystemJob(benchmark::State& state) {
    OpenJobWindow w;
    if (!w.loaded) {
        state.SkipWithError("the load stopped");
        return;
    }
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    w.c().txtcust(10)->setText(QStringLiteral("J-4S"));
    job.calculate();
    if (!w.save()) {
        state.SkipWithError("the job was not saved");
        return;
    }
    fillDatabase(w.world.dataFolder(), QStringLiteral("J-4S"), 10000);
    w.c().ActiveBar1->clickTool(QStringLiteral("mnuopen"));
    int row = 1;
    while (row < w.c().vsffind->rows() && w.c().vsffind->text(row, 0) != QLatin1String("J-4S"))
        ++row;
    if (w.c().vsffind->rows() != 10001 || row >= w.c().vsffind->rows()) {
        state.SkipWithError("the finder does not list the 10,000 jobs");
        return;
    }
    w.c().vsffind->setRowSelected(row, true);
    for (auto _ : state) {
        // The Job# cleared, so that the Open must show it again; the job on screen is then
        // changed, and its save question is answered No, as a user opening another job does.
        // The Calculate's cautions take their OK unscripted.
        state.PauseTiming();
        w.c().fropen->setVisible(true);
        w.c().txtcust(10)->setText(QString());
        w.dialogs().expectMessage(MainWindowJobs::SaveQuestion, MessageAnswer::No);
        state.ResumeTiming();
        w.c().vbtclose(0)->click();
        if (!w.dialogs().allAnswered() || !w.c().fropen->isHidden() ||
            w.c().txtcust(10)->text() != QLatin1String("J-4S")) {
            state.SkipWithError("the Open did not run through");
            return;
        }
    }
}
BENCHMARK(BM_OpenFourSystemJob)->Unit(benchmark::kMillisecond);

// Parts of the Open on their own, to see where its time goes: reading the six rows, and the
// window's "Calculate" it ends with.
void BM_OpenParts(benchmark::State& state) {
    OpenJobWindow w;
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    w.c().txtcust(10)->setText(QStringLiteral("J-4S"));
    job.calculate();
    if (!w.loaded || !w.save()) {
        state.SkipWithError("the job was not saved");
        return;
    }
    fillDatabase(w.world.dataFolder(), QStringLiteral("J-4S"), 10000);
    const JobStore store(w.world.dataFolder());
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(store.load(QStringLiteral("J-4S")));
            break;
        case 1:
            w.c().vbtopt(5)->click();
            break;
        default:
            w.body().context().reports().DoInit();
            break;
        }
    }
}
BENCHMARK(BM_OpenParts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

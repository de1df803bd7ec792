// The weather bin editor opening on the 237 installed stations and its state pick; the manual
// equipment editor's load and type change over 2,000 units of each type.
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "data/install/Installer.h"
#include "platform/ComboBox.h"
#include "refdata/frmbin.h"
#include "refdata/frmmanual.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalith;

namespace {

// A freshly laid data folder.
struct DataFolder {
    // The installation goes into a "data" subfolder of the temporary folder. path() works here
    // because dir is already constructed when the constructor body runs.
    DataFolder() { Installer::install(path()); }
    QString path() const { return dir.path() + QStringLiteral("/data"); }

    // Removes the folder and its contents when destroyed, so a DataFolder is declared before the
    // databases and windows that work on it and outlives them.
    QTemporaryDir dir;
};

// The window is local to the loop body, so each round times its construction, load, show and
// destruction; the installation stays outside the timing.
void BM_OpenBinEditor(benchmark::State& state) {
    DataFolder folder;
    DataFolderDatabases databases(folder.path());
    ComboBox mainState;
    ComboBox mainCity;
    mainState.setText(QStringLiteral("MN"));
    mainCity.setText(QStringLiteral("Minneapolis"));
    for (auto _ : state) {
        frmbin window(databases, mainState, mainCity);
        window.Form_Load();
        window.show();
        benchmark::DoNotOptimize(window.fpdseer(31)->value());
    }
}
BENCHMARK(BM_OpenBinEditor)->Unit(benchmark::kMillisecond);

// One window serves all rounds, so only the change of state is timed, not the opening.
void BM_BinEditorStatePick(benchmark::State& state) {
    DataFolder folder;
    DataFolderDatabases databases(folder.path());
    ComboBox mainState;
    ComboBox mainCity;
    frmbin window(databases, mainState, mainCity);
    window.Form_Load();
    window.show();
    ComboBox* states = window.cmbunit(0);
    // Two states of 17 stations each, picked in turn.
    const int picks[] = {int(states->items().indexOf(QStringLiteral("AK"))),
                         int(states->items().indexOf(QStringLiteral("TX")))};
    // The increment comes first: round one picks entry 1, TX, and round two AK, so no two rounds
    // in a row pick the same state.
    int next = 0;
    for (auto _ : state)
        states->setListIndex(picks[++next % 2]);
    state.counters["cities"] = window.cmbunit(1)->count();
}
BENCHMARK(BM_BinEditorStatePick)->Unit(benchmark::kMillisecond);

// The manual database with `units` more units of each type, 50 models to a maker.
std::unique_ptr<DataFolder> manualDatabase(int units) {
    // Held by pointer because QTemporaryDir cannot be copied and the folder has to live on in the
    // caller.
    auto folder = std::make_unique<DataFolder>();
    Database db = DataFolderDatabases(folder->path())
                      .open(QStringLiteral("manualdata.mdb"), Database::Mode::ReadWrite);
    // The three inserts share one transaction, so all the rows are written by a single commit.
    Transaction transaction(db);
    const QString units_ = QString::number(units);
    // Counts from 1 to units. In the inserts i / 50 is integer division: with 2,000 units 'Maker
    // 0' gets models 1 to 49, 'Maker 1' to 'Maker 39' get 50 each, and 'Maker 40' gets only model
    // 2000.
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + "
                                           "1 FROM n WHERE i < %1) ")
                                .arg(units_);
    db.execute(QStringLiteral("INSERT INTO ari (mfg, ODModel, IDModel, SEER, Capacity) ") +
               numbers +
               QStringLiteral("SELECT 'Maker ' || (i / 50), 'AC-' || i, '', 14, 24000 FROM n"));
    db.execute(QStringLiteral("INSERT INTO arihp (mfg, ODModel, IDModel, SEER, Capacity, LO_CAP, "
                              "HI_CAP, LO_COP, HI_COP) ") +
               numbers +
               QStringLiteral("SELECT 'Maker ' || (i / 50), 'HP-' || i, '', 15, 36000, 20, 34, "
                              "2.2, 3.5 FROM n"));
    db.execute(QStringLiteral("INSERT INTO furn (mfg, ODModel, AFUE, \"1stage\", \"2stage\", "
                              "Type) ") +
               numbers +
               QStringLiteral("SELECT 'Maker ' || (i / 50), 'GF-' || i, 95, 60000, 80000, 'NA' "
                              "FROM n"));
    transaction.commit();
    return folder;
}

void BM_ManualEditorLoad(benchmark::State& state) {
    const auto folder = manualDatabase(2000);
    DataFolderDatabases databases(folder->path());
    for (auto _ : state) {
        frmmanual window(databases);
        window.Form_Load();
        window.show();
        benchmark::DoNotOptimize(window.fpdseer(1)->value());
    }
}
BENCHMARK(BM_ManualEditorLoad)->Unit(benchmark::kMillisecond);

void BM_ManualEditorTypeChange(benchmark::State& state) {
    const auto folder = manualDatabase(2000);
    DataFolderDatabases databases(folder->path());
    frmmanual window(databases);
    window.Form_Load();
    window.show();
    ComboBox* types = window.cmbunit(3);
    // "Furnace" and "Heat Pump" in turn.
    int next = 0;
    // ++next % 2 gives 1, then 0, so the index runs 2, 1, 2, 1 and entry 0 is never picked.
    for (auto _ : state)
        types->setListIndex(1 + ++next % 2);
    // Read after the last round, so it counts the makers listed for the type picked last.
    state.counters["makers"] = window.cmbunit(0)->count();
}
BENCHMARK(BM_ManualEditorTypeChange)->Unit(benchmark::kMillisecond);

} // namespace

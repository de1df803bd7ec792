// The efficiency and rebate searches on the whole window, on large encrypted working
// databases with the installer's schema and indexes: data1.mdb with 100,000 arihp heat pumps
// and 20,000 geodata units, gasdata.mdb with 100,000 furnaces, each of 20 makers. Every search
// matches 1,000 rows of one maker and fills its grid and count box.
#include "../tests/mainwindow/BodyFixture.h"
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/SelectionProcedures.h"
#include "support/WidgetBenchmarkMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalith;

namespace {

// Rows 0 to count - 1; a maker is count / 20 rows in a run.
QString numbered(int count) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < %1 - 1) ")
        .arg(count);
}

// One row in five of a maker is rated for the searches (capacity 24, input 60); the others
// are bigger.
void fill(DataFolderDatabases& databases) {
    {
        Database db = databases.open(QStringLiteral("data1.mdb"), Database::Mode::ReadWrite);
        Transaction transaction(db);
        db.execute(QStringLiteral("DELETE FROM arihp"));
        db.execute(QStringLiteral("DELETE FROM geodata"));
        db.execute(numbered(100000) +
                   QStringLiteral(
                       "INSERT INTO arihp (mfg, ODModel, IDModel, CAPACITY, SEER, EER, reference, "
                       "hspf) SELECT printf('Bench Maker %02d', i / 5000), printf('M%06d', i), "
                       "printf('C%06d', i), CASE WHEN i % 5 = 0 THEN '24' ELSE '36' END, '15', "
                       "'12', i, '9' FROM n"));
        db.execute(numbered(20000) +
                   QStringLiteral("INSERT INTO geodata (manu, Model, IDModel, AHRI, CcapGLHP, "
                                  "CeerGLHP, HcapGLHP, COPGLHP) SELECT printf('Bench Maker %02d', "
                                  "i / 1000), printf('G%06d', i), printf('GC%06d', i), i, '27', "
                                  "'17.5', '24', '3.9' FROM n"));
        transaction.commit();
    }
    Database db = databases.open(QStringLiteral("gasdata.mdb"), Database::Mode::ReadWrite);
    Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM furn"));
    db.execute(numbered(100000) +
               QStringLiteral("INSERT INTO furn (mfg, Model, modulate, \"1stage\", \"2stage\", "
                              "afue, input, reference, pe, eae, ef, fan, type) SELECT "
                              "printf('Bench Furnaces %02d', i / 5000), printf('F%06d', i), '0', "
                              "'48', '60', '95', CASE WHEN i % 5 = 0 THEN '60' ELSE '120' END, "
                              "i, '400', '320', '40', NULL, 'c' FROM n"));
    transaction.commit();
}

struct SearchWindow {
    SearchWindow() {
        f.world.dialogs().setFailTest(false);
        DataFolderDatabases databases(f.world.dataFolder());
        fill(databases);
        f.adjustRooms = [](RoomFactories& rooms, RoomCalls&) { rooms.selection = nullptr; };
        loaded = f.load();
        auto& c = f.c();
        c.fpdseer(16)->setValue(16); // SEER 13 to 16
        c.cmbfuel(5)->setText(QStringLiteral("Bench Maker 07"));
        c.cmbfuel(6)->setText(QStringLiteral("Bench Furnaces 07"));
        c.cmbfuel(28)->setText(QStringLiteral("Bench Maker 07"));
        c.cmbfuel(27)->setText(QStringLiteral("Sample Split Heat Pump Rebate"));
        c.cmbfuel(30)->setText(QStringLiteral("Bench Furnaces 07"));
        c.cmbfuel(31)->setText(QStringLiteral("Sample Standard Furnace Rebate"));
    }

    SelectionProcedures& selection() { return f.body().context().selection(); }

    BodyFixture f;
    bool loaded = false;
};

SearchWindow& window() {
    return bench::sharedFixture<SearchWindow>();
}

using Search = void (SelectionProcedures::*)();

// The second efficiency range: HSPF 8 to 10 for heat pumps, COP 3 to 5 for geothermal units,
// with their EER ranges.
void criteria(MainWindowControls& c, double low, double high, double eerLow, double eerHigh) {
    c.fpdseer(17)->setValue(low);
    c.fpdseer(18)->setValue(high);
    c.fpdseer(29)->setValue(eerLow);
    c.fpdseer(33)->setValue(eerHigh);
}

void run(benchmark::State& state, Search search, int grid) {
    SearchWindow& w = window();
    auto& c = w.f.c();
    if (search == &SelectionProcedures::PopSearchGeoClosed)
        criteria(c, 3, 5, 16, 30);
    else
        criteria(c, 8, 10, 11, 13);
    for (auto _ : state)
        (w.selection().*search)();
    state.counters["rows"] = c.vsflexunit(grid)->rows() - 1;
    state.counters["count"] = (grid == 0 ? c.Text2 : c.Text3)->text().toDouble();
    if (!w.loaded || !w.f.world.dialogs().prompts().isEmpty() ||
        c.vsflexunit(grid)->rows() - 1 != 1000)
        state.SkipWithError("the search did not list its 1,000 rows alone");
}

void BM_PopSearchHP(benchmark::State& state) {
    run(state, &SelectionProcedures::PopSearchHP, 0);
}
BENCHMARK(BM_PopSearchHP)->Unit(benchmark::kMillisecond);

void BM_PopSearchGeoClosed(benchmark::State& state) {
    run(state, &SelectionProcedures::PopSearchGeoClosed, 0);
}
BENCHMARK(BM_PopSearchGeoClosed)->Unit(benchmark::kMillisecond);

void BM_PopSearchFurn(benchmark::State& state) {
    run(state, &SelectionProcedures::PopSearchFurn, 1);
}
BENCHMARK(BM_PopSearchFurn)->Unit(benchmark::kMillisecond);

void BM_PopRebateValues(benchmark::State& state) {
    run(state, &SelectionProcedures::PopRebateValues, 0);
}
BENCHMARK(BM_PopRebateValues)->Unit(benchmark::kMillisecond);

void BM_PopIndoorRebateValues(benchmark::State& state) {
    run(state, &SelectionProcedures::PopIndoorRebateValues, 1);
}
BENCHMARK(BM_PopIndoorRebateValues)->Unit(benchmark::kMillisecond);

} // namespace

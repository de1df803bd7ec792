// The outdoor pickers on a large working ARI database: 100,000 air conditioners and 100,000
// heat pumps of 20 makers (1 to 5 coils a model) and 20,000 geothermal units, encrypted, with
// the installer's schema and indexes. Each pick refills its lists and writes the editor, whose
// box events refresh the "System Information" panel as in the window.
// Then the combo clicks on the whole window: the maker and model clicks on those heat pumps,
// and the furnace maker click on 50,000 GAMA furnaces of 20 makers, which presses a blower
// motor button and so runs the command's end (the system stored, the job summary written).
#include "../tests/mainwindow/BodyFixture.h"
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/InstallKey.h"
#include "data/SettingsFile.h"
#include "data/Transaction.h"
#include "data/install/SampleDatabase.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/layout/UnitInformationTab.h"
#include "selection/EquipmentSelection.h"
#include "support/WidgetBenchmarkMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalith;

namespace {

// Row i of `count`: maker i / (count / 20); within a maker, models of 1, 2, 3, 4 and 5 coils
// in turn (15 rows per 5 models).
const char* const ModelOfRow = R"(
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1),
r(i, maker, block, k) AS (SELECT i, i / (%1 / 20), (i % (%1 / 20)) / 15, (i % (%1 / 20)) % 15 FROM n),
u(i, maker, model, coil) AS (SELECT i, maker,
    block * 5 + CASE WHEN k < 1 THEN 0 WHEN k < 3 THEN 1 WHEN k < 6 THEN 2 WHEN k < 10 THEN 3 ELSE 4 END,
    k - CASE WHEN k < 1 THEN 0 WHEN k < 3 THEN 1 WHEN k < 6 THEN 3 WHEN k < 10 THEN 6 ELSE 10 END
    FROM r)
)";

QString units(int count) {
    return QString::fromLatin1(ModelOfRow).arg(count);
}

void fillHeatPumps(Database& db) {
    db.execute(
        units(100000) +
        QStringLiteral(
            "INSERT INTO arihp (mfg, ODModel, IDModel, CAPACITY, SEER, EER, reference, hspf, "
            "HI_CAP, "
            "HI_COP, LO_CAP, LO_COP, HI_CAP2, HI_COP2, LO_CAP2, LO_COP2, \"2C70\") "
            "SELECT printf('Bench Maker %02d', maker), printf('M%05d', model), "
            "printf('C%05d-%d', model, coil), '36', '16', '12.8', i, '9.1', '35', '3.8', '22', "
            "'2.5', '24', '4.1', '15', '2.8', '0' FROM u"));
}

void fill(Database& db) {
    Transaction transaction(db);
    db.execute(
        units(100000) +
        QStringLiteral("INSERT INTO ari (mfg, ODModel, IDModel, CAPACITY, SEER, EER, reference) "
                       "SELECT printf('Bench Maker %02d', maker), printf('M%05d', model), "
                       "printf('C%05d-%d', model, coil), '36', '15', '12.5', i FROM u"));
    fillHeatPumps(db);
    db.execute(
        units(20000) +
        QStringLiteral(
            "INSERT INTO geodata (manu, Model, IDModel, AHRI, CcapGLHP, CeerGLHP, HcapGLHP, "
            "COPGLHP, "
            "HcapGLHP2, COPGLHP2) SELECT printf('Bench Maker %02d', maker), printf('G%05d', "
            "model), "
            "printf('GC%05d-%d', model, coil), i, '36', '17.5', '30', '3.9', '22', '4.4' FROM u"));
    transaction.commit();
}

// A data folder holding the large data1.mdb, and the editor's controls on it.
struct PickerWindow {
    PickerWindow() : databases(folder.path()), settings(folder.path() + "/Mirelan.ini") {
        const DatabaseKey key = InstallKey::create(folder.path());
        const QString path = folder.path() + QStringLiteral("/data1.mdb");
        SampleDatabase::create(path, QStringLiteral("data1"), key, false);
        Database db = Database::open(path, Database::Mode::ReadWrite, key);
        fill(db);

        tab = std::make_unique<UnitInformationTab>(c);
        tab->resize(1000, 700);
        selection = std::make_unique<EquipmentSelection>(context);
        context.procedures.selection = selection.get();
        c.fpdseer.connect(&NumberBox::changed, [this](int) { selection->RefreshSystemSummary(); });
        c.vbthp.connect(&CommandButton::clicked,
                        [this](int index) { selection->vbthpClick(index); });
        c.optsys(0)->setValue(true);
        s.currentSystem = SystemSlot::Existing;
        c.optunit(8)->setValue(true);
    }

    void show(const char* type, const char* maker, const char* model, const char* coil) {
        c.cmbfuel(8)->setText(QString::fromLatin1(type));
        c.cmbfuel(10)->setText(QString::fromLatin1(maker));
        c.cmbfuel(9)->setText(QString::fromLatin1(model));
        c.cmbfuel(11)->setText(QString::fromLatin1(coil));
    }

    QTemporaryDir folder;
    MainWindowControls c;
    MainWindowState s;
    DataFolderDatabases databases;
    SettingsFile settings;
    FormContext context{c, s, databases, settings, nullptr, {}};
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<EquipmentSelection> selection;
};

PickerWindow& window() {
    return bench::sharedFixture<PickerWindow>();
}

const char* const Types[] = {"Air Conditioner", "Air to Air Heat Pump",
                             "Ground Loop Geothermal/Closed Loop"};

void BM_ExistingCase10(benchmark::State& state) {
    PickerWindow& w = window();
    for (auto _ : state) {
        w.show(Types[state.range(0)], "Bench Maker 07", "", "");
        w.selection->ExistingCase10();
    }
    state.counters["models"] = w.c.cmbfuel(9)->count();
    state.SetLabel(Types[state.range(0)]);
}
BENCHMARK(BM_ExistingCase10)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The model click: its coils, then the record of the coil taken.
void BM_ExistingCase9And11(benchmark::State& state) {
    PickerWindow& w = window();
    const char* model = state.range(0) == 2 ? "G00199" : "M00499";
    for (auto _ : state) {
        w.show(Types[state.range(0)], "Bench Maker 13", model, "");
        w.selection->ExistingCase9();
        w.selection->ExistingCase11();
    }
    state.counters["coils"] = w.c.cmbfuel(11)->count();
    state.SetLabel(Types[state.range(0)]);
}
BENCHMARK(BM_ExistingCase9And11)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ExistingCase8(benchmark::State& state) {
    PickerWindow& w = window();
    for (auto _ : state) {
        w.show(Types[state.range(0)], "", "", "");
        w.selection->ExistingCase8();
    }
    state.counters["makers"] = w.c.cmbfuel(10)->count();
    state.counters["models"] = w.c.cmbfuel(9)->count();
    state.SetLabel(Types[state.range(0)]);
}
BENCHMARK(BM_ExistingCase8)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 20 makers of 2,500 furnaces each, variable-speed blowers by their figures.
void fillFurnaces(Database& db) {
    db.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
        "INSERT INTO furn (mfg, Model, modulate, \"1stage\", \"2stage\", afue, input, "
        "reference, pe, eae, ef, fan, type) SELECT printf('Bench Furnaces %02d', i / 2500), "
        "printf('F%05d', i), '0', '60', '80', '95', '80', 60000 + i, '400', '320', '40', NULL, "
        "'v' FROM n"));
}

// The main window loaded on a data folder whose working databases hold the large tables, on
// the program's own equipment selection and reports; the fan types come from the design heat
// gain.
struct ClickWindow {
    ClickWindow() {
        f.world.dialogs().setFailTest(false);
        DataFolderDatabases databases(f.world.dataFolder());
        {
            Database db = databases.open(QStringLiteral("data1.mdb"), Database::Mode::ReadWrite);
            Transaction transaction(db);
            db.execute(QStringLiteral("DELETE FROM arihp"));
            fillHeatPumps(db);
            transaction.commit();
        }
        {
            Database db = databases.open(QStringLiteral("gasdata.mdb"), Database::Mode::ReadWrite);
            Transaction transaction(db);
            db.execute(QStringLiteral("DELETE FROM furn"));
            fillFurnaces(db);
            transaction.commit();
        }
        f.adjustRooms = [](RoomFactories& rooms, RoomCalls&) {
            rooms.selection = nullptr;
            rooms.reports = nullptr;
        };
        loaded = f.load();
        f.c().fpdopt(19)->setValue(30000);
        f.c().optunit(8)->setValue(true);
        f.c().cmbfuel(8)->setText(QStringLiteral("Air to Air Heat Pump"));
        f.c().optunit(11)->setValue(true);
        f.c().cmbfuel(7)->setText(QStringLiteral("Nat. Gas"));
    }

    // The clicks ran without a message.
    bool quiet() { return loaded && f.world.dialogs().prompts().isEmpty(); }

    BodyFixture f;
    bool loaded = false;
};

ClickWindow& clickWindow() {
    return bench::sharedFixture<ClickWindow>();
}

void checkQuiet(benchmark::State& state, ClickWindow& w) {
    if (!w.quiet())
        state.SkipWithError(w.f.world.dialogs().messageTexts().join(QLatin1Char('\n')).toUtf8());
}

void BM_MakerClickOnHeatPumps(benchmark::State& state) {
    ClickWindow& w = clickWindow();
    auto& c = w.f.c();
    SelectionProcedures& selection = w.f.body().context().selection();
    for (auto _ : state) {
        c.cmbfuel(10)->setText(QStringLiteral("Bench Maker 07"));
        selection.cmbfuelClick(10);
    }
    state.counters["models"] = c.cmbfuel(9)->count();
    checkQuiet(state, w);
}
BENCHMARK(BM_MakerClickOnHeatPumps)->Unit(benchmark::kMillisecond);

void BM_ModelClickOnHeatPumps(benchmark::State& state) {
    ClickWindow& w = clickWindow();
    auto& c = w.f.c();
    SelectionProcedures& selection = w.f.body().context().selection();
    c.cmbfuel(10)->setText(QStringLiteral("Bench Maker 13"));
    for (auto _ : state) {
        c.cmbfuel(9)->setText(QStringLiteral("M00499"));
        selection.cmbfuelClick(9);
    }
    state.counters["coils"] = c.cmbfuel(11)->count();
    checkQuiet(state, w);
}
BENCHMARK(BM_ModelClickOnHeatPumps)->Unit(benchmark::kMillisecond);

void BM_FurnaceMakerClickOnGama(benchmark::State& state) {
    ClickWindow& w = clickWindow();
    auto& c = w.f.c();
    SelectionProcedures& selection = w.f.body().context().selection();
    for (auto _ : state) {
        c.cmbfuel(15)->setText(QStringLiteral("Bench Furnaces 07"));
        selection.cmbfuelClick(15);
    }
    state.counters["models"] = c.cmbfuel(14)->count();
    state.counters["high efficiency"] = c.Frame10->isHidden() ? 0 : 1;
    checkQuiet(state, w);
}
BENCHMARK(BM_FurnaceMakerClickOnGama)->Unit(benchmark::kMillisecond);

} // namespace

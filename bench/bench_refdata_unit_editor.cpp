// The equipment editor on a maker with 1,000 outdoor models of two indoor units each, every
// heat pump with a low stage: choosing the maker (the fills, the first unit and its low stage),
// and saving a two-stage heat pump with both questions answered Yes.
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "data/install/Installer.h"
#include "platform/Dialogs.h"
#include "refdata/frmunit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Answers every question Yes and every message OK.
class YesDialogs : public Dialogs {
public:
    MessageAnswer message(const QString&, MessageButtons buttons, MessageIcon,
                          const QString&) override {
        // Yes goes only to boxes with exactly the Yes and No buttons; the saving benchmark relies
        // on this to get through its questions.
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    QString openFileName(const FileRequest&) override { return {}; }
    QString saveFileName(const FileRequest&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
};

// Gives 28 columns for the 14 temperatures 2, 7, up to 67, as pairs: "2c70", "2p70", "7c70",
// "7p70" and so on. ratingValues must keep the same order and count.
QString ratingColumns() {
    QStringList columns;
    for (int t = 2; t <= 67; t += 5)
        columns << QStringLiteral("\"%1c70\"").arg(t) << QStringLiteral("\"%1p70\"").arg(t);
    return columns.join(',');
}

// One pair for each temperature of ratingColumns, rising from 20 and 2 at the first to 36.25 and
// 2.13 at the fourteenth.
QString ratingValues() {
    QStringList values;
    for (int k = 0; k < 14; ++k)
        values << QStringLiteral("'%1'").arg(20 + k * 1.25)
               << QStringLiteral("'%1'").arg(2 + k * 0.01);
    return values.join(',');
}

// Each member is built from the one before it, so dir, folder and databases must stay in this
// order.
struct Folder {
    Folder() : folder(dir.path() + "/data"), databases(folder) {
        Installer::install(folder);
        Database db = databases.open("equipdata.mdb", Database::Mode::ReadWrite);
        Transaction transaction(db);
        // Integer division pairs the rows: i = 0 and 1 give OD-0000 with ID-0000-0 and ID-0000-1,
        // and i = 1999 gives OD-0999 with ID-0999-1.
        const QString fill =
            QStringLiteral("INSERT INTO \"%1\" (mfg, ODModel, IDModel, SEER, fan, "
                           "indoorfanwatts, estcfm, %2) WITH RECURSIVE n(i) AS (SELECT 0 UNION "
                           "ALL SELECT i + 1 FROM n WHERE i < 1999) SELECT 'Bench Air', "
                           "printf('OD-%04d', i / 2), printf('ID-%04d-%d', i / 2, i % 2), 16, "
                           "'v', '300', '120', %3 FROM n");
        // Both tables get identical rows, so every unit in heatpumph finds its low stage in
        // heatpumpl under the same model names.
        for (const char* table : {"heatpumph", "heatpumpl"})
            db.execute(fill.arg(QLatin1String(table), ratingColumns(), ratingValues()));
        transaction.commit();
    }

    QTemporaryDir dir;
    QString folder;
    DataFolderDatabases databases;
};

// Built on the first call and shared by both benchmarks, so the low stage saved by one stays in
// the data for later runs.
Folder& folder() {
    static Folder f;
    return f;
}

void chooseMaker(benchmark::State& state) {
    YesDialogs dialogs;
    // The earlier dialogs are put back at the end, because this object is local and the installed
    // pointer must not outlast it.
    Dialogs* previous = Dialogs::install(&dialogs);
    frmunit window(folder().databases);
    window.controls().cmbunit(3)->setText("Heat Pump");
    window.cmbunitClick(3);
    // Checks the setup before timing: 1,000 distinct outdoor models and a filled rating field.
    // After SkipWithError the loop runs no rounds, but the dialogs are still restored below.
    if (window.controls().cmbunit(1)->count() != 1000 || window.controls().fpdseer(21)->isEmpty())
        state.SkipWithError("the maker's units were not shown");
    for (auto _ : state)
        window.cmbunitClick(0);
    Dialogs::install(previous);
}
BENCHMARK(chooseMaker)->Unit(benchmark::kMillisecond);

void saveTwoStageHeatPump(benchmark::State& state) {
    YesDialogs dialogs;
    Dialogs* previous = Dialogs::install(&dialogs);
    frmunit window(folder().databases);
    window.controls().cmbunit(3)->setText("Heat Pump");
    window.cmbunitClick(3);
    double seer = 16;
    for (auto _ : state) {
        // Each round saves a new value, 16.5, then 17 and so on. Steps of 0.5 are exact in a
        // double, so the comparison after the loop can be exact too.
        window.controls().fpdseer(56)->setValue(seer += 0.5);
        window.vbtoptClick(0);
    }
    // Reads back the first unit, whose low stage was filled with SEER 16; if the saves had not
    // reached heatpumpl, it would differ from the last value set.
    Database db = folder().databases.open("equipdata.mdb", Database::Mode::ReadOnly);
    if (db.firstRow("SELECT SEER FROM heatpumpl WHERE ODModel = 'OD-0000' AND IDModel = "
                    "'ID-0000-0'")
            .value(0)
            .toDouble() != seer)
        state.SkipWithError("the low stage was not saved");
    Dialogs::install(previous);
}
BENCHMARK(saveTwoStageHeatPump)->Unit(benchmark::kMillisecond);

} // namespace

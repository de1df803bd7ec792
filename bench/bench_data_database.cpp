// Opening an encrypted database and reading one row; inserting equipment rows in one transaction.
#include "data/Database.h"
#include "data/Transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Times two uses of an equipment table in an encrypted database file: opening it read-only to
// fetch one row by id, and filling it with rows inside one transaction. Both build the table from
// this column list, which createTable turns into a definition and insertRows into an insert
// statement, so a change of its order or length must be matched in the numbered binds. Each
// benchmark keeps its file in a temporary folder and uses one random key for every connection it
// makes.
const QStringList RatingColumns{
    QStringLiteral("mfg"),    QStringLiteral("ODModel"), QStringLiteral("IDModel"),
    QStringLiteral("OUTMFG"), QStringLiteral("coilmfg"), QStringLiteral("reference"),
    QStringLiteral("seer"),   QStringLiteral("EER"),     QStringLiteral("hspf"),
    QStringLiteral("cap"),    QStringLiteral("hi_cap"),  QStringLiteral("lo_cap"),
    QStringLiteral("hi_cop"), QStringLiteral("lo_cop"),  QStringLiteral("cee"),
    QStringLiteral("misc1")};

QString createTable() {
    // SQLite numbers this key itself when an insert leaves it out, so rows put into a new table
    // get the ids 1, 2, 3 and so on.
    QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY")};
    for (const QString& column : RatingColumns)
        columns.append(QStringLiteral("\"%1\" TEXT COLLATE NOCASE").arg(column));
    return QStringLiteral("CREATE TABLE arihp (%1)").arg(columns.join(QLatin1Char(',')));
}

void insertRows(Database& db, int count) {
    QStringList marks;
    for (qsizetype i = 0; i < RatingColumns.size(); ++i)
        marks.append(QStringLiteral("?"));
    // The separator carries the inner quotes and the pattern the outer two, which gives
    // "mfg","ODModel" and so on, with one question mark per column.
    Statement insert = db.prepare(
        QStringLiteral("INSERT INTO arihp (\"%1\") VALUES (%2)")
            .arg(RatingColumns.join(QStringLiteral("\",\"")), marks.join(QLatin1Char(','))));
    // Without the transaction SQLite would commit every row on its own.
    Transaction transaction(db);
    for (int i = 0; i < count; ++i) {
        insert.bind(1, QStringLiteral("Sample Heat Pump Co."));
        insert.bind(2, QStringLiteral("SHP-%1-OD").arg(i));
        insert.bind(3, QStringLiteral("SHP-%1-ID").arg(i));
        insert.bind(4, QStringLiteral("Sample Heat Pump Co."));
        insert.bind(5, QStringLiteral("Sample Coils"));
        insert.bind(6, QString::number(100000 + i));
        insert.bind(7, QStringLiteral("14.5"));
        insert.bind(8, QStringLiteral("12.2"));
        insert.bind(9, QStringLiteral("8.5"));
        // Runs from 18 to 59 and starts again: i = 41 gives 59, i = 42 gives 18.
        insert.bind(10, QString::number(18 + i % 42));
        insert.bind(11, QStringLiteral("36.4"));
        insert.bind(12, QStringLiteral("22.1"));
        insert.bind(13, QStringLiteral("3.6"));
        insert.bind(14, QStringLiteral("2.4"));
        insert.bind(15, QStringLiteral("Tier 1"));
        insert.bind(16, QString());
        insert.execute();
    }
    transaction.commit();
}

void openEncryptedAndReadOneRow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data1.mdb"));
    const DatabaseKey key = DatabaseKey::random();
    {
        Database db = Database::create(path, key);
        db.execute(createTable());
        insertRows(db, 5000);
    }
    int id = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 5000, so 5000 passes read every id once before one repeats:
        // 1, 2920, 839 and so on.
        Database db = Database::open(path, Database::Mode::ReadOnly, key);
        const Row row = db.firstRow(QStringLiteral("SELECT * FROM arihp WHERE id = ?"),
                                    {1 + (id++ * 7919) % 5000});
        benchmark::DoNotOptimize(row.text(QStringLiteral("ODModel")));
    }
}
BENCHMARK(openEncryptedAndReadOneRow)->Unit(benchmark::kMicrosecond);

void insertEquipmentRowsInOneTransaction(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data1.mdb"));
    const DatabaseKey key = DatabaseKey::random();
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The file of the previous pass has to go, since creating the table arihp a second time
        // would fail.
        QFile::remove(path);
        Database db = Database::create(path, key);
        db.execute(createTable());
        state.ResumeTiming();
        insertRows(db, count);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(insertEquipmentRowsInOneTransaction)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();

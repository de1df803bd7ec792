// The equipment database conversion on encrypted files: a type-0 conversion of a master maker of
// 50,000 full HPMain rows into a working arihp that holds its previous 50,000 rows and 100,000
// of other makers, beside the raw rate of the same 50,000 rows into a table of arihp's layout
// and index (one transaction, one prepared statement), taken just before and after each
// conversion run as its yardstick; the longest gap between two repaints during the conversion; and
// the type-0 list of 1,000 makers against a 200,000-row ari. The conversion is held to a repaint
// gap of at most 100 ms and a rate_vs_raw of at least 0.5 (within twice the raw insert).
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/InstallKey.h"
#include "data/SettingsFile.h"
#include "data/Transaction.h"
#include "data/install/Installer.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "platform/MessageLoopTurn.h"
#include "refdata/MakerConversion.h"
#include "refdata/frmari1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace corvalith;

namespace {

constexpr int MakerRows = 50000;
const QString Maker = QStringLiteral("Bench Air Co.");

QString perBinColumns() {
    QStringList names;
    for (const char* quantity : {"C", "P"})
        for (int degrees = 2; degrees <= 67; degrees += 5)
            names << QStringLiteral("\"%1%2%3\"").arg(degrees).arg(quantity).arg(70);
    return names.join(',');
}

QString ratingValues(int count, const QString& base) {
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("round(%1 + (i % %2) * 0.37, 2)").arg(base).arg(17 + i);
    return values.join(',');
}

// The arihp columns the conversion writes, and their declared layout.
const QStringList& writtenColumns() {
    static const QStringList columns = [] {
        QStringList names{"mfg",       "ODModel", "IDModel", "CAPACITY", "SEER",   "EER",
                          "reference", "hspf",    "HI_CAP",  "HI_COP",   "LO_CAP", "LO_COP",
                          "HI_CAP2",   "HI_COP2", "LO_CAP2", "LO_COP2",  "coilmfg"};
        for (const char* quantity : {"C", "P"})
            for (int degrees = 2; degrees <= 67; degrees += 5)
                names << QString::number(degrees) + quantity + "70";
        return names;
    }();
    return columns;
}

// One data folder for the whole run.
struct ConversionData {
    ConversionData() : folder(dir.filePath("data")) {
        Installer::install(folder);
        DataFolderDatabases databases(folder);
        databases.open("aridata.mdb", Database::Mode::ReadWrite)
            .execute(QStringLiteral(
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                         "%1) INSERT INTO \"HPMain\" (\"MFR1\", \"CONDMODEL\", \"COILMODEL\", "
                         "\"CAPACITY\", \"SEER\", \"EER\", \"refno\", \"HI_hspf\", \"HI_CAP\", "
                         "\"HI_COEF\", \"LO_CAP\", \"LO_COEF\", \"HI_CAP2\", \"HI_COEF2\", "
                         "\"LO_CAP2\", \"LO_COEF2\", %2) SELECT ?, 'BHP' || i, 'BCOIL' || (i % "
                         "300), %3, 'R' || i, %4 FROM n")
                         .arg(MakerRows)
                         .arg(perBinColumns(), ratingValues(3, "12"), ratingValues(37, "1.5")),
                     {Maker});
        // Its previous rows, by a conversion, and 100,000 rows of a hundred other makers.
        MakerConversion(databases, {})
            .convert(ConversionType::AirConditionersAndHeatPumps, {Maker}, {});
        QStringList columns;
        QStringList values;
        for (const QString& column : writtenColumns()) {
            columns << "\"" + column + "\"";
            values << (column == "mfg" || column == "coilmfg"
                           ? QStringLiteral("'Other ' || (i % 100)")
                       : column == "ODModel" ? QStringLiteral("'OM' || i")
                                             : QStringLiteral("'12.34'"));
        }
        databases.open("data1.mdb", Database::Mode::ReadWrite)
            .execute(QStringLiteral("INSERT INTO \"arihp\" (%1) WITH RECURSIVE n(i) AS (SELECT 1 "
                                    "UNION ALL SELECT i + 1 FROM n WHERE i < 100000) SELECT %2 "
                                    "FROM n")
                         .arg(columns.join(','), values.join(',')));
        // The texts the conversion writes and arihp's layout, for the raw rate.
        Database working = databases.open("data1.mdb", Database::Mode::ReadOnly);
        QStringList declared;
        for (const Row& column : working.rows("PRAGMA table_info(\"arihp\")"))
            declared << QStringLiteral("\"%1\" TEXT COLLATE NOCASE").arg(column.text("name"));
        rawTable = QStringLiteral("CREATE TABLE \"arihp\" (%1)").arg(declared.join(','));
        rawInsert = QStringLiteral("INSERT INTO \"arihp\" (%1) VALUES (%2)")
                        .arg(columns.join(','), QStringList(columns.size(), "?").join(','));
        Statement read = working.prepare(
            QStringLiteral("SELECT %1 FROM \"arihp\" WHERE \"mfg\" = ?").arg(columns.join(',')));
        read.bindAll({Maker});
        while (read.next()) {
            const Row row = read.row();
            QVariantList texts;
            for (int i = 0; i < row.fieldCount(); ++i)
                texts << row.value(i);
            rows.push_back(texts);
        }
    }

    QTemporaryDir dir;
    QString folder;
    std::vector<QVariantList> rows;
    QString rawTable;
    QString rawInsert;
};

ConversionData& data() {
    static ConversionData shared;
    return shared;
}

// The yardstick: the same 50,000 rows into an empty table of arihp's layout and index, in a
// file encrypted with the same key. Returns its seconds.
double rawInsert(ConversionData& d) {
    const QString path = d.dir.filePath("raw.mdb");
    QFile::remove(path);
    Database raw = Database::create(path, InstallKey::read(d.folder));
    raw.execute(d.rawTable);
    raw.execute("CREATE INDEX \"arihp_mfg_ODModel\" ON \"arihp\" (\"mfg\", \"ODModel\")");
    const auto start = std::chrono::steady_clock::now();
    Transaction transaction(raw);
    Statement insert = raw.prepare(d.rawInsert);
    for (const QVariantList& row : d.rows) {
        for (int i = 0; i < row.size(); ++i)
            insert.bind(i + 1, row[i]);
        insert.execute();
    }
    transaction.commit();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RawInsert(benchmark::State& state) {
    ConversionData& d = data();
    for (auto _ : state)
        state.SetIterationTime(rawInsert(d));
    state.SetItemsProcessed(state.iterations() * qint64(d.rows.size()));
}
BENCHMARK(BM_RawInsert)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Paints while the conversion gives the loop its turns.
class RepaintProbe : public QWidget {
public:
    void paintEvent(QPaintEvent*) override {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
    }
    void start() {
        clock.start();
        last = 0;
    }
    void end() { longestGap = std::max(longestGap, clock.nsecsElapsed() - last); }

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
};

// "Convert Databases" of type 0 for the maker: its 50,000 rows removed and copied anew.
void BM_ConvertType0(benchmark::State& state) {
    ConversionData& d = data();
    DataFolderDatabases databases(d.folder);
    RepaintProbe probe;
    probe.resize(200, 100);
    probe.show();
    QCoreApplication::processEvents();
    double total = 0;
    // This machine's speed drifts: each run's yardstick is the mean of the raw inserts just
    // before and just after it.
    double rawTotal = 0;
    double rawBefore = rawInsert(d);
    for (auto _ : state) {
        MessageLoopTurn turn;
        const auto start = std::chrono::steady_clock::now();
        probe.start();
        MakerConversion(databases, [&] {
            probe.update();
            turn();
        }).convert(ConversionType::AirConditionersAndHeatPumps, {Maker}, {});
        probe.end();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        const double rawAfter = rawInsert(d);
        rawTotal += (rawBefore + rawAfter) / 2;
        rawBefore = rawAfter;
    }
    state.SetItemsProcessed(state.iterations() * MakerRows);
    state.counters["rate_vs_raw"] = rawTotal / total;
    state.counters["raw_ms"] = rawTotal * 1e3 / double(state.iterations());
    state.counters["longest_repaint_gap_ms"] = double(probe.longestGap) / 1e6;
    const Row count = databases.open("data1.mdb", Database::Mode::ReadOnly)
                          .firstRow("SELECT count(*) FROM \"arihp\" WHERE \"mfg\" = ?", {Maker});
    state.counters["maker_rows"] = count.number("count(*)");
}
BENCHMARK(BM_ConvertType0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's type-0 list of 1,000 makers, half of them converted, against 200,000 ari rows.
void BM_ListType0(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    Installer::install(folder);
    DataFolderDatabases databases(folder);
    databases.open("aridata.mdb", Database::Mode::ReadWrite)
        .execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                 "INSERT INTO \"ACMain\" (\"MFR1\", \"MODEL\") SELECT 'Maker ' || i, 'M' FROM n");
    // 200 rows a maker: the converted ones with their own coils, the others coil matches only.
    databases.open("data1.mdb", Database::Mode::ReadWrite)
        .execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                 "199999) INSERT INTO \"ari\" (\"mfg\", \"ODModel\", \"coilmfg\") SELECT 'Maker ' "
                 "|| (i / 200 + 1), 'OD' || i, CASE WHEN (i / 200) % 2 = 0 THEN NULL ELSE 'Coil' "
                 "END FROM n");
    MainWindowControls c;
    MainWindowState s;
    SettingsFile settings(dir.filePath("Mirelan.ini"));
    FormContext context{c, s, databases, settings, nullptr, {}};
    frmari1 window(context);
    window.show();
    for (auto _ : state)
        window.optdataClick(0);
    int marked = 0;
    const Grid& list = *window.controls().listdata(0);
    for (int row = 1; row < list.rows(); ++row)
        marked += ConversionControls::isConverted(list, row) ? 1 : 0;
    state.counters["makers"] = list.rows() - 1;
    state.counters["marked"] = marked;
}
BENCHMARK(BM_ListType0)->Unit(benchmark::kMillisecond);

} // namespace

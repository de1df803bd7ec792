// The schema upgrade on old data folders built here: what each last-run version adds (columns,
// types, order, starting values), a second start, the early end of UpgradeDatabaseSchema on
// "field already exists", a missing file, and a fresh installation that needs nothing.
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/InstallKey.h"
#include "data/install/Installer.h"
#include "shell/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

// Used where a test has to write to a database. The checks open their files read-only.
const auto RW = Database::Mode::ReadWrite;

// The tables of a release before 3.04: none of the columns the upgrade adds.
struct OldTable {
    // Database name inside the data folder. Several entries may name the same file.
    const char* file;
    // One complete statement. A table's CREATE has to stand before the INSERT that fills it,
    // because the entries run in array order.
    const char* sql;
};
// The inserted rows matter as much as the tables: starting values can only be checked on rows that
// existed before the upgrade, here two jobs, one settings row and one default location.
// aridata.mdb gets no DBversion table, so the upgrade has to make it. A column added here also
// belongs in the base list of the same table in expectedTables().
const OldTable OldSchema[] = {
    {"data1.mdb",
     "CREATE TABLE ari (mfg TEXT COLLATE NOCASE, model TEXT COLLATE NOCASE, seer REAL)"},
    {"data1.mdb",
     "CREATE TABLE arihp (mfg TEXT COLLATE NOCASE, model TEXT COLLATE NOCASE, seer REAL)"},
    {"data1.mdb", "INSERT INTO ari VALUES ('Sample Air Co.', 'AC-24', 13)"},
    {"equipdata.mdb", "CREATE TABLE aircond (mfg TEXT COLLATE NOCASE)"},
    {"equipdata.mdb", "CREATE TABLE heatpumph (mfg TEXT COLLATE NOCASE)"},
    {"custdata.mdb",
     "CREATE TABLE location (jobnumber TEXT COLLATE NOCASE, custname TEXT COLLATE NOCASE)"},
    {"custdata.mdb", "INSERT INTO location VALUES ('J-1', 'First'), ('J-2', 'Second')"},
    {"custdata.mdb", "CREATE TABLE sys0 (jobnumber TEXT COLLATE NOCASE, sys1 TEXT COLLATE NOCASE)"},
    {"custdata.mdb", "CREATE TABLE sys1 (jobnumber TEXT COLLATE NOCASE, sys1 TEXT COLLATE NOCASE)"},
    {"custdata.mdb", "CREATE TABLE sys2 (jobnumber TEXT COLLATE NOCASE, sys1 TEXT COLLATE NOCASE)"},
    {"custdata.mdb", "CREATE TABLE sys3 (jobnumber TEXT COLLATE NOCASE, sys1 TEXT COLLATE NOCASE)"},
    {"custdata.mdb", "INSERT INTO sys0 VALUES ('J-1', 'x')"},
    {"utility.mdb",
     "CREATE TABLE utilitydata (utility TEXT COLLATE NOCASE, summercost TEXT COLLATE NOCASE)"},
    {"default.mdb", "CREATE TABLE settings (cfactor REAL)"},
    {"default.mdb", "INSERT INTO settings VALUES (1.1)"},
    {"default.mdb", "CREATE TABLE location (city TEXT COLLATE NOCASE, state TEXT COLLATE NOCASE)"},
    {"default.mdb", "INSERT INTO location VALUES ('Sample City', 'SC')"},
    {"aridata.mdb", "CREATE TABLE ARIMain (mfg TEXT COLLATE NOCASE)"},
};

// Both ends are included: range("sys", 78, 80, "TEXT(255)") gives sys78, sys79 and sys80, each
// followed by a space and the type, the form columnsOf() returns. If first is above last the list
// is empty.
QStringList range(const QString& prefix, int first, int last, const QString& type) {
    QStringList columns;
    for (int n = first; n <= last; ++n) {
        columns << prefix + QString::number(n) + QLatin1Char(' ') + type;
    }
    return columns;
}

// The inner loop runs 2, 7, 12 and so on up to 67, which is 14 names for each kind and 28 in all.
// All C70 columns come before the first P70 one, from "2C70 TEXT(50)" to "67P70 TEXT(50)", and
// that order counts because the lists are compared in order.
QStringList ratingColumns() {
    QStringList columns;
    for (const char* kind : {"C70", "P70"}) {
        for (int t = 2; t <= 67; t += 5) {
            columns << QString::number(t) + QLatin1String(kind) + QStringLiteral(" TEXT(50)");
        }
    }
    return columns;
}

// What a table holds after the upgrade of the old schema, by groups of columns in the order
// they are added; the group names say when each runs.
struct Expected {
    QString file;
    QString table;
    // The columns OldSchema creates, in its order. It is empty for a table that the upgrade itself
    // creates.
    QStringList base;
    // A list of pairs and not a map, because the order of the entries here is the order the
    // columns must have in the table. The letters in a test row only choose which groups count.
    QList<QPair<QString, QStringList>> groups; // group ("A", "B", "P", "U") -> columns
};

// DBversion has an empty base and a single "U" group, so it is expected after every row of the
// version test, since each row includes U.
QList<Expected> expectedTables() {
    const QStringList sysBase{"jobnumber TEXT", "sys1 TEXT"};
    // sys78 to sys80 stand before sys68 to sys77 on purpose: the test expects the wide columns to
    // be added first, and sorting them by number would make the comparison fail.
    const QList<QPair<QString, QStringList>> sysGroups{
        {"B", {"sys66 TEXT(50)", "sys67 TEXT(50)"}},
        {"P", range("sys", 78, 80, "TEXT(255)") + range("sys", 68, 77, "TEXT(50)")}};
    QList<Expected> tables{
        {"data1.mdb",
         "ari",
         {"mfg TEXT", "model TEXT", "seer REAL"},
         {{"A", {"OUTMFG TEXT(200)", "misc1 TEXT(200)"}},
          {"B", {"EER TEXT(50)", "reference TEXT(50)", "cee TEXT(50)", "coilmfg TEXT(50)"}}}},
        {"data1.mdb",
         "arihp",
         {"mfg TEXT", "model TEXT", "seer REAL"},
         {{"A", {"OUTMFG TEXT(200)", "misc2 TEXT(200)"}},
          {"B",
           {"EER TEXT(50)", "hspf TEXT(50)", "reference TEXT(50)", "cee TEXT(50)",
            "coilmfg TEXT(50)"}},
          {"P", {"HI_CAP2 TEXT(50)", "HI_COP2 TEXT(50)", "LO_CAP2 TEXT(50)", "LO_COP2 TEXT(50)"}},
          {"U", ratingColumns()}}},
        {"equipdata.mdb", "aircond", {"mfg TEXT"}, {{"B", {"EER TEXT(50)"}}}},
        {"equipdata.mdb", "heatpumph", {"mfg TEXT"}, {{"B", {"EER TEXT(50)"}}}},
        {"custdata.mdb",
         "location",
         {"jobnumber TEXT", "custname TEXT"},
         {{"A", {"loss TEXT(100)", "gain TEXT(100)"}},
          {"P",
           {"hpkw TEXT(50)", "tempunit TEXT(50)", "gasunit TEXT(50)", "liquidunit TEXT(50)",
            "cfactor DOUBLE"}},
          {"U", {"cgfactor DOUBLE", "startAC INTEGER", "stophtg INTEGER"}}}},
        {"utility.mdb",
         "utilitydata",
         {"utility TEXT", "summercost TEXT"},
         {{"P", {"hpcost TEXT(50)"}}}},
        {"default.mdb", "settings", {"cfactor REAL"}, {{"U", {"cgfactor DOUBLE"}}}},
        {"default.mdb",
         "location",
         {"city TEXT", "state TEXT"},
         {{"P", {"hpkw TEXT(50)", "tempunit TEXT(50)", "gasunit TEXT(50)", "liquidunit TEXT(50)"}},
          {"U", {"startAC INTEGER", "stophtg INTEGER"}}}},
        {"aridata.mdb", "DBversion", {}, {{"U", {"DBversion REAL", "DbDate TEXT"}}}},
    };
    for (const char* sys : {"sys0", "sys1", "sys2", "sys3"}) {
        tables.append({"custdata.mdb", sys, sysBase, sysGroups});
    }
    return tables;
}

QStringList columnsOf(Database& database, const QString& table) {
    QStringList columns;
    for (const Row& row : database.rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
        columns << row.text(QStringLiteral("name")) + QLatin1Char(' ') +
                       row.text(QStringLiteral("type"));
    }
    return columns;
}

// Every table's columns of every database of the folder, as text.
QString schemaOf(DataFolderDatabases& databases) {
    // Tables are sorted by name, so the order they were created in does not show, while columns
    // keep their real order. Row contents are not part of the text, so a test that cares about
    // values must read them itself.
    QString dump;
    for (const char* file : {"aridata.mdb", "custdata.mdb", "data1.mdb", "default.mdb",
                             "equipdata.mdb", "utility.mdb"}) {
        Database database = databases.open(QString::fromLatin1(file), Database::Mode::ReadOnly);
        for (const Row& table : database.rows(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            const QString name = table.text(QStringLiteral("name"));
            dump += QString::fromLatin1(file) + QLatin1Char('.') + name + QStringLiteral(": ") +
                    columnsOf(database, name).join(QStringLiteral(", ")) + QLatin1Char('\n');
        }
    }
    return dump;
}

} // namespace

// Every test works on its own folder: init() picks the path, then layOldFolder() or the installer
// fills it, then SchemaUpgrade runs with a last-run version and the files are opened again to see
// what it left.
class TestSchemaUpgrade : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row, so the six version
    // rows do not see one another's columns.
    void init();

    void versionGivesColumnsTypesAndOrder_data();
    void versionGivesColumnsTypesAndOrder();
    void startingValuesAndTheVersionRow();
    void secondStartAddsNothing();
    void existingStartACEndsTheUpgradeEarly();
    void missingEquipdataStopsAtB2();
    void freshInstallationNeedsNothing();

private:
    void layOldFolder();

    // Owns the folder on disk. Replacing or destroying it removes the databases of the test
    // before.
    std::unique_ptr<QTemporaryDir> m_root;
    // A path under m_root that init() does not create. freshInstallationNeedsNothing() depends on
    // that, as it hands the installer a folder that is not there yet.
    QString m_folder;
};

void TestSchemaUpgrade::init() {
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_folder = m_root->filePath(QStringLiteral("data"));
}

// The order is fixed: the folder, the install key in it, the empty databases, then the statements,
// which open the databases by name.
void TestSchemaUpgrade::layOldFolder() {
    QVERIFY(QDir().mkpath(m_folder));
    InstallKey::create(m_folder);
    DataFolderDatabases databases(m_folder);
    for (const char* file : {"data1.mdb", "equipdata.mdb", "custdata.mdb", "utility.mdb",
                             "default.mdb", "aridata.mdb"}) {
        const QString name = QString::fromLatin1(file);
        Database::create(databases.path(name), databases.keyFor(name));
    }
    // The database is opened afresh for each statement and leaves scope at the end of the pass, so
    // no connection from here is still open when the upgrade starts.
    for (const OldTable& step : OldSchema) {
        Database database = databases.open(QString::fromLatin1(step.file), RW);
        database.execute(QString::fromLatin1(step.sql));
    }
}

// The rows sit on the limits: A runs below 3.04 and B below 4, while P and U run for every version
// here. 3.04 and 4 themselves are tested because both comparisons are strict: 3.04 drops A but
// keeps B, and 4 drops B too.
void TestSchemaUpgrade::versionGivesColumnsTypesAndOrder_data() {
    QTest::addColumn<double>("lastRun");
    QTest::addColumn<QString>("groups");
    QTest::newRow("0: first start") << 0.0 << "ABPU";
    QTest::newRow("2") << 2.0 << "ABPU";
    QTest::newRow("3.04: not below 3.04") << 3.04 << "BPU";
    QTest::newRow("3.5") << 3.5 << "BPU";
    QTest::newRow("4") << 4.0 << "PU";
    QTest::newRow("17.20") << 17.2 << "PU";
}

void TestSchemaUpgrade::versionGivesColumnsTypesAndOrder() {
    QFETCH(double, lastRun);
    QFETCH(QString, groups);
    layOldFolder();
    DataFolderDatabases databases(m_folder);
    SchemaUpgrade(databases).run(lastRun);

    // For version 4 the groups are "PU", so arihp is expected to hold mfg, model and seer, then
    // the four HI and LO columns, then the 28 ratings, with no OUTMFG or EER. With "ABPU" the same
    // table comes to 3 + 2 + 5 + 4 + 28 = 42 columns.
    for (const Expected& table : expectedTables()) {
        QStringList expected = table.base;
        for (const auto& group : table.groups) {
            if (groups.contains(group.first)) {
                expected += group.second;
            }
        }
        Database database = databases.open(table.file, Database::Mode::ReadOnly);
        QCOMPARE(columnsOf(database, table.table), expected);
    }
}

// Version 2 lies below both limits, so all four groups run on tables that already hold rows.
void TestSchemaUpgrade::startingValuesAndTheVersionRow() {
    layOldFolder();
    DataFolderDatabases databases(m_folder);
    SchemaUpgrade(databases).run(2);

    Database defaults = databases.open(QStringLiteral("default.mdb"), Database::Mode::ReadOnly);
    const Row settings = defaults.firstRow(QStringLiteral("SELECT * FROM settings"));
    QCOMPARE(settings.value(QStringLiteral("cgfactor")).toDouble(), 1.0);
    QCOMPARE(settings.value(QStringLiteral("cfactor")).toDouble(), 1.1); // untouched
    const Row place = defaults.firstRow(QStringLiteral("SELECT * FROM location"));
    QCOMPARE(place.value(QStringLiteral("startAC")).toLongLong(), 70);
    QCOMPARE(place.value(QStringLiteral("stophtg")).toLongLong(), 65);
    // hpkw is added without a starting value, so the old row holds null there, unlike startAC and
    // stophtg.
    QVERIFY(place.isNull(QStringLiteral("hpkw")));
    QCOMPARE(place.text(QStringLiteral("city")), QStringLiteral("Sample City"));

    Database jobs = databases.open(QStringLiteral("custdata.mdb"), Database::Mode::ReadOnly);
    const std::vector<Row> rows =
        jobs.rows(QStringLiteral("SELECT * FROM location ORDER BY jobnumber"));
    QCOMPARE(rows.size(), size_t(2));
    // Both jobs are checked, so filling only the first row would fail. cfactor and loss stay null:
    // the 1.1 in the settings table is not copied into the jobs.
    for (const Row& row : rows) {
        QCOMPARE(row.value(QStringLiteral("cgfactor")).toDouble(), 1.0);
        QCOMPARE(row.value(QStringLiteral("startAC")).toLongLong(), 70);
        QCOMPARE(row.value(QStringLiteral("stophtg")).toLongLong(), 65);
        QVERIFY(row.isNull(QStringLiteral("cfactor")));
        QVERIFY(row.isNull(QStringLiteral("loss")));
    }
    QCOMPARE(rows[1].text(QStringLiteral("custname")), QStringLiteral("Second"));

    Database master = databases.open(QStringLiteral("aridata.mdb"), Database::Mode::ReadOnly);
    const std::vector<Row> version = master.rows(QStringLiteral("SELECT * FROM DBversion"));
    QCOMPARE(version.size(), size_t(1));
    QCOMPARE(version[0].value(QStringLiteral("DBversion")).toDouble(), 4.01);
    QCOMPARE(version[0].text(QStringLiteral("DbDate")), QStringLiteral("2007-04-01"));
}

void TestSchemaUpgrade::secondStartAddsNothing() {
    layOldFolder();
    DataFolderDatabases databases(m_folder);
    SchemaUpgrade(databases).run(0);
    const QString first = schemaOf(databases);
    {
        // The block closes this connection before the next upgrade. 0.9 and 68 differ from the
        // starting values 1.0 and 70, so an upgrade that filled the columns again would be
        // noticed.
        Database jobs = databases.open(QStringLiteral("custdata.mdb"), RW);
        jobs.execute(QStringLiteral("UPDATE location SET cgfactor = 0.9, startAC = 68"));
    }
    // The next start after a close has written 17.20; and a start with the version lost.
    SchemaUpgrade(databases).run(17.2);
    // Version 0 makes every group due again although all its columns are there, so this run must
    // cope with existing columns without an error.
    SchemaUpgrade(databases).run(0);
    QCOMPARE(schemaOf(databases), first);
    // Three runs have passed by now, and the version row must still be single.
    Database master = databases.open(QStringLiteral("aridata.mdb"), Database::Mode::ReadOnly);
    QCOMPARE(master.firstRow(QStringLiteral("SELECT count(*) AS n FROM DBversion")).number("n"),
             1.0);
    Database jobs = databases.open(QStringLiteral("custdata.mdb"), Database::Mode::ReadOnly);
    // Any job will do, since the UPDATE above gave both the same values.
    const Row job = jobs.firstRow(QStringLiteral("SELECT * FROM location"));
    QCOMPARE(job.value(QStringLiteral("cgfactor")).toDouble(), 0.9);
    QCOMPARE(job.value(QStringLiteral("startAC")).toLongLong(), 68);
}

// startAC is put in place beforehand, so the U steps stop in the middle: cgfactor is already added
// and filled, stophtg and the rating columns are not reached.
void TestSchemaUpgrade::existingStartACEndsTheUpgradeEarly() {
    layOldFolder();
    DataFolderDatabases databases(m_folder);
    {
        Database jobs = databases.open(QStringLiteral("custdata.mdb"), RW);
        jobs.execute(QStringLiteral("ALTER TABLE location ADD COLUMN startAC INTEGER"));
        jobs.execute(QStringLiteral("UPDATE location SET startAC = 72"));
    }
    SchemaUpgrade(databases).run(17.2); // the 3380 of U5 is the load's to skip, not a failure

    // Opens the file on each call, because it is asked both before and after the second upgrade.
    auto jobColumns = [&] {
        Database jobs = databases.open(QStringLiteral("custdata.mdb"), Database::Mode::ReadOnly);
        return columnsOf(jobs, QStringLiteral("location"));
    };
    // The first rating column stands for the whole group.
    auto hasRatings = [&] {
        Database data1 = databases.open(QStringLiteral("data1.mdb"), Database::Mode::ReadOnly);
        return columnsOf(data1, QStringLiteral("arihp")).contains(QStringLiteral("2C70 TEXT(50)"));
    };
    QVERIFY(jobColumns().contains(QStringLiteral("cgfactor DOUBLE")));
    QVERIFY(!jobColumns().contains(QStringLiteral("stophtg INTEGER"))); // U6 skipped
    QVERIFY(!hasRatings());                                             // U7 skipped
    {
        Database jobs = databases.open(QStringLiteral("custdata.mdb"), Database::Mode::ReadOnly);
        const Row job = jobs.firstRow(QStringLiteral("SELECT * FROM location"));
        QCOMPARE(job.value(QStringLiteral("cgfactor")).toDouble(), 1.0);
        QCOMPARE(job.value(QStringLiteral("startAC")).toLongLong(), 72); // never set to 70
    }

    SchemaUpgrade(databases).run(17.2); // the next start finishes U6 and U7
    // stophtg comes last because it is the only job column still to be added in the second run.
    QVERIFY(jobColumns().endsWith(QStringLiteral("stophtg INTEGER")));
    QVERIFY(hasRatings());
    Database jobs = databases.open(QStringLiteral("custdata.mdb"), Database::Mode::ReadOnly);
    QCOMPARE(jobs.firstRow(QStringLiteral("SELECT stophtg FROM location")).number("stophtg"), 65.0);
}

// The steps run in order across several files, and those finished before the failure stay: A and
// B1 are in place, while B2 and everything after it is absent.
void TestSchemaUpgrade::missingEquipdataStopsAtB2() {
    layOldFolder();
    QVERIFY(QFile::remove(m_folder + QStringLiteral("/equipdata.mdb")));
    DataFolderDatabases databases(m_folder);
    try {
        SchemaUpgrade(databases).run(2);
        // Reached only if nothing was thrown. QFAIL leaves the function, so the checks below do
        // not run then.
        QFAIL("the upgrade went on without equipdata.mdb");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::DatabaseNotFound);
    }
    // The failed open must not leave a new empty file behind, which SQLite would create by
    // default.
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/equipdata.mdb")));
    Database data1 = databases.open(QStringLiteral("data1.mdb"), Database::Mode::ReadOnly);
    // mid(3) skips mfg, model and seer, which the old table already had.
    QCOMPARE(columnsOf(data1, QStringLiteral("ari")).mid(3),
             (QStringList{"OUTMFG TEXT(200)", "misc1 TEXT(200)", "EER TEXT(50)",
                          "reference TEXT(50)", "cee TEXT(50)", "coilmfg TEXT(50)"}));
    QCOMPARE(columnsOf(data1, QStringLiteral("arihp")).size(), 3 + 2 + 5); // A2 and B1, no probe
    Database jobs = databases.open(QStringLiteral("custdata.mdb"), Database::Mode::ReadOnly);
    // loss and gain come from group A. No P or U column follows, since the error ended the run.
    QCOMPARE(columnsOf(jobs, QStringLiteral("location")),
             (QStringList{"jobnumber TEXT", "custname TEXT", "loss TEXT(100)", "gain TEXT(100)"}));
    QCOMPARE(columnsOf(jobs, QStringLiteral("sys0")).size(), 2); // B3 not reached
}

// Version 0 is the hardest case for a new folder, as all groups are due. Only the schema is
// compared, so changes to rows would not show here.
void TestSchemaUpgrade::freshInstallationNeedsNothing() {
    Installer::install(m_folder);
    DataFolderDatabases databases(m_folder);
    const QString before = schemaOf(databases);
    SchemaUpgrade(databases).run(0);
    QCOMPARE(schemaOf(databases), before);
}

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"

// The job database: what a save writes where, updates, letter case, empty texts, atomic saves,
// deleting and the finder's searches.
#include "core/Error.h"
#include "data/Database.h"
#include "jobs/JobStore.h"
#include "jobs/JobStoreTesting.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;
using namespace corvalith::testing;

namespace {
// Its order sets the order of dump()'s lines, and the position of sys0 to sys3 matches the system
// index 0 to 3 of a job. The loops of the tests run over this list, so a table missing here would
// go unchecked.
const QStringList SixTables{"location", "sys0", "sys1", "sys2", "sys3", "roi"};
} // namespace

// Each test works on a fresh database in its own temporary folder. The tests write through
// JobStore and mostly check through db(), a second connection with plain SQL, so an error that the
// store makes alike in writing and in reading still shows.
class TestJobStore : public QObject {
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;

    // Usable only between init() and cleanup(), because m_dir is null outside them.
    QString folder() const { return m_dir->path(); }
    // Opens a new connection on each call. It is writable because tests also use it to delete
    // rows, set nulls and create triggers behind the store's back.
    Database db() {
        return Database::open(folder() + QStringLiteral("/custdata.mdb"),
                              Database::Mode::ReadWrite);
    }
    // SQL cannot bind a table name, so the name is put into the text and only the job number is
    // bound. The match ignores letter case: a row saved as "AB12" is also found as "ab12".
    Row rowOf(const QString& table, const QString& jobNumber) {
        Database d = db();
        return d.firstRow(QStringLiteral("SELECT * FROM \"%1\" WHERE jobnumber = ?").arg(table),
                          {jobNumber});
    }
    // Every row of the six tables, as text, to compare a database before and after.
    QStringList dump() {
        Database d = db();
        QStringList lines;
        for (const QString& table : SixTables) {
            // Sorting by rowid fixes the order of the rows, so two dumps of the same content
            // compare equal.
            for (const Row& row :
                 d.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table))) {
                QStringList cells{table};
                // Marks null apart from an empty text. A sys1 row of J1, null and an empty text
                // becomes "sys1|J1|<null>|".
                for (int i = 0; i < row.fieldCount(); ++i)
                    cells.append(row.value(i).isNull() ? QStringLiteral("<null>") : row.text(i));
                lines.append(cells.join(QLatin1Char('|')));
            }
        }
        return lines;
    }
    // Gives the number of the Error that the save threw, or 0 when it went through. An exception
    // of another type is not caught and fails the test.
    int saveError(JobStore& store, const Job& job) {
        try {
            store.save(job);
        } catch (const Error& error) {
            return error.number();
        }
        return 0;
    }
    // Each entry is job number, customer name and consultant; the rest of the job comes from
    // taggedJob. The jobs are saved in the order given, so callers can pass them unsorted and see
    // the store's own sorting.
    void saveJobs(const QList<std::array<const char*, 3>>& jobs) {
        JobStore store(folder());
        for (const auto& [number, name, consultant] : jobs) {
            Job job = taggedJob(QString::fromUtf8(number));
            job.location.custname = QString::fromUtf8(name);
            job.location.consultant = QString::fromUtf8(consultant);
            store.save(job);
        }
    }

private slots:
    // Qt Test runs this before every test function and again before every data row, so no row sees
    // the jobs of an earlier one.
    void init() {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        layJobDatabase(folder());
    }
    // Runs after a failed test too. Deleting the QTemporaryDir also removes the folder and the
    // database in it.
    void cleanup() {
        delete m_dir;
        m_dir = nullptr;
    }

    // With the tag "t" a text column holds the tag plus its own name, such as "tcustname" in
    // custname, so a value written to a wrong column is noticed.
    void newJobWritesOneRowPerTableWithEveryMappedColumn() {
        JobStore store(folder());
        QCOMPARE(store.save(taggedJob("J1", "t")), JobStore::SaveOutcome::Added);
        Database d = db();
        for (const QString& table : SixTables)
            QCOMPARE(rowCount(d, table, "J1"), 1);

        const Row location = rowOf("location", "J1");
        // Fixing the count makes a new column of location fail here until this test covers it.
        QCOMPARE(location.fieldCount(), 36);
        for (const QString& name : location.fieldNames()) {
            // These ten columns do not hold tag plus name and are checked one by one below. The
            // other 26 of the 36 go through the comparison in this loop.
            if (QStringList{"jobnumber", "outclg", "outhtg", "cfactor", "cgfactor", "startAC",
                            "stophtg", "tempunit", "gasunit", "liquidunit"}
                    .contains(name))
                continue;
            QCOMPARE(location.text(name), "t" + name);
        }
        QCOMPARE(location.text("jobnumber"), QString("J1"));
        QCOMPARE(location.value("outclg").toDouble(), 95.5);
        QCOMPARE(location.value("outhtg").toDouble(), -4.0);
        QCOMPARE(location.value("cfactor").toDouble(), 1.25);
        QCOMPARE(location.value("cgfactor").toDouble(), 0.75);
        QCOMPARE(location.value("startAC").toInt(), 68);
        QCOMPARE(location.value("stophtg").toInt(), 63);
        // The unit columns keep their codes as text, so they are compared with strings and not
        // with numbers as above.
        QCOMPARE(location.value("tempunit"), QVariant(QString("1")));
        QCOMPARE(location.value("gasunit"), QVariant(QString("2")));
        QCOMPARE(location.value("liquidunit"), QVariant(QString("1")));

        // Column "sysK" holds field K of its system's record, but "sys1" holds field 64.
        const QRegularExpression sysColumn("^sys(\\d+)$");
        for (int system = 0; system < 4; ++system) {
            const Row row = rowOf(QString("sys%1").arg(system), "J1");
            // 71 mapped columns, sys67, sys80 and jobnumber make 74, so no column of the row is
            // left out.
            QCOMPARE(row.fieldCount(), 74);
            int columns = 0;
            for (const QString& name : row.fieldNames()) {
                const auto match = sysColumn.match(name);
                // The pattern skips jobnumber. The columns sys80 and sys67 do not follow the
                // mapping and have their own checks after the loop.
                if (!match.hasMatch() || name == "sys80" || name == "sys67")
                    continue;
                // In table sys2, column sys9 must hold "ts2f9", while column sys1 must hold
                // "ts2f64".
                const int field = name == "sys1" ? 64 : match.captured(1).toInt();
                QCOMPARE(row.text(name), QString("ts%1f%2").arg(system).arg(field));
                ++columns;
            }
            // Without this count the loop would also pass if the pattern matched no column at all.
            QCOMPARE(columns, 71);
            QVERIFY(row.isNull("sys80"));
            // Only the Existing row of a new job carries field 67.
            if (system == 0)
                QCOMPARE(row.value("sys67"), QVariant(QString("ts0f67")));
            else
                QVERIFY(row.isNull("sys67"));
        }

        const Row roi = rowOf("roi", "J1");
        // The column name and the value both count n from 1, so 2roi3 must hold "tc2i3".
        for (int n = 1; n <= 3; ++n) {
            for (int item = 0; item < 6; ++item)
                QCOMPARE(roi.text(QString("%1roi%2").arg(n).arg(item)),
                         QString("tc%1i%2").arg(n).arg(item));
        }
        // The flags differ on purpose: one flag written to all three columns would fail here.
        QCOMPARE(roi.text("compare1"), QString("1"));
        QCOMPARE(roi.text("compare2"), QString("0"));
        QCOMPARE(roi.text("compare3"), QString("1"));
        QCOMPARE(roi.text("inc"), QString("tinc"));
        QCOMPARE(roi.text("int"), QString("tint"));
        // Costs of the ROI cost table (0-3 operating, 4-7 installation), tag size 1 added.
        const std::pair<const char*, int> costs[] = {
            {"1roi9", 5001}, {"1roi10", 1001}, {"2roi9", 6001},  {"2roi10", 2001},
            {"3roi9", 7001}, {"3roi10", 3001}, {"3roi11", 8001}, {"3roi12", 4001}};
        // Cost k of the table is 1000 * (k + 1) plus 1. For 2, roi9 takes installation cost 5
        // (6001) and roi10 takes operating cost 1 (2001). The fourth pair, costs 7 and 3, sits in
        // 3roi11 and 3roi12.
        for (const auto& [column, value] : costs)
            QCOMPARE(roi.value(column), QVariant(qlonglong(value)));
    }

    // Only the job number is set, so every other text of the job is still at its default when it
    // is saved.
    void emptyValuesAreStoredAsEmptyTextNeverNull() {
        Job job;
        job.location.jobnumber = "E1";
        JobStore(folder()).save(job);
        Database d = db();
        for (const QString& table : SixTables) {
            // The columns are read from the database itself, so a text column added later is
            // checked without a change here.
            for (const Row& column : d.rows(QString("PRAGMA table_info(\"%1\")").arg(table))) {
                const QString name = column.text("name");
                // Columns of other types are skipped, and so are those that a save leaves null:
                // sys80 in each system table, and sys67 outside sys0.
                if (!column.text("type").startsWith("TEXT") || name == "sys80" ||
                    name == "jobnumber" || (name == "sys67" && table != "sys0"))
                    continue;
                const Row row = rowOf(table, "E1");
                // Null needs its own check, because QString treats a null and an empty string as
                // equal and the text comparison below would not tell them apart.
                QVERIFY2(!row.isNull(name), qPrintable(table + "." + name));
                // The unit columns of location hold a code even in an otherwise empty job, "0" by
                // default, where the other texts are empty.
                const bool unitCode = name.endsWith("unit") && table == "location";
                QCOMPARE(row.text(name), unitCode ? QString("0") : QString());
            }
        }
    }

    // Two jobs with different tags are stored, so an update that reached too many rows would show
    // in J2.
    void updateRewritesTheJobInPlace() {
        JobStore store(folder());
        store.save(taggedJob("J1", "a"));
        store.save(taggedJob("J2", "b"));
        QCOMPARE(store.save(taggedJob("J1", "new")), JobStore::SaveOutcome::Updated);
        Database d = db();
        // An update that inserted instead of rewriting would give a count of 2.
        for (const QString& table : SixTables)
            QCOMPARE(rowCount(d, table, "J1"), 1);
        QCOMPARE(rowOf("location", "J1").text("custname"), QString("newcustname"));
        QCOMPARE(rowOf("sys2", "J1").text("sys1"), QString("news2f64"));
        QCOMPARE(rowOf("roi", "J1").text("3roi5"), QString("newc3i5"));
        // Field 67 is written only when the Existing row is added.
        QCOMPARE(rowOf("sys0", "J1").text("sys67"), QString("as0f67"));
        // The other job is untouched.
        QCOMPARE(rowOf("roi", "J2").text("3roi5"), QString("bc3i5"));
        QCOMPARE(rowOf("sys3", "J2").text("sys9"), QString("bs3f9"));
    }

    // The second save finds the first job although the case differs, and must not add a second set
    // of rows.
    void jobNumbersDifferingInCaseAreOneJob() {
        JobStore store(folder());
        store.save(taggedJob("AB12", "a"));
        QVERIFY(store.exists("ab12"));
        QCOMPARE(store.save(taggedJob("ab12", "b")), JobStore::SaveOutcome::Updated);
        Database d = db();
        for (const QString& table : SixTables)
            QCOMPARE(rowCount(d, table, "AB12"), 1);
        // The job number keeps the spelling of the first save, while the other values come from
        // the second.
        QCOMPARE(rowOf("location", "ab12").text("jobnumber"), QString("AB12"));
        QCOMPARE(rowOf("location", "AB12").text("custname"), QString("bcustname"));
        QCOMPARE(store.list().size(), size_t(1));
    }

    // The location row stays, so the job still counts as existing and the outcome is Updated,
    // although the sys2 and roi rows have to be inserted again.
    void missingRowOfAnExistingJobIsAdded() {
        JobStore store(folder());
        store.save(taggedJob("J1", "a"));
        {
            // The inner block closes this connection before the store writes.
            Database d = db();
            d.deleteRows("sys2", "jobnumber = ?", {"J1"});
            d.deleteRows("roi", "jobnumber = ?", {"J1"});
        }
        // The two missing rows and the surviving sys3 row must all carry the new tag "b", so one
        // save both inserts and updates.
        QCOMPARE(store.save(taggedJob("J1", "b")), JobStore::SaveOutcome::Updated);
        QCOMPARE(rowOf("sys2", "J1").text("sys9"), QString("bs2f9"));
        QCOMPARE(rowOf("sys3", "J1").text("sys9"), QString("bs3f9"));
        QCOMPARE(rowOf("roi", "J1").text("1roi0"), QString("bc1i0"));
    }

    void blankJobNumberIsRefused_data() {
        QTest::addColumn<QString>("jobNumber");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QString("   ");
    }
    void blankJobNumberIsRefused() {
        // The other fields are filled by taggedJob, so the job number alone is the reason for the
        // refusal.
        QFETCH(QString, jobNumber);
        JobStore store(folder());
        QCOMPARE(saveError(store, taggedJob(jobNumber)), ErrorNumber::BlankJobNumber);
        // An empty dump covers all six tables, not just location.
        QVERIFY(dump().isEmpty());
    }

    // A write that fails part way leaves the old job or the new one, never a mix.
    void failedSaveLeavesTheDatabaseAsItWas_data() {
        // Tells whether J1 is stored beforehand. It has to suit the trigger: one on UPDATE never
        // fires for a new job, which is only inserted.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("trigger");
        // RAISE(ABORT) undoes only the statement that failed. Rows that the save wrote earlier
        // would stay unless the store rolls its whole transaction back.
        QTest::newRow("new job, sys2 refuses") << false
                                               << "CREATE TRIGGER fail BEFORE INSERT ON sys2 BEGIN "
                                                  "SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("new job, roi refuses")
            << false
            << "CREATE TRIGGER fail BEFORE INSERT ON roi BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("update, sys3 refuses") << true
                                              << "CREATE TRIGGER fail BEFORE UPDATE ON sys3 BEGIN "
                                                 "SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("update, roi refuses")
            << true
            << "CREATE TRIGGER fail BEFORE UPDATE ON roi BEGIN SELECT RAISE(ABORT, 'refused'); END";
    }
    void failedSaveLeavesTheDatabaseAsItWas() {
        QFETCH(bool, existing);
        QFETCH(QString, trigger);
        JobStore store(folder());
        // Saved before the trigger exists, which could otherwise refuse this job too. It also
        // gives the dump some rows to compare when J1 is new.
        store.save(taggedJob("OTHER", "o"));
        if (existing)
            store.save(taggedJob("J1", "old"));
        {
            Database d = db();
            d.execute(trigger);
        }
        const QStringList before = dump();
        // Any error will do; what counts is the dump after it.
        QVERIFY(saveError(store, taggedJob("J1", "new")) != 0);
        QCOMPARE(dump(), before);
    }

    void loadGivesBackWhatWasSaved() {
        JobStore store(folder());
        Job job = taggedJob("J1", "t");
        store.save(job);
        // Loading by another spelling also works, and the location comparison below expects the
        // stored "J1" back.
        const auto loaded = store.load("j1");
        QVERIFY(loaded);
        // Fields without a column come back empty, and so does 67, which is never read.
        for (int column = 0; column < 4; ++column) {
            // The expected job is cleared, not the loaded one. Field 1 is in the list because
            // column sys1 holds field 64 and leaves field 1 no place.
            for (int field : {0, 1, 2, 5, 6, 40, 41, 65, 67})
                job.systems[column][field].clear();
        }
        QCOMPARE(loaded->location, job.location);
        QCOMPARE(loaded->systems, job.systems);
        QCOMPARE(loaded->roi, job.roi);
        // An unknown job gives an empty result and no exception.
        QVERIFY(!store.load("J2"));
    }

    // The null is set with SQL after the save, and the load must turn it into 1.0, not 0.
    void loadTakesAMissingHeatGainFactorAsOne() {
        JobStore store(folder());
        store.save(taggedJob("J1"));
        db().execute("UPDATE location SET cgfactor = NULL");
        QCOMPARE(store.load("J1")->location.cgfactor, 1.0);
    }

    // The result counts jobs, not rows: A1 has six rows and B2 seven with the extra one, yet
    // remove() returns 2. NONE matches nothing and is not an error.
    void removeTakesEveryRowOfTheChosenJobs() {
        JobStore store(folder());
        for (const char* number : {"A1", "B2", "C3"})
            store.save(taggedJob(number));
        // A second row under another spelling goes too.
        db().execute("INSERT INTO sys1 (jobnumber) VALUES ('b2')");
        QCOMPARE(store.remove({"a1", "B2", "NONE"}), 2);
        Database d = db();
        for (const QString& table : SixTables) {
            QCOMPARE(rowCount(d, table, "A1"), 0);
            QCOMPARE(rowCount(d, table, "B2"), 0);
            QCOMPARE(rowCount(d, table, "C3"), 1);
        }
        QCOMPARE(store.remove({"NONE"}), 0);
    }

    void search_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("jobs");
        // The column travels as an int and is cast back in search().
        const int number = int(JobSearchColumn::JobNumber);
        const int name = int(JobSearchColumn::CustomerName);
        const int consultant = int(JobSearchColumn::Consultant);
        // The order is that of text, not of numbers, so "1239" comes before "129". Case does not
        // count, so "b7" comes last.
        QTest::newRow("? lists every job by Job#")
            << number << "?"
            << QStringList{"120", "1239", "129", "50%off", "50abc", "A_1", "AB1", "b7"};
        QTest::newRow("Job# prefix") << number << "12" << QStringList{"120", "1239", "129"};
        QTest::newRow("Job# prefix ignores case") << number << "a" << QStringList{"A_1", "AB1"};
        // Smith and smith rank as equal and stand in Job# order, 129 before AB1; Smythe follows.
        QTest::newRow("name prefix, by name") << name << "sm" << QStringList{"129", "AB1", "120"};
        // The matches are Jo, Jody and John, in that order.
        QTest::newRow("consultant prefix, by consultant")
            << consultant << "Jo" << QStringList{"50abc", "1239", "A_1"};
        QTest::newRow("* is a wildcard") << number << "1*9" << QStringList{"1239", "129"};
        // "1239" is left out because two characters stand between its 1 and its 9.
        QTest::newRow("? is one character") << number << "1?9" << QStringList{"129"};
        // As an SQL wildcard the % would also let "50abc" in.
        QTest::newRow("% is literal") << number << "50%" << QStringList{"50%off"};
        // As an SQL wildcard the _ would also match "AB1".
        QTest::newRow("_ is literal") << number << "A_" << QStringList{"A_1"};
        QTest::newRow("no match") << name << "zz" << QStringList{};
        // By name this runs from Adams to Smythe. The two Bakers stand in Job# order, "50%off"
        // before "50abc".
        QTest::newRow("empty text lists every job by name")
            << name << ""
            << QStringList{"1239", "50%off", "50abc", "A_1", "b7", "129", "AB1", "120"};
    }
    void search() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, jobs);
        saveJobs({{"b7", "Jones", "Ann"},
                  {"129", "Smith", "Zoe"},
                  {"A_1", "Brown", "John"},
                  {"1239", "Adams", "Jody"},
                  {"120", "Smythe", "Bob"},
                  {"AB1", "smith", "Al"},
                  {"50%off", "Baker", ""},
                  {"50abc", "Baker", "Jo"}});
        QStringList found;
        // The numbers are collected in the order returned, so the comparison checks the sorting as
        // well as the matches.
        for (const JobListEntry& entry : JobStore(folder()).search(JobSearchColumn(column), text))
            found.append(entry.jobNumber);
        QCOMPARE(found, jobs);
    }

    void listGivesEveryJobByJobNumber() {
        JobStore store(folder());
        // A database without jobs gives an empty list, not an error.
        QVERIFY(store.list().empty());
        saveJobs({{"b2", "Brown", "Ann"}, {"A1", "", ""}, {"B1", "Cole", "Al"}});
        // Whole entries are compared, so A1 must come back with empty texts for its name and
        // consultant.
        const std::vector<JobListEntry> expected{
            {"A1", "", ""}, {"B1", "Cole", "Al"}, {"b2", "Brown", "Ann"}};
        QCOMPARE(store.list(), expected);
    }

    void missingDatabaseIsAnError() {
        // Building the store on a missing folder must not throw, as this line stands outside both
        // checks. The error comes with the first read or save.
        JobStore store(folder() + "/nowhere");
        QVERIFY_THROWS_EXCEPTION(Error, store.list());
        QCOMPARE(saveError(store, taggedJob("J1")), 3024);
    }
};

// The store needs no window, so the tests run on a QCoreApplication. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestJobStore)
#include "tst_jobstore.moc"

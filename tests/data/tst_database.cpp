/*
 * Exercises the data layer from opening a file to statements, rows, transactions and the error
 * numbers that callers see. Before each test and data row, init writes a small `location` table
 * with two jobs, J-100 and j-200, and the tests open their own connections to it. Where the stored
 * result matters, the writing handle is closed by the end of a block and the file is read through
 * a new one. Failures go through errorNumberOf, which turns a thrown Error into its number, so a
 * test can compare it with the expected one.
 */
#include "DataTestFiles.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"
#include "data/JetLike.h"
#include "data/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

// Runs `action` and returns the number of the Error it throws (0 when none), keeping its text.
template <typename Action> int errorNumberOf(Action action, QString* description = nullptr) {
    // An exception that is not an Error is not caught and fails the test.
    try {
        action();
    } catch (const Error& error) {
        // The text is written only when an Error was thrown; otherwise the caller's string keeps
        // what it held.
        if (description)
            *description = error.description();
        return error.number();
    }
    return 0;
}

// The directory lasts for the whole run while the database in it is made again for each test, so
// other files left by one test are still there in the next.
class TestDatabase : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

    // Each call opens another connection; nothing is shared between the handles of a test but the
    // file.
    Database openJobs() { return Database::open(m_path, Database::Mode::ReadWrite); }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("custdata.mdb"));
        // The file of the previous test is still in the directory. On the first run there is none,
        // and the failed removal does not matter.
        QFile::remove(m_path);
        // The text columns compare without regard to case, the key included. The two keys differ
        // in case, and `loss` keeps numbers as text, once with letters after the number; the
        // look-up and num() tests rest on these values.
        test::makeDatabase(
            m_path, std::nullopt,
            {QStringLiteral("CREATE TABLE location (jobnumber TEXT COLLATE NOCASE PRIMARY KEY, "
                            "custname TEXT COLLATE NOCASE, consultant TEXT COLLATE NOCASE, "
                            "loss TEXT COLLATE NOCASE, cfactor DOUBLE, startAC INTEGER)"),
             QStringLiteral("INSERT INTO location VALUES ('J-100', 'Smith', 'Ann', '35000', "
                            "1.00, 70)"),
             QStringLiteral("INSERT INTO location VALUES ('j-200', 'Jones', 'Bob', '12.5abc', "
                            "0.9, 68)")});
    }

    void missingFileIsNotCreated_data() {
        QTest::addColumn<int>("mode");
        // The mode travels through the table as an int and is cast back in the test.
        QTest::newRow("read-only") << int(Database::Mode::ReadOnly);
        QTest::newRow("read-write") << int(Database::Mode::ReadWrite);
    }
    void missingFileIsNotCreated() {
        QFETCH(int, mode);
        const QString missing = m_dir.filePath(QStringLiteral("wbin.mdb"));
        QString description;
        QCOMPARE(
            errorNumberOf([&] { Database::open(missing, Database::Mode(mode)); }, &description),
            ErrorNumber::DatabaseNotFound);
        QVERIFY(description.contains(QDir::toNativeSeparators(missing)));
        // SQLite's plain open creates a file that is missing. A mistyped path would then turn into
        // an empty database, so the refusal must leave nothing behind in read-write mode too.
        QVERIFY(!QFileInfo::exists(missing));
    }

    void notADatabaseIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        // 20 bytes repeated 200 times make 4000, well beyond SQLite's 100-byte header, so the file
        // is refused for its content and not for being short.
        QTest::newRow("text") << QByteArray("[Summary]\nkey=value\n").repeated(200);
        // The explicit length 16 counts the closing zero byte. Only the digit differs from the
        // real signature, which has a 3, and the filling brings the file to 4096 bytes.
        QTest::newRow("damaged header")
            << QByteArray("SQLite format 2\0", 16) + QByteArray(4080, '\x01');
    }
    void notADatabaseIsRefused() {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("utility.mdb"));
        QFile file(path);
        // This file outlives a data row, since init removes only custdata.mdb; truncating keeps
        // the end of an earlier content out of it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing writes out what QFile still buffers, so the open below sees the whole content.
        file.close();
        QString description;
        QCOMPARE(
            errorNumberOf([&] { Database::open(path, Database::Mode::ReadOnly); }, &description),
            ErrorNumber::NotADatabase);
        QVERIFY(description.contains(QStringLiteral("utility.mdb")));
    }

    void readOnlyRefusesWrites() {
        Database db = Database::open(m_path, Database::Mode::ReadOnly);
        // A refused write has the same number as a file that cannot be opened. The connection
        // stays usable, and the query after it still finds both rows.
        QCOMPARE(errorNumberOf([&] { db.execute(QStringLiteral("DELETE FROM location")); }),
                 ErrorNumber::CannotOpen);
        QCOMPARE(db.rows(QStringLiteral("SELECT * FROM location")).size(), size_t(2));
    }

    void boundTextIsStoredLiterally_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << QStringLiteral("O'Brien");
        QTest::newRow("double quote") << QStringLiteral("the \"big\" house");
        // Pasted into the SQL, this text would end the literal and start a second statement. The
        // check that the table still exists is for this row.
        QTest::newRow("statement") << QStringLiteral("x'); DROP TABLE location; --");
        // Characters with a meaning in patterns and parameters, which must be stored and compared
        // as themselves.
        QTest::newRow("wildcards") << QStringLiteral("100% * _ ?");
        QTest::newRow("non-ascii") << QStringLiteral("Müller – Ærø");
    }
    void boundTextIsStoredLiterally() {
        QFETCH(QString, text);
        {
            // The block closes the writer, so the text read below comes from the file and not from
            // the connection that wrote it.
            Database db = openJobs();
            db.addRow(QStringLiteral("location"),
                      {{QStringLiteral("jobnumber"), QStringLiteral("J-300")},
                       {QStringLiteral("custname"), text}});
            // The text has gone in through an insert; here it goes in through an update as well.
            // The criteria have a parameter of their own beside the new values.
            db.editRows(QStringLiteral("location"), {{QStringLiteral("consultant"), text}},
                        QStringLiteral("jobnumber = ?"), {QStringLiteral("J-300")});
        }
        Database db = Database::open(m_path, Database::Mode::ReadOnly);
        QVERIFY(db.tableExists(QStringLiteral("location")));
        // The text is bound twice in the criteria too, so the row is found only if both columns
        // hold exactly what was written.
        const Row row = db.firstRow(
            QStringLiteral("SELECT * FROM location WHERE custname = ? AND consultant = ?"),
            {text, text});
        QCOMPARE(row.text(QStringLiteral("custname")), text);
        QCOMPARE(row.text(QStringLiteral("jobnumber")), QStringLiteral("J-300"));
        QCOMPARE(db.rows(QStringLiteral("SELECT * FROM location")).size(), size_t(3));
    }

    void lookUpsIgnoreLetterCase() {
        Database db = openJobs();
        // Field names, table names, values in NOCASE columns and find-first criteria.
        const Row row = db.firstRow(QStringLiteral("SELECT * FROM LOCATION WHERE JobNumber = ?"),
                                    {QStringLiteral("j-100")});
        QCOMPARE(row.text(QStringLiteral("CUSTNAME")), QStringLiteral("Smith"));
        QCOMPARE(row.text(QStringLiteral("StartAc")), QStringLiteral("70"));
        const std::optional<Row> found = db.findFirst(
            QStringLiteral("location"), QStringLiteral("custname"), QStringLiteral("JONES"));
        QVERIFY(found);
        QCOMPARE(found->text(QStringLiteral("jobnumber")), QStringLiteral("j-200"));
        // The criterion is the whole value, not its beginning: "Jone" does not find Jones.
        QVERIFY(!db.findFirst(QStringLiteral("location"), QStringLiteral("custname"),
                              QStringLiteral("Jone")));
        // A number can be looked for as well as a text; 68 is the value in the row of j-200.
        QVERIFY(db.findFirst(QStringLiteral("location"), QStringLiteral("startac"), 68));
        QVERIFY(db.tableExists(QStringLiteral("LOCATION")));
        QVERIFY(!db.tableExists(QStringLiteral("locations")));
        QVERIFY(db.fieldExists(QStringLiteral("Location"), QStringLiteral("CFACTOR")));
        QVERIFY(!db.fieldExists(QStringLiteral("location"), QStringLiteral("hpkw")));
        // A table that does not exist gives false and no error, so callers can ask about a field
        // without asking about the table first.
        QVERIFY(!db.fieldExists(QStringLiteral("nosuchtable"), QStringLiteral("cfactor")));
        // The exact spelling stays available for probes that compare it.
        QVERIFY(db.fieldNames(QStringLiteral("location")).contains(QStringLiteral("startAC")));
        // A duplicate that differs only in case is a duplicate key.
        QCOMPARE(errorNumberOf([&] {
                     // The primary key is NOCASE, so J-200 collides with the stored j-200.
                     db.addRow(QStringLiteral("location"),
                               {{QStringLiteral("jobnumber"), QStringLiteral("J-200")}});
                 }),
                 ErrorNumber::DuplicateValue);
    }

    void numFunction_data() {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("expected");
        // The number at the start counts and the rest is ignored; text with no number at its start
        // gives 0, as the row "no number" shows.
        QTest::newRow("leading number") << QVariant(QStringLiteral("12.5abc")) << QVariant(12.5);
        QTest::newRow("empty") << QVariant(QString(QLatin1String(""))) << QVariant(0.0);
        QTest::newRow("leading blank") << QVariant(QStringLiteral(" 7")) << QVariant(7.0);
        QTest::newRow("exponent") << QVariant(QStringLiteral("1E-05")) << QVariant(0.00001);
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << QVariant(0.0);
        QTest::newRow("integer") << QVariant(qlonglong(42)) << QVariant(qlonglong(42));
        // Null stays null and does not become 0, so a query can still tell a missing value from a
        // zero.
        QTest::newRow("null") << QVariant() << QVariant();
    }
    void numFunction() {
        QFETCH(QVariant, argument);
        QFETCH(QVariant, expected);
        Database db = openJobs();
        const QVariant result = db.firstRow(QStringLiteral("SELECT num(?)"), {argument}).value(0);
        QCOMPARE(result.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(result.toDouble(), expected.toDouble());
    }

    // A text too large for a number fails the statement as an error of the data layer; no
    // exception crosses the engine.
    void numFunctionOverflowFailsTheQuery() {
        Database db = openJobs();
        try {
            // 1E999 is beyond the largest double, about 1.8E308.
            db.firstRow(QStringLiteral("SELECT num(?)"), {QStringLiteral("1E999")});
            // Reached only when no error was thrown. QFAIL leaves the test by returning, so the
            // handler below does not see it.
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.number(), ErrorNumber::General);
        }
        // The failure belongs to that one statement; the connection still answers the next.
        QCOMPARE(db.firstRow(QStringLiteral("SELECT num('3')")).value(0).toDouble(), 3.0);
    }

    void numericCriteriaOnTextColumns() {
        Database db = openJobs();
        // As text '35000' < '4' would hold; as numbers only 12.5 is below 40.
        const std::vector<Row> rows = db.rows(
            QStringLiteral("SELECT jobnumber FROM location WHERE num(loss) < ? ORDER BY 1"), {40});
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows.front().text(0), QStringLiteral("j-200"));
    }

    void jetLikePatterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("star") << QStringLiteral("smith*") << QStringLiteral("smith%")
                              << QStringList{QStringLiteral("Smith"), QStringLiteral("Smithers")};
        QTest::newRow("question") << QStringLiteral("Sm?th") << QStringLiteral("Sm_th")
                                  << QStringList{QStringLiteral("Smith"), QStringLiteral("Smyth")};
        // The percent sign in the text is escaped and only the star becomes a wildcard. Unescaped,
        // the pattern would also find "1000 Air", which is in the table for this reason.
        QTest::newRow("literal percent") << QStringLiteral("100%*") << QStringLiteral("100\\%%")
                                         << QStringList{QStringLiteral("100% Air")};
        // AxB is the name that would match too if the underscore were left as LIKE's sign for a
        // single character.
        QTest::newRow("literal underscore") << QStringLiteral("A_B") << QStringLiteral("A\\_B")
                                            << QStringList{QStringLiteral("A_B")};
        // The backslash is the escape sign of the translated pattern, so a literal one has to be
        // doubled.
        QTest::newRow("literal backslash") << QStringLiteral("C\\D") << QStringLiteral("C\\\\D")
                                           << QStringList{QStringLiteral("C\\D")};
        // A star in brackets stands for itself, while the outer two are wildcards. None of the
        // names has a star in it, so nothing may match.
        QTest::newRow("bracketed star")
            << QStringLiteral("*[*]*") << QStringLiteral("%*%") << QStringList{};
    }
    void jetLikePatterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, translated);
        QFETCH(QStringList, matches);
        // The translation is compared by itself first, so a wrong pattern shows up as such and not
        // only as a wrong list of names.
        QCOMPARE(sql::jetLikePattern(pattern), translated);
        Database db = openJobs();
        // Possible on every data row because init has made the file anew; in a kept file the table
        // would exist already.
        db.execute(QStringLiteral("CREATE TABLE names (name TEXT COLLATE NOCASE)"));
        for (const QString& name :
             {QStringLiteral("Smith"), QStringLiteral("Smyth"), QStringLiteral("Smithers"),
              QStringLiteral("100% Air"), QStringLiteral("1000 Air"), QStringLiteral("A_B"),
              QStringLiteral("AxB"), QStringLiteral("C\\D")})
            db.addRow(QStringLiteral("names"), {{QStringLiteral("name"), name}});
        // The query orders by rowid, so the names come in the order of insertion and the expected
        // lists must be written in that order.
        QStringList found;
        // SQLite's LIKE has no escape character unless the statement names one. Without likeEscape
        // after the parameter, the backslashes in the pattern would be matched as text.
        for (const Row& row :
             db.rows(QStringLiteral("SELECT name FROM names WHERE name LIKE ? ") +
                         QLatin1String(sql::likeEscape) + QStringLiteral(" ORDER BY rowid"),
                     {sql::jetLikePattern(pattern)}))
            found.append(row.text(0));
        QCOMPARE(found, matches);
    }

    void errorNumbers_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("number");
        // `named` is what the message must contain: the field or table at fault where the row
        // gives one, otherwise the file.
        QTest::addColumn<QString>("named");
        QTest::newRow("duplicate key")
            << QStringLiteral("INSERT INTO location (jobnumber) VALUES ('J-100')")
            << ErrorNumber::DuplicateValue << QStringLiteral("custdata.mdb");
        // An unknown column has the same number as a missing parameter; the name in the text is
        // what tells them apart.
        QTest::newRow("unknown column") << QStringLiteral("SELECT hpkw FROM location")
                                        << ErrorNumber::TooFewParameters << QStringLiteral("hpkw");
        QTest::newRow("unknown column in insert")
            << QStringLiteral("INSERT INTO location (hpkw) VALUES (1)")
            << ErrorNumber::TooFewParameters << QStringLiteral("hpkw");
        // SQLite takes an unbound parameter as null and would quietly find no rows, so the missing
        // value has to be reported as an error.
        QTest::newRow("too few parameters")
            << QStringLiteral("SELECT * FROM location WHERE jobnumber = ?")
            << ErrorNumber::TooFewParameters << QStringLiteral("custdata.mdb");
        QTest::newRow("no such table") << QStringLiteral("SELECT * FROM sys0")
                                       << ErrorNumber::NoSuchTable << QStringLiteral("sys0");
        QTest::newRow("field exists") << QStringLiteral("ALTER TABLE location ADD COLUMN loss TEXT")
                                      << ErrorNumber::FieldExists << QStringLiteral("loss");
        QTest::newRow("syntax") << QStringLiteral("SELEC 1") << ErrorNumber::General
                                << QStringLiteral("custdata.mdb");
    }
    void errorNumbers() {
        QFETCH(QString, sql);
        QFETCH(int, number);
        QFETCH(QString, named);
        Database db = openJobs();
        QString description;
        // The queries go through execute() as well, so the rows that select must fail in the same
        // way as the ones that change something.
        QCOMPARE(errorNumberOf([&] { db.execute(sql); }, &description), number);
        QVERIFY2(description.contains(named), qPrintable(description));
    }

    void noCurrentRecord() {
        Database db = openJobs();
        // firstRow treats an empty result as an error; callers that expect none need another call,
        // such as findFirst, which gives an empty optional.
        QCOMPARE(errorNumberOf([&] {
                     db.firstRow(QStringLiteral("SELECT * FROM location WHERE jobnumber = ?"),
                                 {QStringLiteral("none")});
                 }),
                 ErrorNumber::NoCurrentRecord);
        Statement statement = db.prepare(QStringLiteral("SELECT * FROM location"));
        // A prepared statement stands before its first row until next() is called, so there is
        // nothing to read yet.
        QCOMPARE(errorNumberOf([&] { statement.row(); }), ErrorNumber::NoCurrentRecord);
        QVERIFY(statement.next());
        // With a current row, an unknown field is a different failure from having no row at all.
        QCOMPARE(errorNumberOf([&] { statement.value(QStringLiteral("hpkw")); }),
                 ErrorNumber::ItemNotFound);
        QVERIFY(statement.next());
        // The table has two rows, so the third step reports the end. Reading after it fails as it
        // did before the first step, even for a field that exists.
        QVERIFY(!statement.next());
        QCOMPARE(errorNumberOf([&] { statement.text(QStringLiteral("jobnumber")); }),
                 ErrorNumber::NoCurrentRecord);
    }

    void addColumn() {
        Database db = openJobs();
        db.addColumn(QStringLiteral("location"), QStringLiteral("hpkw"),
                     QStringLiteral("TEXT (50)"));
        db.addColumn(QStringLiteral("location"), QStringLiteral("cgfactor"),
                     QStringLiteral("DOUBLE"));
        QVERIFY(db.fieldExists(QStringLiteral("location"), QStringLiteral("hpkw")));
        // New text columns compare without regard to case too.
        db.editRows(QStringLiteral("location"), {{QStringLiteral("hpkw"), QStringLiteral("Yes")}});
        QCOMPARE(db.rows(QStringLiteral("SELECT * FROM location WHERE hpkw = 'YES'")).size(),
                 size_t(2));
        QString description;
        QCOMPARE(errorNumberOf(
                     [&] {
                         // Differs from the existing field only in case. The message has to repeat
                         // the name as the caller spelled it.
                         db.addColumn(QStringLiteral("location"), QStringLiteral("HPKW"),
                                      QStringLiteral("TEXT (50)"));
                     },
                     &description),
                 ErrorNumber::FieldExists);
        QVERIFY(description.contains(QStringLiteral("HPKW")));
        QCOMPARE(errorNumberOf([&] {
                     db.addColumn(QStringLiteral("sys9"), QStringLiteral("x"),
                                  QStringLiteral("TEXT"));
                 }),
                 ErrorNumber::NoSuchTable);
        // Here only the refusal counts, not its number. The type is part of the SQL text and
        // cannot be bound, so a second statement inside it must be turned away; the check below
        // shows that the table is still there.
        QVERIFY(errorNumberOf([&] {
                    db.addColumn(QStringLiteral("location"), QStringLiteral("x"),
                                 QStringLiteral("TEXT; DROP TABLE location"));
                }) != 0);
        QVERIFY(db.tableExists(QStringLiteral("location")));
    }

    void failedTransactionLeavesNoRows() {
        {
            Database db = openJobs();
            try {
                // Declared inside the try block: the exception destroys the transaction on the way
                // out, which undoes the change before the handler runs.
                Transaction transaction(db);
                db.addRow(QStringLiteral("location"),
                          {{QStringLiteral("jobnumber"), QStringLiteral("J-300")}});
                db.deleteRows(QStringLiteral("location"), QStringLiteral("jobnumber = ?"),
                              {QStringLiteral("J-100")});
                // Fails: J-200 exists already (in other letter case).
                db.addRow(QStringLiteral("location"),
                          {{QStringLiteral("jobnumber"), QStringLiteral("J-200")}});
                // Not reached while the duplicate is refused. If it were accepted, the commit
                // would go through and QFAIL would report it.
                transaction.commit();
                QFAIL("the duplicate row was accepted");
            } catch (const Error& error) {
                QCOMPARE(error.number(), ErrorNumber::DuplicateValue);
            }
            // Shows that the destructor ended the transaction; one left open would keep its locks
            // and swallow later changes on this connection.
            QVERIFY(!db.inTransaction());
        }
        Database db = Database::open(m_path, Database::Mode::ReadOnly);
        QStringList jobs;
        for (const Row& row :
             db.rows(QStringLiteral("SELECT jobnumber FROM location ORDER BY jobnumber")))
            jobs.append(row.text(0));
        // J-100 is back although its deletion had succeeded, and J-300 is gone although its insert
        // had: the whole change is undone and not just the failing step.
        QCOMPARE(jobs, (QStringList{QStringLiteral("J-100"), QStringLiteral("j-200")}));
    }

    void committedTransactionKeepsRows() {
        Database db = openJobs();
        {
            Transaction outer(db);
            db.addRow(QStringLiteral("location"),
                      {{QStringLiteral("jobnumber"), QStringLiteral("J-300")}});
            {
                // Ends without a commit while the outer one is still open, so it must take back
                // J-400 and leave J-300 alone.
                Transaction inner(db); // rolled back alone
                db.addRow(QStringLiteral("location"),
                          {{QStringLiteral("jobnumber"), QStringLiteral("J-400")}});
            }
            outer.commit();
        }
        // The two rows from init and J-300.
        QCOMPARE(db.rows(QStringLiteral("SELECT * FROM location")).size(), size_t(3));
        QVERIFY(!db.findFirst(QStringLiteral("location"), QStringLiteral("jobnumber"),
                              QStringLiteral("J-400")));
    }

    // The commit waits for another connection's read to end; only `meanwhile`, run while it
    // waits, ends that read. A commit made on the caller's thread would give up when busy.
    void commitBesideTheLoopRunsMeanwhileUntilItEnds() {
        Database reader = Database::open(m_path, Database::Mode::ReadOnly);
        // Held in an optional so that the callback below can destroy the statement, and with it
        // the read, at a moment of its own.
        std::optional<Statement> reading = reader.prepare(QStringLiteral("SELECT * FROM location"));
        // One step into two rows: the statement is not at its end, so the reader keeps its lock on
        // the file and the commit cannot finish.
        QVERIFY(reading->next());
        Database db = openJobs();
        int turns = 0;
        {
            Transaction transaction(db);
            db.addRow(QStringLiteral("location"),
                      {{QStringLiteral("jobnumber"), QStringLiteral("J-300")}});
            transaction.commit([&] {
                ++turns;
                // Ends the read on the first turn. Later turns may come before the commit has
                // finished, and resetting an empty optional does nothing.
                reading.reset();
            });
        }
        // A commit that did not call back would have had nothing to end the read, so at least one
        // turn must have been taken.
        QVERIFY(turns > 0);
        // The same reader, having no read open any more, sees the committed row.
        QCOMPARE(reader.rows(QStringLiteral("SELECT * FROM location")).size(), size_t(3));
    }

    void failedCommitBesideTheLoopIsThrownHere() {
        Database db = openJobs();
        // A deferred reference is checked at the commit and not at the insert, which makes it
        // possible to have a commit that fails.
        db.execute(QStringLiteral("CREATE TABLE systems (jobnumber TEXT REFERENCES location "
                                  "(jobnumber) DEFERRABLE INITIALLY DEFERRED)"));
        // SQLite leaves foreign keys unchecked by default and ignores this setting inside a
        // transaction, so it has to come before the Transaction.
        db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        QCOMPARE(errorNumberOf([&] {
                     Transaction transaction(db);
                     // There is no job J-999, but the insert itself goes through.
                     db.addRow(QStringLiteral("systems"),
                               {{QStringLiteral("jobnumber"), QStringLiteral("J-999")}});
                     transaction.commit([] {});
                 }),
                 ErrorNumber::General);
        // SQLite keeps the transaction open when a deferred key fails the commit, so the rollback
        // must still follow; the empty table below shows that it did.
        QVERIFY(!db.inTransaction());
        QVERIFY(db.rows(QStringLiteral("SELECT * FROM systems")).empty());
    }

    void valuesAsText_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("storedType");
        // A whole real reads as "1", without a decimal point, though it is stored as a real.
        QTest::newRow("real 1.00") << QStringLiteral("cfactor") << QVariant(1.00)
                                   << QStringLiteral("1") << 1.0 << QStringLiteral("real");
        QTest::newRow("real 0.9") << QStringLiteral("cfactor") << QVariant(0.9)
                                  << QStringLiteral("0.9") << 0.9 << QStringLiteral("real");
        // SQLite's own conversion for a text column would store 1.0e-05, so the number has to
        // become text in this form before it reaches the engine.
        QTest::newRow("small number into text")
            << QStringLiteral("loss") << QVariant(0.00001) << QStringLiteral("1E-05") << 0.00001
            << QStringLiteral("text");
        QTest::newRow("number into text")
            << QStringLiteral("loss") << QVariant(35000.5) << QStringLiteral("35000.5") << 35000.5
            << QStringLiteral("text");
        // Widened to a double, 0.1f is about 0.100000001490116. The text must show the digits of
        // the single and not those of the double.
        QTest::newRow("single into text") << QStringLiteral("loss") << QVariant(0.1f)
                                          << QStringLiteral("0.1") << 0.1 << QStringLiteral("text");
        QTest::newRow("whole into text") << QStringLiteral("loss") << QVariant(70)
                                         << QStringLiteral("70") << 70.0 << QStringLiteral("text");
        // Null is stored as null, and reads as an empty text and as 0.
        QTest::newRow("null") << QStringLiteral("loss") << QVariant() << QString() << 0.0
                              << QStringLiteral("null");
    }
    void valuesAsText() {
        QFETCH(QString, column);
        QFETCH(QVariant, written);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QString, storedType);
        {
            // The writer is closed before the value is read, so its stored type is taken from the
            // file.
            Database db = openJobs();
            db.editRows(QStringLiteral("location"), {{column, written}},
                        QStringLiteral("jobnumber = ?"), {QStringLiteral("J-100")});
        }
        Database db = Database::open(m_path, Database::Mode::ReadOnly);
        // A column name cannot be a parameter, so it is put into the text. typeof() tells what
        // SQLite stored, which the converted readings of the row would not show.
        const Row row = db.firstRow(QStringLiteral("SELECT *, typeof(%1) AS stored FROM location "
                                                   "WHERE jobnumber = ?")
                                        .arg(column),
                                    {QStringLiteral("J-100")});
        QCOMPARE(row.text(column), text);
        QCOMPARE(row.number(column), number);
        QCOMPARE(row.text(QStringLiteral("stored")), storedType);
    }

    void statementIsReusable() {
        Database db = openJobs();
        Statement insert =
            db.prepare(QStringLiteral("INSERT INTO location (jobnumber) VALUES (?)"));
        // One prepared statement inserts K-0 to K-4. Each run must report 1 changed row and leave
        // the statement ready to be bound again, as SQLite refuses new values on one that is still
        // running.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(insert.bindAll({QStringLiteral("K-%1").arg(i)}).execute(), 1);
        QCOMPARE(
            db.rows(QStringLiteral("SELECT * FROM location WHERE jobnumber LIKE 'k-%'")).size(),
            size_t(5));
        // A query read to its end runs again with new parameters.
        Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM location WHERE "
                                                    "jobnumber LIKE ?"));
        // The second count covers J-100 and j-200, as LIKE ignores the case of ASCII letters; the
        // five new keys do not match it.
        for (const auto& [pattern, count] :
             {std::pair{QStringLiteral("k-%"), 5}, std::pair{QStringLiteral("J%"), 2}}) {
            query.bindAll({pattern});
            QVERIFY(query.next());
            QCOMPARE(query.row().value(0).toInt(), count);
            // Steps past the single row of the count. The next turn of the loop binds another
            // pattern to the same statement after this end.
            QVERIFY(!query.next());
        }
        // The return value is the number of rows deleted: the five inserted above and neither of
        // the two from init.
        QCOMPARE(db.deleteRows(QStringLiteral("location"), QStringLiteral("jobnumber LIKE ?"),
                               {QStringLiteral("K-%")}),
                 5);
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"

// Copying across files in one statement: a keyed file attached read-only, the transaction beside
// it, the plain text of numbers and the program's own SQL functions with their errors.
#include "DataTestFiles.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/AttachedDatabase.h"
#include "data/Database.h"
#include "data/DatabaseKey.h"
#include "data/SqlFunction.h"
#include "data/Transaction.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

// Returns the whole Error, so a test can check both number and description. Number 0 means the
// action did not fail.
template <typename Action> Error failureOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return Error(0, QString());
}

} // namespace

// Tests copying between two keyed files. init() builds a fresh pair for each run, and each test
// opens its own connection with working(), which closes when the test ends.
class TestAttachedCopy : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_master;
    QString m_working;
    // Made once per test object and used for both files, so a key drawn later with
    // DatabaseKey::random() serves as a wrong one.
    DatabaseKey m_key = DatabaseKey::random();

    Database working() { return Database::open(m_working, Database::Mode::ReadWrite, m_key); }
    qint64 count(Database& db, const QString& sql) {
        return db.firstRow(sql).value(0).toLongLong();
    }

private slots:
    // QtTest calls this before each test function and each data row, so rows written by one test
    // never reach the next. Removing files that do not exist yet on the first call does no harm.
    void init() {
        // Characters a URI would read otherwise.
        m_master = m_dir.filePath(QStringLiteral("master 100% #1?.mdb"));
        m_working = m_dir.filePath(QStringLiteral("working.mdb"));
        QFile::remove(m_master);
        QFile::remove(m_working);
        test::makeDatabase(m_master, m_key, test::equipmentTable(3000));
        // Here tons is TEXT, while the master file has REAL. A plain copy would store 1.0 as
        // '1.0', which is why the copying statement goes through plaintext().
        test::makeDatabase(m_working, m_key,
                           {QStringLiteral("CREATE TABLE ari (mfg TEXT COLLATE NOCASE, model "
                                           "TEXT COLLATE NOCASE, tons TEXT COLLATE NOCASE)"),
                            QStringLiteral("INSERT INTO ari VALUES ('Kept', 'k', '1')")});
    }

    void copiesFromTheKeyedFileWithoutWritingIt() {
        const QByteArray masterBefore = test::fileBytes(m_master);
        Database db = working();
        {
            // Declared before the transaction so that it is destroyed after it: SQLite cannot
            // detach a database while a transaction is open.
            AttachedDatabase master(db, m_master, QStringLiteral("master"), m_key);
            Transaction transaction(db);
            // Both files have a table named ari, so each is named with its schema. The call
            // returns the number of rows inserted.
            QCOMPARE(db.execute(QStringLiteral("INSERT INTO main.ari SELECT mfg, model, "
                                               "plaintext(tons) FROM %1.ari WHERE id <= ?")
                                    .arg(master.schema()),
                                {2000}),
                     2000);
            // The attached file is read-only, and only the working file is locked for writing.
            QCOMPARE(
                failureOf([&] { db.execute(QStringLiteral("DELETE FROM master.ari")); }).number(),
                ErrorNumber::CannotOpen);
            // The refused DELETE has not ended the transaction, so the rows copied before it can
            // still be committed.
            transaction.commit();
        }
        // 2000 copied rows plus the one that init() put there.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM ari")), 2001);
        // Row 8 holds 8 / 8.0 = 1.0 in the master and must arrive as "1". The dash after the 8
        // keeps models such as MODEL-80 out.
        QCOMPARE(db.firstRow(QStringLiteral("SELECT tons FROM ari WHERE model LIKE 'MODEL-8-%'"))
                     .value(0),
                 QVariant(QStringLiteral("1")));
        QCOMPARE(test::fileBytes(m_master), masterBefore);
        // Detached with its object.
        QCOMPARE(
            failureOf([&] { db.execute(QStringLiteral("SELECT 1 FROM master.ari")); }).number(),
            ErrorNumber::NoSuchTable);
    }

    void attachFailuresNameTheFile_data() {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << true << ErrorNumber::DatabaseNotFound;
        // The file exists, but the test passes a newly drawn key. Content that does not decrypt
        // looks to SQLite like something other than a database.
        QTest::newRow("another key") << false << ErrorNumber::NotADatabase;
    }
    void attachFailuresNameTheFile() {
        QFETCH(bool, missing);
        QFETCH(int, number);
        const QString path = missing ? m_dir.filePath(QStringLiteral("none.mdb")) : m_master;
        Database db = working();
        // The object is a temporary: the constructor itself is expected to throw, so nothing is
        // left to detach.
        const Error error = failureOf(
            [&] { AttachedDatabase(db, path, QStringLiteral("master"), DatabaseKey::random()); });
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().contains(QFileInfo(path).fileName()),
                 qPrintable(error.description()));
        // The connection goes on as before, with nothing attached.
        QCOMPARE(db.rows(QStringLiteral("PRAGMA database_list")).size(), size_t(1));
        // A write shows that the failed attach left no open transaction or lock behind.
        Transaction transaction(db);
        db.execute(QStringLiteral("INSERT INTO ari VALUES ('x', 'y', 'z')"));
        transaction.commit();
    }

    // The values are SQL expressions placed into the statement, not bound, so their form decides
    // the type the function receives: 24.0 is a real, 12345678901 an integer.
    void plainTextOfValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("whole double") << "24.0" << QVariant(QStringLiteral("24"));
        QTest::newRow("small double") << "0.00001" << QVariant(QStringLiteral("1E-05"));
        QTest::newRow("fraction") << "0.1 + 0.2" << QVariant(QStringLiteral("0.3"));
        QTest::newRow("negative") << "-2.5" << QVariant(QStringLiteral("-2.5"));
        QTest::newRow("integer") << "12345678901" << QVariant(QStringLiteral("12345678901"));
        // Text passes through as it is, blanks and trailing zero included, even though it would
        // read as a number.
        QTest::newRow("text unchanged") << "' 1.50 '" << QVariant(QStringLiteral(" 1.50 "));
        QTest::newRow("null") << "NULL" << QVariant();
        // The length is given because the first byte is zero and would otherwise end the data.
        QTest::newRow("blob") << "x'00ff'" << QVariant(QByteArray("\x00\xff", 2));
    }
    void plainTextOfValues() {
        QFETCH(QString, value);
        QFETCH(QVariant, expected);
        Database db = working();
        // Twice: the second comes from the connection's store of texts.
        const Row row =
            db.firstRow(QStringLiteral("SELECT plaintext(%1), plaintext(%1)").arg(value));
        QCOMPARE(row.value(0), expected);
        QCOMPARE(row.value(1), expected);
    }

    void functionErrorsKeepTheirNumber_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // The working table has a single row whose tons is '1', which gives the text "refused: 1".
        QTest::newRow("own function") << "SELECT refuse(tons) FROM ari" << 13 << "refused: 1";
        // The product is infinite, and plaintext() refuses it with the same Overflow as
        // numbers::plainText().
        QTest::newRow("a number too big") << "SELECT plaintext(1e308 * 10)" << 6 << "Overflow";
    }
    void functionErrorsKeepTheirNumber() {
        QFETCH(QString, sql);
        QFETCH(int, number);
        QFETCH(QString, text);
        Database db = working();
        SqlFunction::define(db, QStringLiteral("refuse"), 1, [](const QVariantList& arguments) {
            throw Error(13, QStringLiteral("refused: ") + arguments.at(0).toString());
            // Never reached, but it gives the lambda its QVariant return type; without it the type
            // would be deduced as void.
            return QVariant();
        });
        const Error error = failureOf([&] { db.rows(sql); });
        QCOMPARE(error.number(), number);
        // Only part of the description is compared, so more text around the function's own message
        // is allowed.
        QVERIFY2(error.description().contains(text), qPrintable(error.description()));
        // A later failure of the engine's own is reported as the engine's again.
        QCOMPARE(failureOf([&] { db.rows(QStringLiteral("SELECT * FROM nowhere")); }).number(),
                 ErrorNumber::NoSuchTable);
    }

    void functionResults() {
        Database db = working();
        // Returns a result of the same kind as its argument, so the test follows each type in and
        // out. The returns are wrapped in QVariant because a lambda's deduced return types must
        // match.
        SqlFunction::define(db, QStringLiteral("twice"), 1, [](const QVariantList& arguments) {
            const QVariant& value = arguments.at(0);
            if (value.typeId() == QMetaType::QString)
                return QVariant(value.toString() + value.toString());
            if (value.typeId() == QMetaType::LongLong)
                return QVariant(value.toLongLong() * 2);
            return value.isNull() ? QVariant() : QVariant(value.toDouble() * 2);
        });
        const Row row =
            db.firstRow(QStringLiteral("SELECT twice('ab'), twice(21), twice(1.25), twice(NULL), "
                                       "typeof(twice(21)), typeof(twice(1.25))"));
        QCOMPARE(row.value(0), QVariant(QStringLiteral("abab")));
        QCOMPARE(row.value(1), QVariant(qlonglong(42)));
        QCOMPARE(row.value(2), QVariant(2.5));
        QVERIFY(row.value(3).isNull());
        // typeof() asks the engine itself, showing that 42 came back as an integer and was not
        // widened to a real.
        QCOMPARE(row.text(4), QStringLiteral("integer"));
        QCOMPARE(row.text(5), QStringLiteral("real"));
    }
};

QTEST_GUILESS_MAIN(TestAttachedCopy)
#include "tst_attachedcopy.moc"

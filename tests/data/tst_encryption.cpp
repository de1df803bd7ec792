/*
 * Checks that a database made with the installation's key shows no readable content on disk, and
 * that failed opens give the expected error number and name the file concerned. One key is created
 * in a temporary folder at the start. The database data1.mdb is then rebuilt with it before each
 * test function and each data row, so a test may damage or replace the file freely. Expected
 * failures go through checkError, which also searches the messages for digits of the key. The last
 * test reads the same file with the external sqlcipher program.
 */
#include "DataTestFiles.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFolderDatabases.h"
#include "data/InstallKey.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

// The protected files: encrypted with the installation's raw key, told apart from damaged ones.
class TestEncryption : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::optional<DatabaseKey> m_key;
    QString m_path;

    // Runs the action and expects an Error with this number whose description contains `named`; a
    // normal return fails the test. The first 8 hexadecimal digits of the key must not appear in
    // the description or in what(), so quoting even the start of the key fails.
    void checkError(const std::function<void()>& action, int number, const QString& named) {
        try {
            action();
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.number(), number);
            QVERIFY2(error.description().contains(named), qPrintable(error.description()));
            for (const DatabaseKey& key : {*m_key, InstallKey::read(m_dir.path())}) {
                QVERIFY(!error.description().contains(QString::fromLatin1(key.hexDigits().left(8)),
                                                      Qt::CaseInsensitive));
                QVERIFY(!QByteArray(error.what()).contains(key.hexDigits().left(8)));
            }
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_key = InstallKey::create(m_dir.path());
    }

    void init() {
        m_path = m_dir.filePath(QStringLiteral("data1.mdb"));
        // The previous test may have left a damaged or unencrypted file here, so the database is
        // built from nothing.
        QFile::remove(m_path);
        test::makeDatabase(m_path, m_key, test::equipmentTable(500));
    }

    void encryptedOnDisk() {
        const QByteArray bytes = test::fileBytes(m_path);
        // The searches below would also succeed on an empty or truncated file, so the size is
        // checked first.
        QVERIFY(bytes.size() > 10000);
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains("Sample Air Co."));
        QVERIFY(!bytes.contains("MODEL-"));
        // With the key, the same bytes must give back the 500 rows that init() put in.
        Database db = Database::open(m_path, Database::Mode::ReadOnly, m_key);
        QCOMPARE(db.firstRow(QStringLiteral("SELECT count(*) FROM ari")).text(0),
                 QStringLiteral("500"));
    }

    // When a key is given, a damaged first page is expected to report the same number as a wrong
    // key, while an unencrypted file reports NotADatabase.
    void openFailures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::newRow("wrong key") << "wrong key" << ErrorNumber::NotValidPassword;
        QTest::newRow("no key") << "no key" << ErrorNumber::NotADatabase;
        QTest::newRow("first page damaged, with key")
            << "damage 100" << ErrorNumber::NotValidPassword;
        QTest::newRow("plain file where encrypted expected")
            << "plain" << ErrorNumber::NotADatabase;
        QTest::newRow("plain damaged file") << "plain damaged" << ErrorNumber::NotADatabase;
    }
    void openFailures() {
        QFETCH(QString, fault);
        QFETCH(int, number);
        // The two plain rows keep this key, so they open an unencrypted file as if it were
        // protected.
        std::optional<DatabaseKey> key = m_key;
        if (fault == "wrong key") {
            key = DatabaseKey::random();
        } else if (fault == "no key") {
            key.reset();
        } else if (fault == "damage 100") {
            test::damage(m_path, 100, 64);
        } else if (fault.startsWith("plain")) {
            QFile::remove(m_path);
            test::makeDatabase(m_path, std::nullopt, test::equipmentTable(10));
            if (fault == "plain damaged")
                test::damage(m_path, 20, 80);
        }
        checkError([&] { Database::open(m_path, Database::Mode::ReadOnly, key); }, number,
                   QDir::toNativeSeparators(m_path));
        checkError([&] { Database::open(m_path, Database::Mode::ReadWrite, key); }, number,
                   QStringLiteral("data1.mdb"));
    }

    void damagedPageIsNotADatabase() {
        // A damaged page past the first one is found when it is read.
        test::damage(m_path, 8 * 1024 + 10, 200);
        // This open must succeed, because an Error thrown here is outside checkError; only reading
        // all the rows reaches the damaged page.
        Database db = Database::open(m_path, Database::Mode::ReadOnly, m_key);
        checkError([&] { db.rows(QStringLiteral("SELECT * FROM ari")); }, ErrorNumber::NotADatabase,
                   QStringLiteral("data1.mdb"));
    }

    void folderOpensByName() {
        DataFolderDatabases databases(m_dir.path());
        test::makeDatabase(databases.path(QStringLiteral("wbin.mdb")), std::nullopt,
                           {QStringLiteral("CREATE TABLE bindata (city TEXT)")});
        // The lookup ignores letter case: the upper-case name still finds the key of data1.mdb,
        // while wbin.mdb has none.
        QVERIFY(databases.keyFor(QStringLiteral("DATA1.MDB")).has_value());
        QVERIFY(!databases.keyFor(QStringLiteral("wbin.mdb")).has_value());
        QVERIFY(databases.open(QStringLiteral("data1.mdb"), Database::Mode::ReadOnly)
                    .tableExists(QStringLiteral("ari")));
        QVERIFY(databases.open(QStringLiteral("wbin.mdb"), Database::Mode::ReadWrite)
                    .tableExists(QStringLiteral("bindata")));
        checkError([&] { databases.open(QStringLiteral("gasdata.mdb"), Database::Mode::ReadOnly); },
                   ErrorNumber::DatabaseNotFound, QStringLiteral("gasdata.mdb"));
        // The failed open must not have created an empty database under the missing name.
        QVERIFY(!QFile::exists(databases.path(QStringLiteral("gasdata.mdb"))));
    }

    // An encrypted copy without its key file fails with an error that names the absent
    // install.ini, not the database.
    void folderWithoutInstallIni() {
        QTemporaryDir other;
        QVERIFY(QFile::copy(m_path, other.filePath(QStringLiteral("data1.mdb"))));
        DataFolderDatabases databases(other.path());
        checkError([&] { databases.open(QStringLiteral("data1.mdb"), Database::Mode::ReadOnly); },
                   ErrorNumber::NotValidPassword,
                   QDir::toNativeSeparators(other.filePath(QStringLiteral("install.ini"))));
    }

    void sqlcipherClientNeedsTheKey() {
        const QString client = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (client.isEmpty())
            QSKIP("the sqlcipher client is not installed");
        // Feeds the script to a new client process and returns both output streams joined, so an
        // error message is seen wherever it is printed. Closing the write channel gives the client
        // its end of input, on which it exits.
        auto run = [&](const QByteArray& script) {
            QProcess process;
            process.start(client, {m_path});
            process.write(script);
            process.closeWriteChannel();
            if (!process.waitForFinished(30000))
                return QByteArray("timed out");
            return process.readAllStandardOutput() + process.readAllStandardError();
        };
        const QByteArray withoutKey = run("SELECT count(*) FROM ari;\n");
        QVERIFY2(withoutKey.contains("not a database"), withoutKey.constData());
        const QByteArray withKey =
            run("PRAGMA key = \"" + m_key->rawKeyLiteral() + "\";\nSELECT count(*) FROM ari;\n");
        QCOMPARE(withKey.trimmed(), QByteArray("500"));
    }
};

QTEST_GUILESS_MAIN(TestEncryption)
#include "tst_encryption.moc"

/*
 * Exercises compaction and repair on real database files in a temporary folder. Before each test
 * and each data row, init builds a new folder, makes its key, and fills every file of
 * DataFiles::all() with 300 rows. A test then bloats, damages, removes or blocks something there,
 * runs a single-file or whole-folder call, and compares bytes, row counts and error numbers.
 * Failures come as thrown Error objects, which errorOf turns into numbers that a test can compare.
 */
#include "DataTestFiles.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFiles.h"
#include "data/DataFolderDatabases.h"
#include "data/DataFolderMaintenance.h"
#include "data/DatabaseCompaction.h"
#include "data/DatabaseRepair.h"
#include "data/InstallKey.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

// Compact and repair of single files and of a whole data folder.
class TestMaintenance : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<DatabaseKey> m_key;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // nullopt stands for opening without encryption, so one call serves both kinds of file. A
    // protected name relies on init having set m_key.
    std::optional<DatabaseKey> keyOf(const QString& name) const {
        return DataFiles::isProtected(name) ? m_key : std::nullopt;
    }
    // Opens the file anew on each call, so the count comes from what is on disk after the
    // operation under test.
    qint64 rowCount(const QString& name) {
        Database db = Database::open(path(name), Database::Mode::ReadOnly, keyOf(name));
        return db.firstRow(QStringLiteral("SELECT count(*) FROM ari")).value(0).toLongLong();
    }
    // Returns 0 when the action throws nothing, and then leaves the description untouched. An
    // exception of another type passes through and is not turned into a number.
    int errorOf(const std::function<void()>& action, QString* description = nullptr) {
        try {
            action();
        } catch (const Error& error) {
            if (description)
                *description = error.description();
            return error.number();
        }
        return 0;
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Must come before the loop, since keyOf hands out m_key for the protected files. The
        // folder-wide tests later pass just this folder and no key.
        m_key = InstallKey::create(m_dir->path());
        for (const QString& name : DataFiles::all())
            test::makeDatabase(path(name), keyOf(name), test::equipmentTable(300));
    }

    void compactKeepsEveryRow_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("protected") << QStringLiteral("data1.mdb");
        QTest::newRow("plain") << QStringLiteral("wbin.mdb");
    }
    void compactKeepsEveryRow() {
        QFETCH(QString, name);
        {
            // The inner block ends this connection before compact has to put a new file in the old
            // one's place.
            Database db = Database::open(path(name), Database::Mode::ReadWrite, keyOf(name));
            // A value in the database header, not in a table: copying the rows alone would lose
            // it.
            db.execute(QStringLiteral("PRAGMA user_version = 7"));
            // Each model is 100 random bytes in hex, 200 characters, so 3000 rows add about
            // 600,000 bytes. They leave mfg unset, which is how the delete below tells them from
            // the 300 original rows.
            db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                      "FROM n WHERE i < 3000) INSERT INTO ari (model) SELECT "
                                      "hex(randomblob(100)) FROM n"));
            // SQLite keeps the freed pages inside the file, so it stays large until it is
            // compacted.
            db.deleteRows(QStringLiteral("ari"), QStringLiteral("mfg IS NULL"));
        }
        const qint64 before = QFileInfo(path(name)).size();
        DatabaseCompaction::compact(path(name), keyOf(name));

        QVERIFY(QFileInfo(path(name)).size() < before / 2);
        QVERIFY(!QFileInfo::exists(DatabaseCompaction::copyPath(path(name))));
        // A plain SQLite file begins with this text and an encrypted one does not, so the result
        // must still be encrypted exactly when the name has a key.
        QCOMPARE(test::fileBytes(path(name)).startsWith("SQLite format 3"), !keyOf(name));
        Database db = Database::open(path(name), Database::Mode::ReadOnly, keyOf(name));
        QCOMPARE(db.firstRow(QStringLiteral("SELECT count(*) FROM ari")).text(0),
                 QStringLiteral("300"));
        QCOMPARE(db.firstRow(QStringLiteral("PRAGMA user_version")).text(0), QStringLiteral("7"));
        QVERIFY(db.firstRowIfAny(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = "
                                                "'index' AND name = 'ari_model'")));
    }

    void leftoverCopyIsReplaced() {
        const QString name = QStringLiteral("gasdata.mdb");
        const QString copy = DatabaseCompaction::copyPath(path(name));
        QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("newgasdata.mdb"));
        QFile leftover(copy);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        // These bytes are no database, so compact can succeed only by discarding them, not by
        // opening or adding to the old copy.
        leftover.write(QByteArray(5000, 'x'));
        leftover.close();
        DatabaseCompaction::compact(path(name), keyOf(name));
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(rowCount(name), qint64(300));
    }

    void failedCopyLeavesOriginal_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::newRow("copy cannot be written")
            << QStringLiteral("aridata.mdb") << "blocked" << ErrorNumber::General;
        QTest::newRow("wrong key")
            << QStringLiteral("aridata.mdb") << "wrong key" << ErrorNumber::NotValidPassword;
        // A protected file that will not decrypt cannot be told from one with another key.
        QTest::newRow("protected, not a database")
            << QStringLiteral("aridata.mdb") << "not a database" << ErrorNumber::NotValidPassword;
        QTest::newRow("plain, not a database")
            << QStringLiteral("utility.mdb") << "not a database" << ErrorNumber::NotADatabase;
    }
    void failedCopyLeavesOriginal() {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(int, number);
        std::optional<DatabaseKey> key = keyOf(name);
        const QString copy = DatabaseCompaction::copyPath(path(name));
        if (fault == "blocked") {
            // A folder with something in it now holds the copy's name: it cannot be opened for
            // writing as a file, nor removed like an empty one.
            QVERIFY(QDir().mkpath(copy + QStringLiteral("/inside")));
        } else if (fault == "wrong key") {
            key = DatabaseKey::random();
        } else {
            QFile::remove(path(name));
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'q'));
        }
        // Read after the setup, so in the "not a database" rows the original is the 8192 filler
        // bytes.
        const QByteArray original = test::fileBytes(path(name));
        QString description;
        QCOMPARE(errorOf([&] { DatabaseCompaction::compact(path(name), key); }, &description),
                 number);
        QVERIFY2(description.contains(name), qPrintable(description));
        // The user's file, never the copy the user does not know of.
        QVERIFY2(!description.contains(QFileInfo(copy).fileName()), qPrintable(description));
        QCOMPARE(test::fileBytes(path(name)), original);
        // Asks for a file, not for mere existence, because in the blocked row the folder made
        // above may still stand there.
        QCOMPARE(QFileInfo(copy).isFile(), false);
    }

    void missingFileIsNotCompacted() {
        QFile::remove(path(QStringLiteral("rebate.mdb")));
        QCOMPARE(
            errorOf([&] { DatabaseCompaction::compact(path(QStringLiteral("rebate.mdb")), {}); }),
            ErrorNumber::DatabaseNotFound);
        // SQLite can create a missing database when it opens one, so neither the file nor its copy
        // may have appeared.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("rebate.mdb"))));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("newrebate.mdb"))));
    }

    void repairChecksEachFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("sound protected") << QStringLiteral("furnace.mdb") << false;
        QTest::newRow("sound plain") << QStringLiteral("custdata.mdb") << false;
        QTest::newRow("damaged protected") << QStringLiteral("furnace.mdb") << true;
        QTest::newRow("damaged plain") << QStringLiteral("custdata.mdb") << true;
    }
    void repairChecksEachFile() {
        QFETCH(QString, name);
        QFETCH(bool, damaged);
        if (damaged) {
            // Every page past the first few: the file opens but its tables are garbage.
            const qint64 size = QFileInfo(path(name)).size();
            // The first 4096 bytes stay whole, so the key still fits a protected file and the
            // error is NotADatabase, not NotValidPassword as when nothing decrypts.
            test::damage(path(name), 4096, int(size - 4096));
        }
        QString description;
        const int number =
            errorOf([&] { DatabaseRepair::repair(path(name), keyOf(name)); }, &description);
        QCOMPARE(number, damaged ? ErrorNumber::NotADatabase : 0);
        if (damaged)
            QVERIFY2(description.contains(name), qPrintable(description));
        else
            QCOMPARE(rowCount(name), qint64(300));
    }

    // Every database of the folder, the protected equipdata.mdb with its key.
    void compactAllInItsOrder() {
        QStringList seen;
        DataFolderMaintenance(m_dir->path()).compactAll([&](const QString& name) {
            seen.append(name);
        });
        QCOMPARE(seen, DataFiles::compactOrder());
        // The order was compared above; the sorted lists now show that it names every file once,
        // with none missing or repeated.
        QStringList everyFile = DataFiles::all();
        QStringList ordered = seen;
        everyFile.sort();
        ordered.sort();
        QCOMPARE(ordered, everyFile);
        for (const QString& name : DataFiles::compactOrder()) {
            QCOMPARE(rowCount(name), qint64(300));
            QVERIFY(!QFileInfo::exists(path(QStringLiteral("new") + name)));
        }
    }

    void repairAllStopsAtDamagedFile() {
        const QString damagedName = QStringLiteral("wbin.mdb");
        const qint64 size = QFileInfo(path(damagedName)).size();
        // Here the damage starts at byte 0, so the header goes too.
        test::damage(path(damagedName), 0, int(size));
        QStringList seen;
        QString description;
        QCOMPARE(errorOf(
                     [&] {
                         DataFolderMaintenance(m_dir->path()).repairAll([&](const QString& name) {
                             seen.append(name);
                         });
                     },
                     &description),
                 ErrorNumber::NotADatabase);
        QVERIFY(description.contains(damagedName));
        // The damaged name is the last one seen, so the callback runs before its file is repaired,
        // and no later file is begun.
        QCOMPARE(seen.last(), damagedName);
        QVERIFY(seen.size() < DataFiles::repairOrder().size());
    }

    void repairAllPassesKeysToProtectedFiles() {
        QStringList seen;
        // No errorOf here: an Error from a protected file opened without its key would escape and
        // fail the test.
        DataFolderMaintenance(m_dir->path()).repairAll([&](const QString& name) {
            seen.append(name);
        });
        QCOMPARE(seen, DataFiles::repairOrder());
        QStringList everyFile = DataFiles::all();
        everyFile.sort();
        seen.sort();
        QCOMPARE(seen, everyFile);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The moc file is included because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"

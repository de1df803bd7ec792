#include "DataTestFiles.h"
#include "data/AttachedDatabase.h"
#include "data/Database.h"
#include "data/PageCipher.h"
#include "data/Transaction.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

constexpr int PageSize = 1024;
constexpr int UsablePerPage = 976; // the rest is the page's reserve: its IV, then its MAC

// What the sqlcipher program prints for `sql` on the file, opened with the key.
QByteArray client(const QString& path, const DatabaseKey& key, const QByteArray& sql) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (program.isEmpty())
        return "no client";
    QProcess process;
    process.start(program, {QStringLiteral("-batch"), path});
    process.write("PRAGMA key = \"" + key.rawKeyLiteral() + "\";\n" + sql + ";\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return "timed out";
    return (process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
}

// The IV of every page of the file.
QList<QByteArray> pageIvs(const QString& path) {
    const QByteArray bytes = test::fileBytes(path);
    QList<QByteArray> ivs;
    for (qsizetype page = 0; page + PageSize <= bytes.size(); page += PageSize)
        ivs << bytes.mid(page + UsablePerPage, 16);
    return ivs;
}

const QByteArray Checksum =
    "SELECT count(*), sum(length(model)), sum(CAST(tons * 8 AS INTEGER)) FROM ari";

} // namespace

// The protected files' pages as this program encrypts them: the engine's own client reads them,
// and they read what the client writes.
class TestPageCipher : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The first open puts it in place. Without it the files are still right, only slower;
        // this engine is the one it was written for.
        test::makeDatabase(m_dir.filePath(QStringLiteral("installed.db")), DatabaseKey::random(),
                           {});
        QVERIFY(PageCipher::installed());
        if (QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty())
            QSKIP("the sqlcipher client is not installed");
    }

    // A copy between two files of different keys, through a cache small enough that reads of
    // one and writes of the other take turns page by page.
    void copyBetweenKeysReadsInTheClient() {
        const DatabaseKey sourceKey = DatabaseKey::random();
        const DatabaseKey targetKey = DatabaseKey::random();
        const QString source = m_dir.filePath(QStringLiteral("source.db"));
        const QString target = m_dir.filePath(QStringLiteral("target.db"));
        test::makeDatabase(source, sourceKey, test::equipmentTable(3000));
        test::makeDatabase(target, targetKey, {test::equipmentTable(1).first()});
        {
            Database db = Database::open(target, Database::Mode::ReadWrite, targetKey);
            db.execute(QStringLiteral("PRAGMA cache_size = 8"));
            const AttachedDatabase attached(db, source, QStringLiteral("source"), sourceKey);
            Transaction transaction(db);
            db.execute(QStringLiteral("INSERT INTO ari SELECT * FROM source.ari"));
            db.execute(QStringLiteral("DELETE FROM ari WHERE id % 3 = 0"));
            transaction.commit();
        }
        QCOMPARE(client(source, sourceKey, "PRAGMA integrity_check"), QByteArray("ok"));
        QCOMPARE(client(target, targetKey, "PRAGMA integrity_check"), QByteArray("ok"));
        const QByteArray sourceSums = client(source, sourceKey, Checksum);
        QVERIFY2(sourceSums.startsWith("3000|"), sourceSums.constData());
        Database read = Database::open(target, Database::Mode::ReadOnly, targetKey);
        const Row sums = read.firstRow(QString::fromLatin1(Checksum));
        QCOMPARE(
            client(target, targetKey, Checksum),
            QStringLiteral("%1|%2|%3").arg(sums.text(0), sums.text(1), sums.text(2)).toLatin1());
        QCOMPARE(sums.text(0), QStringLiteral("2000"));
    }

    // A change spilled into the file before it is rolled back is undone from its journal.
    void rollbackRestoresFromTheJournal() {
        const DatabaseKey key = DatabaseKey::random();
        const QString path = m_dir.filePath(QStringLiteral("rollback.db"));
        test::makeDatabase(path, key, test::equipmentTable(3000));
        const QByteArray before = client(path, key, Checksum);
        QVERIFY2(before.startsWith("3000|"), before.constData());
        {
            Database db = Database::open(path, Database::Mode::ReadWrite, key);
            db.execute(QStringLiteral("PRAGMA cache_size = 8"));
            Transaction transaction(db);
            db.execute(QStringLiteral("UPDATE ari SET model = model || '-changed'"));
            db.execute(QStringLiteral("DELETE FROM ari WHERE id % 2 = 0"));
            QVERIFY(QFile::exists(path + QStringLiteral("-journal")));
        }
        QCOMPARE(client(path, key, "PRAGMA integrity_check"), QByteArray("ok"));
        QCOMPARE(client(path, key, Checksum), before);
    }

    void readsWhatTheClientWrites() {
        const DatabaseKey key = DatabaseKey::random();
        const QString path = m_dir.filePath(QStringLiteral("client.db"));
        const QStringList statements = test::equipmentTable(2000);
        const QByteArray written =
            client(path, key, statements.join(u";\n").toUtf8() + ";\n" + Checksum);
        QVERIFY2(written.startsWith("2000|"), written.constData());
        Database db = Database::open(path, Database::Mode::ReadOnly, key);
        QCOMPARE(db.firstRow(QStringLiteral("PRAGMA integrity_check")).text(0),
                 QStringLiteral("ok"));
        const Row sums = db.firstRow(QString::fromLatin1(Checksum));
        QCOMPARE(
            QStringLiteral("%1|%2|%3").arg(sums.text(0), sums.text(1), sums.text(2)).toLatin1(),
            client(path, key, Checksum));
    }

    // Every page written gets an IV of its own, also when it is written again unchanged.
    void everyWriteHasItsOwnIv() {
        const DatabaseKey key = DatabaseKey::random();
        const QString path = m_dir.filePath(QStringLiteral("ivs.db"));
        test::makeDatabase(path, key, test::equipmentTable(3000));
        const QList<QByteArray> before = pageIvs(path);
        QVERIFY(before.size() > 100);
        QCOMPARE(QSet<QByteArray>(before.begin(), before.end()).size(), before.size());
        Database::open(path, Database::Mode::ReadWrite, key)
            .execute(QStringLiteral("UPDATE ari SET seer = seer"));
        const QList<QByteArray> after = pageIvs(path);
        QCOMPARE(after.size(), before.size());
        int unchanged = 0;
        for (qsizetype page = 0; page < after.size(); ++page)
            unchanged += before[page] == after[page] ? 1 : 0;
        QVERIFY2(unchanged < before.size() / 2, qPrintable(QString::number(unchanged)));
    }

    // A forked child must not hand out the random bytes its parent has yet to use.
    void forkedChildWritesOtherIvs() {
        const DatabaseKey key = DatabaseKey::random();
        const QString parentPath = m_dir.filePath(QStringLiteral("parent.db"));
        const QString childPath = m_dir.filePath(QStringLiteral("child.db"));
        // Takes a first batch of random bytes in this thread.
        test::makeDatabase(m_dir.filePath(QStringLiteral("first.db")), key,
                           test::equipmentTable(1));
        QCOMPARE(test::inChild([&] {
                     test::makeDatabase(childPath, key, {test::equipmentTable(1).first()});
                 }),
                 0);
        test::makeDatabase(parentPath, key, {test::equipmentTable(1).first()});
        const QList<QByteArray> parent = pageIvs(parentPath);
        const QList<QByteArray> ofChild = pageIvs(childPath);
        QVERIFY(!parent.isEmpty() && !ofChild.isEmpty());
        for (const QByteArray& iv : ofChild)
            QVERIFY(!parent.contains(iv));
        QCOMPARE(client(childPath, key, "PRAGMA integrity_check"), QByteArray("ok"));
    }
};

QTEST_GUILESS_MAIN(TestPageCipher)
#include "tst_pagecipher.moc"

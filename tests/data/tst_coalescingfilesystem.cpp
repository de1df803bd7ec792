#include "DataTestFiles.h"
#include "data/Database.h"
#include "data/Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace corvalith;

namespace {

const QString Checksum =
    QStringLiteral("SELECT count(*) || '|' || sum(length(model)) || '|' || total(tons) FROM ari");

QString checksum(Database& db) {
    return db.firstRow(Checksum).text(0);
}

QString integrity(Database& db) {
    return db.firstRow(QStringLiteral("PRAGMA integrity_check")).text(0);
}

} // namespace

// Files read and written through the program's file layer, which gathers journal writes and
// reads locked files in blocks: what other connections, a restart and a rollback see is what
// the engine wrote.
class TestCoalescingFileSystem : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    const DatabaseKey m_key = DatabaseKey::random();

    QString table(const QString& name, int rows) {
        const QString path = m_dir.filePath(name);
        test::makeDatabase(path, m_key, test::equipmentTable(rows));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A writer killed in the middle of a change that had reached the file, without syncs: every
    // page it wrote has its record in the journal, and the next open restores them all.
    void killedWriterIsRolledBack() {
        const QString path = table(QStringLiteral("killed.db"), 3000);
        QString before;
        {
            Database db = Database::open(path, Database::Mode::ReadOnly, m_key);
            before = checksum(db);
        }
        const int ended = test::inChild([&] {
            Database db = Database::open(path, Database::Mode::ReadWrite, m_key);
            db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
            db.execute(QStringLiteral("PRAGMA cache_size = 8"));
            db.execute(QStringLiteral("BEGIN"));
            db.execute(QStringLiteral("UPDATE ari SET model = model || '-changed', tons = 0"));
            db.execute(QStringLiteral("DELETE FROM ari WHERE id % 3 = 0"));
            raise(SIGKILL);
        });
        QCOMPARE(ended, -SIGKILL);
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));
        Database db = Database::open(path, Database::Mode::ReadWrite, m_key);
        QCOMPARE(integrity(db), QStringLiteral("ok"));
        QCOMPARE(checksum(db), before);
    }

    // Pages written out of a small cache and read back in the same change are the new ones;
    // the rollback brings back the old.
    void readsBackWhatItWrote() {
        const QString path = table(QStringLiteral("readback.db"), 3000);
        Database db = Database::open(path, Database::Mode::ReadWrite, m_key);
        const QString before = checksum(db);
        db.execute(QStringLiteral("PRAGMA cache_size = 8"));
        {
            Transaction transaction(db);
            db.execute(QStringLiteral("UPDATE ari SET tons = tons + 1000"));
            QCOMPARE(integrity(db), QStringLiteral("ok"));
            QCOMPARE(db.firstRow(QStringLiteral("SELECT min(tons) AS low FROM ari")).number("low"),
                     1000.125);
        }
        QCOMPARE(checksum(db), before);
        QCOMPARE(integrity(db), QStringLiteral("ok"));
    }

    // A connection kept open reads what another one wrote since its last read, in this process
    // or another.
    void keptConnectionSeesOthersChanges() {
        const QString path = table(QStringLiteral("kept.db"), 3000);
        Database kept = Database::open(path, Database::Mode::ReadOnly, m_key);
        const QString before = checksum(kept);
        Database::open(path, Database::Mode::ReadWrite, m_key)
            .execute(QStringLiteral("UPDATE ari SET tons = tons * 2 WHERE id % 2 = 0"));
        const QString afterOwn = checksum(kept);
        QVERIFY(afterOwn != before);
        QCOMPARE(test::inChild([&] {
                     Database::open(path, Database::Mode::ReadWrite, m_key)
                         .execute(QStringLiteral("DELETE FROM ari WHERE id > 2000"));
                 }),
                 0);
        QVERIFY(checksum(kept).startsWith(QStringLiteral("2000|")));
        QCOMPARE(integrity(kept), QStringLiteral("ok"));
    }

    // A journal that cannot grow fails the change, and the file stays as it was.
    void failedJournalWriteFailsTheChange() {
        const QString path = table(QStringLiteral("full.db"), 3000);
        QString before;
        {
            Database db = Database::open(path, Database::Mode::ReadOnly, m_key);
            before = checksum(db);
        }
        const qint64 size = QFileInfo(path).size();
        const int ended = test::inChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(size), rlim_t(size)};
            setrlimit(RLIMIT_FSIZE, &limit);
            Database db = Database::open(path, Database::Mode::ReadWrite, m_key);
            try {
                db.execute(QStringLiteral("UPDATE ari SET model = model || '-changed'"));
            } catch (...) {
                _exit(3);
            }
        });
        QCOMPARE(ended, 3);
        Database db = Database::open(path, Database::Mode::ReadWrite, m_key);
        QCOMPARE(integrity(db), QStringLiteral("ok"));
        QCOMPARE(checksum(db), before);
    }
};

QTEST_GUILESS_MAIN(TestCoalescingFileSystem)
#include "tst_coalescingfilesystem.moc"

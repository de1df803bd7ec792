// A writer killed in the middle of a change leaves a hot journal: the next open, read-only ones
// included, rolls the change back and reads the file as it was; a file that truly cannot be
// written stays error 3051. The killed writer is this program started again in a child role.
// A change that the disk cannot take fails and leaves neither a changed file nor a journal.
#include "DataTestFiles.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFolderDatabases.h"
#include "data/InstallKey.h"
#include "data/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

using namespace corvalith;

namespace {

const QString Table = QStringLiteral("ari");

// Child role: changes every row in one transaction, with a cache so small that the change
// reaches the file, says so and waits to be killed.
int holdChange(const QString& folder, const QString& name) {
    Database db = DataFolderDatabases(folder).open(name, Database::Mode::ReadWrite);
    db.execute(QStringLiteral("PRAGMA cache_size = 5"));
    Transaction transaction(db);
    db.execute(QStringLiteral("UPDATE ari SET model = model || '-changed'"));
    std::fputs("inside\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

// Child role: a read-only open, as a user without write rights (root writes anywhere, so it
// takes the nobody account); prints the error number, 0 for none.
int openReadOnly(const QString& folder, const QString& name) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 2;
    int number = 0;
    try {
        DataFolderDatabases(folder).open(name, Database::Mode::ReadOnly);
    } catch (const Error& error) {
        number = error.number();
    }
    std::printf("%d\n", number);
    return 0;
}

QStringList models(Database&& db) {
    QStringList texts;
    for (const Row& row : db.rows(QStringLiteral("SELECT model FROM ari ORDER BY id")))
        texts.append(row.text(0));
    return texts;
}

} // namespace

class TestHotJournal : public QObject {
    Q_OBJECT

    static void plainAndProtected() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("wbin.mdb");
        QTest::newRow("protected") << QStringLiteral("data1.mdb");
    }

    // `name` of 3,000 rows in the data folder `folder`, with the folder's key; returns its path.
    static QString equipmentFile(const QString& folder, const QString& name) {
        DataFolderDatabases databases(folder);
        InstallKey::create(folder);
        test::makeDatabase(databases.path(name), databases.keyFor(name),
                           test::equipmentTable(3000));
        return databases.path(name);
    }

    // Starts the child that holds a change of the file and kills it once the change has
    // reached the file.
    void killWriterInTheMiddle(const QString& folder, const QString& name) {
        const QString file = QDir(folder).filePath(name);
        const QByteArray before = test::fileBytes(file);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--hold-change"), folder, name});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("inside"));
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(QFileInfo(file + QStringLiteral("-journal")).size() > 0, "no hot journal");
        QVERIFY2(test::fileBytes(file) != before, "the change did not reach the file");
    }

private slots:
    void killedChangeIsRolledBack_data() { plainAndProtected(); }
    void killedChangeIsRolledBack() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = equipmentFile(dir.path(), name);
        DataFolderDatabases databases(dir.path());
        const QStringList before = models(databases.open(name, Database::Mode::ReadOnly));
        killWriterInTheMiddle(dir.path(), name);

        // The finder's kind of open: read-only, and first after the kill.
        QCOMPARE(models(databases.open(name, Database::Mode::ReadOnly)), before);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
        Database db = databases.open(name, Database::Mode::ReadWrite);
        QCOMPARE(db.firstRow(QStringLiteral("PRAGMA integrity_check")).text(0),
                 QStringLiteral("ok"));
    }

    void fullDiskLeavesTheFileAsItWas_data() { plainAndProtected(); }
    void fullDiskLeavesTheFileAsItWas() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = equipmentFile(dir.path(), name);
        const QByteArray before = test::fileBytes(file);
        // No file may grow past the database's size: the journal of a change to every page
        // cannot be written.
        const int ended = test::inChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(before.size()), rlim_t(before.size())};
            setrlimit(RLIMIT_FSIZE, &limit);
            Database db = DataFolderDatabases(dir.path()).open(name, Database::Mode::ReadWrite);
            try {
                Transaction transaction(db);
                db.execute(QStringLiteral("UPDATE ari SET model = model || '-changed'"));
                transaction.commit();
            } catch (const Error&) {
                _exit(3);
            }
        });
        QCOMPARE(ended, 3);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
        QCOMPARE(test::fileBytes(file), before);
    }

    void unwritableFileWithHotJournalIsLocked() {
        // Under /tmp, so that the unprivileged child can reach it.
        QTemporaryDir dir(QStringLiteral("/tmp/corvalith-readonly-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString name = QStringLiteral("wbin.mdb");
        const QString file = dir.filePath(name);
        test::makeDatabase(file, std::nullopt, test::equipmentTable(3000));
        killWriterInTheMiddle(dir.path(), name);
        const QByteArray killed = test::fileBytes(file);
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto folderAccess = readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(file, readOnly));
        QVERIFY(QFile::setPermissions(file + QStringLiteral("-journal"), readOnly));
        QVERIFY(QFile::setPermissions(dir.path(), folderAccess));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--open-read-only"), dir.path(), name});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray output = child.readAllStandardOutput().trimmed();
        QVERIFY(QFile::setPermissions(dir.path(), folderAccess | QFile::WriteOwner));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(output, QByteArray::number(ErrorNumber::CannotOpen));
        QCOMPARE(test::fileBytes(file), killed);
        QVERIFY(QFileInfo::exists(file + QStringLiteral("-journal")));
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--hold-change") == 0)
        return holdChange(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--open-read-only") == 0)
        return openReadOnly(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestHotJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotjournal.moc"

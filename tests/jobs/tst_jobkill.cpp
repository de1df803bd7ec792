// Job saves killed (SIGKILL) at random moments, with the engine's default sync setting: after
// each kill the file is whole, the finder's read-only listing shows every job whose save
// returned, and every job has all six rows, all from one save. The saver is this program started
// again in a child role.
#include "core/Error.h"
#include "data/Database.h"
#include "jobs/JobStore.h"
#include "jobs/JobStoreTesting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <cstring>

using namespace corvalith;
using namespace corvalith::testing;

namespace {

const QStringList SixTables{"location", "sys0", "sys1", "sys2", "sys3", "roi"};

// The tag of one save: the job and a version, so that rows of two saves cannot pass for one.
QString tagOf(const QString& jobNumber, int version) {
    return QStringLiteral("%1.%2-").arg(jobNumber).arg(version);
}

// Child role: adds jobs <prefix>1, <prefix>2, ... and, every other step, updates an earlier one;
// prints "<job#> <version>" after each save has returned.
int saveJobsForever(const QString& folder, const QString& prefix) {
    JobStore store(folder);
    for (int step = 1;; ++step) {
        QList<std::pair<QString, int>> saves{{prefix + QString::number(step), 0}};
        if (step % 2 == 0)
            saves.append({prefix + QString::number(step / 2), step});
        for (const auto& [jobNumber, version] : saves) {
            store.save(taggedJob(jobNumber, tagOf(jobNumber, version)));
            std::printf("%s %d\n", qPrintable(jobNumber), version);
            std::fflush(stdout);
        }
    }
}

} // namespace

class TestJobKill : public QObject {
    Q_OBJECT

    // All six rows of one save, of the version reported last or a later one.
    static void verifyWhole(Database& db, const QString& jobNumber, int reportedVersion) {
        for (const QString& table : SixTables)
            QCOMPARE(rowCount(db, table, jobNumber), 1);
        const std::optional<Job> job = JobStore(QFileInfo(db.path()).path()).load(jobNumber);
        QVERIFY(job);
        const QString tag = job->location.custname.chopped(int(qstrlen("custname")));
        Job saved = taggedJob(jobNumber, tag);
        // Fields without a column come back empty, and so does 67, which is never read.
        for (auto& record : saved.systems) {
            for (int field : {0, 1, 2, 5, 6, 40, 41, 65, 67})
                record[field].clear();
        }
        QVERIFY2(*job == saved, qPrintable(tag));
        QVERIFY(tag.section('.', 1).chopped(1).toInt() >= reportedVersion);
    }

private slots:
    void killedSavesLoseNothing();
};

void TestJobKill::killedSavesLoseNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    layJobDatabase(dir.path());
    const QString file = dir.filePath(QStringLiteral("custdata.mdb"));
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill moments from seed %u", seed);
    QRandomGenerator random(seed);

    QHash<QString, int> reported; // job# -> the last version whose save returned
    int hotJournals = 0;
    for (int kill = 1; kill <= 50; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-jobs"), dir.path(), QStringLiteral("K%1-").arg(kill)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000)); // saving in its loop now
        QThread::usleep(random.bounded(30000));
        child.kill();
        QVERIFY(child.waitForFinished());
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2) // a line cut by the kill is no report
                reported[QString::fromLatin1(parts[0])] = parts[1].toInt();
        }
        if (QFileInfo::exists(file + QStringLiteral("-journal")))
            ++hotJournals;

        // The finder's listing comes first, on a read-only open.
        QStringList listed;
        try {
            for (const JobListEntry& entry : JobStore(dir.path()).list())
                listed.append(entry.jobNumber);
        } catch (const Error& error) {
            QFAIL(qPrintable(QStringLiteral("after kill %1: error %2, %3")
                                 .arg(kill)
                                 .arg(error.number())
                                 .arg(error.description())));
        }
        for (auto it = reported.cbegin(); it != reported.cend(); ++it)
            QVERIFY2(listed.contains(it.key()), qPrintable(it.key()));

        Database db = Database::open(file, Database::Mode::ReadOnly);
        QCOMPARE(db.firstRow(QStringLiteral("PRAGMA integrity_check")).text(0),
                 QStringLiteral("ok"));
        for (const QString& table : SixTables) {
            QCOMPARE(db.firstRow(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table))
                         .value(0)
                         .toLongLong(),
                     qlonglong(listed.size()));
        }
        // Only this round's child wrote this round's jobs; the last round checks them all.
        const QString round = QStringLiteral("K%1-").arg(kill);
        for (const QString& jobNumber : listed) {
            if (kill == 50 || jobNumber.startsWith(round))
                verifyWhole(db, jobNumber, reported.value(jobNumber));
        }
    }
    qInfo("%d jobs listed; %d of 50 kills left a journal to roll back", int(reported.size()),
          hotJournals);
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--save-jobs") == 0)
        return saveJobsForever(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestJobKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jobkill.moc"

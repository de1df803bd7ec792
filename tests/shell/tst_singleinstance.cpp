// The single-instance lock and InitDataFolder: one copy per user and data folder whatever road
// leads to the folder, the refusal's message, locks left by copies that are gone, and a lock
// that cannot be made told as such, with the folder and the file that cannot be written.
#include "platform/testing/ScriptedDialogs.h"
#include "reports/ReadOnlyFolder.h"
#include "shell/CurrentDataFolder.h"
#include "shell/InitDataFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/SingleInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace corvalith;
using Outcome = SingleInstanceLock::Outcome;

// Needed so that an Outcome can be a column in the test table. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Compared as the exact text of the refusal, with no icon and only an OK button.
const QString Refusal =
    QStringLiteral("You cannot run more than one instance of the Corvalith program at once.");

// Leaves a lock file behind as another copy would have. The age counts back from now: 0 makes it
// new, and a larger number moves its modification time that far into the past.
void writeLock(const QString& path, const QByteArray& bytes, qint64 ageMs) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    QVERIFY(file.flush()); // a later flush would make it new again
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs),
                             QFileDevice::FileModificationTime));
}

} // namespace

// All tests work in subfolders of one temporary root and use two SingleInstanceLock objects in one
// process to play two copies of the program. The first tests cover the lock between living copies,
// then come lock files written by hand to look like those of dead copies, and last folders where
// no lock can be made. InitDataFolder sits on top of the lock: it sets the current data folder on
// success, refuses when another copy holds the lock, and only warns when the lock cannot be made.
class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    // Makes the folder with its parents and returns its path. Calling it again for an existing
    // folder does no harm, which the data functions and tests rely on.
    QString folder(const QString& name) {
        QDir(root.path()).mkpath(name);
        return root.filePath(name);
    }

private slots:
    // Once is enough for the whole class; the refusal box is checked for this title.
    void initTestCase() { Dialogs::setProgramTitle(ProgramInfo::title()); }

    void everyRoadToAFolderMeetsOneLock_data() {
        QTest::addColumn<QString>("road");
        // Empty leaves the environment as it is, "-" removes the variable, and anything else
        // becomes its new value.
        QTest::addColumn<QString>("runtimeFolder");
        const QString data = folder(QStringLiteral("data/Corvalith-17"));
        // The link points at the parent "data", so "link/Corvalith-17" reaches the same folder
        // without the last part of the path giving it away.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("data")),
                            root.filePath(QStringLiteral("link"))));
        QTest::newRow("as spelled") << data << "";
        QTest::newRow("trailing slash") << data + QLatin1Char('/') << "";
        QTest::newRow("dot segments")
            << root.filePath(QStringLiteral("data/../data/Corvalith-17")) << "";
        QTest::newRow("symbolic link") << root.filePath(QStringLiteral("link/Corvalith-17")) << "";
        QTest::newRow("other runtime folder") << data << folder(QStringLiteral("runtime2"));
        QTest::newRow("no runtime folder") << data << "-";
    }
    void everyRoadToAFolderMeetsOneLock() {
        QFETCH(QString, road);
        QFETCH(QString, runtimeFolder);
        const QString data = root.filePath(QStringLiteral("data/Corvalith-17"));
        SingleInstanceLock first(data);
        QCOMPARE(first.acquire(), Outcome::Acquired);
        // The same object may ask twice. Only a different object is treated as another copy.
        QCOMPARE(first.acquire(), Outcome::Acquired); // asking again keeps it
        // The lock file lies in the data folder itself. That is why neither the spelling of the
        // path nor the runtime folder can lead to a second lock. The canonical path is compared
        // because the temporary root may itself lie behind a link.
        QCOMPARE(QFileInfo(first.lockFilePath()).absolutePath(),
                 QFileInfo(data).canonicalFilePath());

        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeFolder == QLatin1String("-"))
            qunsetenv("XDG_RUNTIME_DIR");
        else if (!runtimeFolder.isEmpty())
            qputenv("XDG_RUNTIME_DIR", runtimeFolder.toUtf8());
        // Built after the variable is changed, so the new value is in force both for the
        // constructor and for acquire.
        SingleInstanceLock second(road);
        const Outcome outcome = second.acquire();
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed variable to the tests that follow.
        qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(outcome, Outcome::HeldByRunningCopy);

        // The last part of the path is the same as before and the first lock is still held, so
        // this shows that the whole folder counts and not just its name.
        SingleInstanceLock otherFolder(folder(QStringLiteral("other/Corvalith-17")));
        QCOMPARE(otherFolder.acquire(), Outcome::Acquired);
    }

    void secondCopyIsToldAndFixesNothing() {
        ScriptedDialogs dialogs;
        const QString data = folder(QStringLiteral("jobs"));
        // Cleared so that the path checked below can come only from InitDataFolder.
        CurrentDataFolder::set(QString());
        SingleInstanceLock running(data);
        QVERIFY(InitDataFolder(running, data));
        QCOMPARE(CurrentDataFolder::path(), data);
        QVERIFY(dialogs.prompts().isEmpty());

        // Cleared again while the first lock is still held, so the last check shows that a refused
        // copy leaves the data folder unset.
        CurrentDataFolder::set(QString());
        SingleInstanceLock another(data);
        dialogs.expectMessage(Refusal);
        QVERIFY(!InitDataFolder(another, data));
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.prompts().first().icon, MessageIcon::None);
        QCOMPARE(dialogs.prompts().first().buttons, MessageButtons::Ok);
        QCOMPARE(dialogs.prompts().first().title, QStringLiteral("Corvalith"));
        QVERIFY(CurrentDataFolder::path().isEmpty());
    }

    // What a copy leaves that crashed, or was killed between making its lock and writing it.
    void leftLocks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<Outcome>("outcome");
        // Only a process on this machine can be looked up, so the lock must carry this host's name
        // for its owner to be found gone.
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        // Taken over at age 0: when the process is known to be gone, there is no need to wait for
        // the lock to grow old.
        QTest::newRow("process gone") << "2147483646\ncorvalith\n" + host + "\n"
                                      << qint64(0) << Outcome::Acquired;
        // Two seconds past the limit, so a coarse file time or a slow run does not bring the row
        // back under it.
        const qint64 old = SingleInstanceLock::StaleMs + 2000;
        QTest::newRow("empty, old") << QByteArray() << old << Outcome::Acquired;
        // Contents that name no process are handled like an empty file: only the age decides.
        QTest::newRow("garbage, old") << QByteArray("\x01\xff\n") << old << Outcome::Acquired;
        // A copy may be writing it this moment.
        QTest::newRow("empty, new") << QByteArray() << qint64(0) << Outcome::HeldByRunningCopy;
        // It cannot be asked; the lock takes it over once it is old.
        QTest::newRow("another machine's, new")
            << QByteArray("2147483646\ncorvalith\nanother-host.invalid\n") << qint64(0)
            << Outcome::HeldByRunningCopy;
    }
    void leftLocks() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, ageMs);
        QFETCH(Outcome, outcome);
        // One folder per row, named after it, so that no row meets the lock left by another.
        const QString data = folder(QStringLiteral("left/") + QTest::currentDataTag());
        // This temporary object is used only to learn the file's path and never acquires, so it
        // leaves no lock of its own.
        writeLock(SingleInstanceLock(data).lockFilePath(), bytes, ageMs);
        SingleInstanceLock next(data);
        QCOMPARE(next.acquire(), outcome);
    }

    void runningCopyHoldsItsLockPastTheStaleTime() {
        const QString data = folder(QStringLiteral("long-running"));
        SingleInstanceLock running(data);
        QCOMPARE(running.acquire(), Outcome::Acquired);
        QFile lock(running.lockFilePath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // Makes the lock look an hour old while its holder is still alive. Age alone must not give
        // it away, or a second copy could start beside a program left open for long.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        lock.close();
        SingleInstanceLock second(data);
        QCOMPARE(second.acquire(), Outcome::HeldByRunningCopy);
    }

    void lockThatCannotBeMadeIsToldAndTheStartGoesOn_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("readOnly");
        // A separate mark is needed for no file, because an empty lock file is one of the cases
        // tested.
        QTest::addColumn<QByteArray>("leftLock"); // "-" for none
        QTest::addColumn<qint64>("ageMs");
        // No file can be made there, even by the superuser.
        QTest::newRow("a folder of the system")
            << QStringLiteral("/proc/self") << false << QByteArray("-") << qint64(0);
        // Here folder is the class's helper; in the test below, the fetched column of the same
        // name hides it.
        QTest::newRow("a read-only data folder")
            << folder("read-only") << true << QByteArray("-") << qint64(0);
        QTest::newRow("a read-only data folder with a gone copy's lock")
            << folder("read-only-left") << true
            << "2147483646\ncorvalith\n" + QSysInfo::machineHostName().toUtf8() + "\n"
            << qint64(0);
        // Past the time a copy takes to write it: no copy is making it.
        QTest::newRow("a read-only data folder with an old empty lock")
            << folder("read-only-empty") << true << QByteArray()
            << qint64(SingleInstanceLock::StaleMs + 2000);
    }
    // One message naming the folder and the lock's file, whatever the folder holds.
    void lockThatCannotBeMadeIsToldAndTheStartGoesOn() {
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        QFETCH(QByteArray, leftLock);
        QFETCH(qint64, ageMs);
        SingleInstanceLock lock(folder);
        // Has to happen before the folder is made read-only, as the file could not be created
        // afterwards.
        if (leftLock != "-")
            writeLock(lock.lockFilePath(), leftLock, ageMs);
        // Filled only for the rows that ask for it, and kept to the end of the test so that it
        // outlasts InitDataFolder.
        std::optional<ReadOnlyFolder> unwritable;
        if (readOnly) {
            unwritable.emplace(folder);
            // Makes sure the folder really refuses writes; otherwise the lock would be made and
            // the missing warning would point at the wrong cause.
            QVERIFY(!unwritable->writable());
        }
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QString());
        // Returns true although there is no lock: the user is warned and the program starts,
        // unlike the refusal when another copy is running.
        QVERIFY(InitDataFolder(lock, folder));
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.prompts().first().icon, MessageIcon::Warning);
        const QString text = dialogs.prompts().first().text;
        // The folder is named by its resolved path. For /proc/self, which is a link, that is
        // /proc/ followed by the process number.
        const QString named =
            QStringLiteral("The lock that keeps a second copy of the program from this data "
                           "folder cannot be made. The file '%1' in the folder '%2' cannot be "
                           "written: no file can be made in the folder (")
                .arg(QFileInfo(lock.lockFilePath()).fileName(),
                     QFileInfo(folder).canonicalFilePath());
        QVERIFY2(text.startsWith(named), qPrintable(text));
        // The start and the end are compared separately, because the reason between the brackets
        // is not the same everywhere.
        QVERIFY2(text.endsWith(QStringLiteral("). Make the folder and its files writable for your "
                                              "user, then try again.")),
                 qPrintable(text));
        // The current folder keeps the path as it was passed in, although the message shows the
        // resolved one.
        QCOMPARE(CurrentDataFolder::path(), folder);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

// The single-instance lock and InitDataFolder: one copy per user and data folder, the refusal's
// message, and a lock left by a copy that is gone.
#include "platform/testing/ScriptedDialogs.h"
#include "shell/CurrentDataFolder.h"
#include "shell/InitDataFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace corvalith;

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Dialogs::setProgramTitle(ProgramInfo::title()); }
    void oneCopyPerDataFolder();
    void secondCopyIsToldAndFixesNothing();
    void lockOfAVanishedCopyIsTakenOver();
};

void TestSingleInstance::oneCopyPerDataFolder() {
    SingleInstanceLock first(QStringLiteral("/srv/data/Corvalith-17"));
    QVERIFY(first.tryAcquire());
    QVERIFY(first.tryAcquire()); // asking again keeps it
    QVERIFY(first.lockFilePath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                                            QLatin1Char('/')));

    SingleInstanceLock second(QStringLiteral("/srv/data/Corvalith-17/"));
    QVERIFY(!second.tryAcquire());
    SingleInstanceLock otherFolder(QStringLiteral("/srv/other/Corvalith-17"));
    QVERIFY(otherFolder.tryAcquire());
}

void TestSingleInstance::secondCopyIsToldAndFixesNothing() {
    ScriptedDialogs dialogs;
    CurrentDataFolder::set(QString());
    SingleInstanceLock running(QStringLiteral("/srv/data/jobs"));
    QVERIFY(InitDataFolder(running, QStringLiteral("/srv/data/jobs")));
    QCOMPARE(CurrentDataFolder::path(), QStringLiteral("/srv/data/jobs"));
    QVERIFY(dialogs.prompts().isEmpty());

    CurrentDataFolder::set(QString());
    SingleInstanceLock another(QStringLiteral("/srv/data/jobs"));
    dialogs.expectMessage(
        QStringLiteral("You cannot run more than one instance of the Corvalith program at once."));
    QVERIFY(!InitDataFolder(another, QStringLiteral("/srv/data/jobs")));
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.prompts().first().icon, MessageIcon::None);
    QCOMPARE(dialogs.prompts().first().buttons, MessageButtons::Ok);
    QCOMPARE(dialogs.prompts().first().title, QStringLiteral("Corvalith"));
    QVERIFY(CurrentDataFolder::path().isEmpty());
}

void TestSingleInstance::lockOfAVanishedCopyIsTakenOver() {
    QString path;
    {
        SingleInstanceLock probe(QStringLiteral("/srv/data/crashed"));
        path = probe.lockFilePath();
    }
    // What a copy that crashed leaves: a lock naming a process that no longer runs.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("2147483646\ncorvalith\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstanceLock next(QStringLiteral("/srv/data/crashed"));
    QVERIFY(next.tryAcquire());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

// The shell's part of the main window's load: the splash closed, the program folder recorded,
// the schema upgrade run under the load's rule for failures.
#include "fixtures/WindowTestFixture.h"
#include "mainwindow/frmopt.h"
#include "shell/HelpFile.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

using namespace corvalith;

// Runs whole main window loads through the fixture and judges each by what it leaves behind:
// prompts, stored settings, files on disk and the splash. Every test run builds its own
// WindowTestFixture and arranges its starting state before loadedMainWindow(), because the load
// acts on what it finds at that moment. Settings and prompts are then read back from the same
// fixture.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartOnCurrentFilesIsSilent();
    void missingFileBelowVersion4ShowsTheErrorNumber();
    void badSettingsValuesCountAsMissing_data();
    void badSettingsValuesCountAsMissing();
};

void TestStartup::firstStartOnCurrentFilesIsSilent() {
    WindowTestFixture fixture; // no Version entry: every version step runs
    auto* splash = new frmSplash(nullptr);
    // The load may delete the splash, and this pointer then turns null, where the raw one would
    // dangle.
    QPointer<frmSplash> alive(splash);
    splash->show();
    fixture.loadedMainWindow();
    // Either outcome passes: the splash destroyed, or still allocated but hidden.
    QVERIFY(!alive || !alive->isVisible());
    // Frees a splash that was only hidden; if it is already gone this deletes null, which does
    // nothing.
    delete alive.data();
    QVERIFY(fixture.dialogs().prompts().isEmpty());
    QCOMPARE(fixture.settings().read(QStringLiteral("Path"), QStringLiteral("Corvalith")),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QCOMPARE(HelpFile::current(), HelpFile::pathIn(QCoreApplication::applicationDirPath()));
}

void TestStartup::missingFileBelowVersion4ShowsTheErrorNumber() {
    WindowTestFixture fixture;
    // 3.5 is below 4, which puts the load on the path where a missing file is reported by number.
    fixture.settings().write(QStringLiteral("Version"), QStringLiteral("Corvalith"),
                             QStringLiteral("3.5"));
    QVERIFY(QFile::remove(fixture.dataFile(QStringLiteral("equipdata.mdb"))));
    // The box names the file as well as the number.
    fixture.dialogs().expectMessage(
        QStringLiteral("Error # 3024 - Please report Error number if problem continues.\n\n"
                       "Could not find file '%1'.")
            .arg(fixture.dataFile(QStringLiteral("equipdata.mdb"))));
    fixture.loadedMainWindow();
    // Exactly one prompt: the failure must not be reported again by a later step.
    QCOMPARE(fixture.dialogs().prompts().size(), 1);
    QCOMPARE(fixture.dialogs().prompts().first().icon, MessageIcon::Critical);
    // The program folder was recorded before the failure.
    QVERIFY(
        !fixture.settings().read(QStringLiteral("Path"), QStringLiteral("Corvalith")).isEmpty());
    // The failed load must not leave a newly created file under the missing name.
    QVERIFY(!QFile::exists(fixture.dataFile(QStringLiteral("equipdata.mdb"))));
}

void TestStartup::badSettingsValuesCountAsMissing_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("gridFont");
    // 1e999 is a well-formed number but beyond a double, whose largest value is about 1.8e308. It
    // therefore fails differently from abc, which does not parse at all; the rows try both kinds
    // on each setting.
    QTest::newRow("version overflows, font not a number") << "1e999"
                                                          << "abc";
    QTest::newRow("version not a number, font overflows") << "abc"
                                                          << "1e999";
    QTest::newRow("version overflows below zero, font out of range") << "-1e999"
                                                                     << "400";
}
void TestStartup::badSettingsValuesCountAsMissing() {
    QFETCH(QString, version);
    QFETCH(QString, gridFont);
    WindowTestFixture fixture;
    SettingsFile settings = fixture.settings();
    QVERIFY(settings.write(QStringLiteral("Version"), QStringLiteral("Corvalith"), version));
    QVERIFY(settings.write(QStringLiteral("Velbrin"), QStringLiteral("GridFont"), gridFont));
    fixture.loadedMainWindow();
    // Checked apart from the prompts, since a load that failed silently would also leave that list
    // empty.
    QVERIFY(fixture.loadSucceeded());
    QVERIFY(fixture.dialogs().prompts().isEmpty());
    // The grid font as with no stored size: the laid-out 12, stored again.
    QCOMPARE(settings.read(QStringLiteral("Velbrin"), QStringLiteral("GridFont")),
             QStringLiteral("12"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

// The splash window: its texts, the progress to 50, keys ignored, and one second later the
// progress to 100 and the main window.
#include "platform/Timer.h"
#include "shell/WindowRegistry.h"
#include "shell/frmSplash.h"

#include <QPointer>
#include <QTest>

using namespace corvalith;

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void loadShowsVersionAndStopsAtFifty();
    void keysChangeNothingAndTheTimerOpensTheMainWindowOnce();
};

void TestSplash::loadShowsVersionAndStopsAtFifty() {
    int mainWindowShown = 0;
    frmSplash splash([&] { ++mainWindowShown; });
    splash.Load();
    QCOMPARE(splash.versionText(), QStringLiteral("Version 17.2.0"));
    QCOMPARE(splash.productNameText(), QStringLiteral("Corvalith"));
    QCOMPARE(splash.progress(), 50);
    QVERIFY(splash.isTimerRunning());
    QCOMPARE(mainWindowShown, 0);
    QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmSplash")), &splash);
}

void TestSplash::keysChangeNothingAndTheTimerOpensTheMainWindowOnce() {
    int mainWindowShown = 0;
    int progressWhenShown = -1;
    QPointer<frmSplash> splash;
    splash = new frmSplash([&] {
        ++mainWindowShown;
        progressWhenShown = splash ? splash->progress() : -1;
        // As the main window's load does: it closes the splash first.
        WindowRegistry::instance().close(QStringLiteral("frmSplash"));
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Load();
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4, Qt::Key_A}) {
        QTest::keyClick(splash, Qt::Key(key));
    }
    QTest::keyClick(splash, Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(splash->progress(), 50);
    QVERIFY(splash->isVisible());
    QCOMPARE(mainWindowShown, 0);
    // One second from the load, said by the timer rather than timed by a clock.
    const auto timers = splash->findChildren<Timer*>();
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first()->interval(), 1000);
    QVERIFY(timers.first()->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(mainWindowShown, 1, 5000);
    QCOMPARE(progressWhenShown, 100);
    QTRY_VERIFY(!splash); // closed and gone
    QTest::qWait(1200);
    QCOMPARE(mainWindowShown, 1);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"

// Closing the main window: the question and its answers, the version record, and the exit road
// with secondary windows open.
#include "fixtures/WindowTestFixture.h"
#include "form/MainWindowState.h"
#include "mainwindow/frmopt.h"
#include "shell/CloseConsent.h"
#include "shell/WindowRegistry.h"

#include <QLineEdit>
#include <QTest>

using namespace corvalith;

namespace {

// Scripted and compared as the exact text, so a change of wording in the main window has to be
// made here too.
const QString Question = QStringLiteral("Would you like to save this Job before exiting?");

// A secondary window standing in for one that a later subsystem builds.
class SecondaryWindow : public QWidget {
public:
    explicit SecondaryWindow(const QString& name) {
        setObjectName(name);
        // Registering is what makes UnloadAllForms and the main window's closing aware of this
        // window; showing it alone would not.
        WindowRegistry::instance().add(name, this);
    }
};

// A window with unkept work that asks its own question, counting how often it was asked.
class UnkeptWorkWindow : public SecondaryWindow, public CloseConsent {
public:
    // The answer is fixed at construction, so a test decides beforehand whether this window will
    // agree to close.
    UnkeptWorkWindow(const QString& name, bool consents)
        : SecondaryWindow(name), m_consents(consents) {}
    bool mayClose() override {
        // Counted before answering, so a refusal counts as well and a second question in one close
        // would show up as 2.
        ++asked;
        return m_consents;
    }
    int asked = 0;

private:
    bool m_consents;
};

} // namespace

// Each test builds its own WindowTestFixture, which supplies the main window, scripted answers and
// a settings store, then scripts the reply to the job question and closes. What is checked is the
// return value of close, which windows are still visible and what was written to the settings.
// There are two ways in: window.close(), and UnloadAllForms for the tool "Exit", and they treat
// secondary windows differently when the user cancels. Answers must be scripted before the close
// that asks for them.
class TestShutdown : public QObject {
    Q_OBJECT
private slots:
    void noWritesTheVersionAndCloses();
    void cancelWritesNothingAndStaysOpen();
    void yesWithoutJobNumberStaysOpen();
    void exitWithSecondaryWindowAsksOnce_data();
    void exitWithSecondaryWindowAsksOnce();
    void questionHasNoIconAndTheProgramTitle();
    void unkeptWorkAskedAfterTheJobBeforeAnyClose_data();
    void unkeptWorkAskedAfterTheJobBeforeAnyClose();
};

void TestShutdown::noWritesTheVersionAndCloses() {
    WindowTestFixture fixture;
    frmopt& window = fixture.mainWindow();
    window.show();
    fixture.dialogs().expectMessage(Question, MessageAnswer::No);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!fixture.mainWindowOpen());
    // The version record is written on the way out, in the settings form "17.20" and not as
    // "17.2.0".
    QCOMPARE(fixture.settings().read(QStringLiteral("Version"), QStringLiteral("Corvalith")),
             QStringLiteral("17.20"));
}

void TestShutdown::cancelWritesNothingAndStaysOpen() {
    WindowTestFixture fixture;
    // An older version is stored first, so that a write during the cancelled close would change it
    // and be noticed.
    fixture.settings().write(QStringLiteral("Version"), QStringLiteral("Corvalith"),
                             QStringLiteral("4.12"));
    // Taken after that write and before the close. Comparing the whole file's bytes catches any
    // change, not only one to the version.
    const QByteArray before = fixture.settingsBytes();
    frmopt& window = fixture.mainWindow();
    window.show();
    fixture.dialogs().expectMessage(Question, MessageAnswer::Cancel);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(fixture.mainWindowOpen());
    QCOMPARE(fixture.settingsBytes(), before);
}

void TestShutdown::yesWithoutJobNumberStaysOpen() {
    WindowTestFixture fixture;
    frmopt& window = fixture.mainWindow();
    window.show();
    // Two messages in a row: Yes starts the save, which stops at the missing job number, and that
    // failure cancels the close.
    fixture.dialogs()
        .expectMessage(Question, MessageAnswer::Yes)
        .expectMessage(QStringLiteral("You must enter a job number!"));
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    // A save that fails must not leave the version record behind either.
    QVERIFY(fixture.settingsBytes().isEmpty());

    // The user can then give a Job# or answer No and close.
    fixture.dialogs().expectMessage(Question, MessageAnswer::No);
    // The earlier refusal leaves nothing behind: the question is asked afresh and No closes as
    // usual.
    QVERIFY(window.close());
    QVERIFY(!fixture.mainWindowOpen());
}

void TestShutdown::exitWithSecondaryWindowAsksOnce_data() {
    // The answer travels through the table as an int and is turned back into MessageAnswer in the
    // test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("mainOpenAfter");
    QTest::newRow("No") << int(MessageAnswer::No) << false;
    QTest::newRow("Cancel") << int(MessageAnswer::Cancel) << true;
}

void TestShutdown::exitWithSecondaryWindowAsksOnce() {
    QFETCH(int, answer);
    QFETCH(bool, mainOpenAfter);
    WindowTestFixture fixture;
    frmopt& window = fixture.mainWindow();
    window.show();
    // One name on each side of the main window in the unload order, so the test covers a window
    // reached before the question is asked and one reached after it.
    SecondaryWindow conversion(QStringLiteral("frmari1")); // before the main window in the order
    SecondaryWindow savings(QStringLiteral("frmyear"));    // after it
    conversion.show();
    savings.show();
    fixture.dialogs().expectMessage(Question, MessageAnswer(answer));
    UnloadAllForms(); // the tool "Exit"
    // Three windows are unloaded but the list holds the question once, so the secondary windows
    // neither ask it themselves nor make the main window repeat it.
    QCOMPARE(fixture.dialogs().messageTexts(), QStringList{Question});
    QVERIFY(!conversion.isVisible());
    QVERIFY(!savings.isVisible()); // closed even when the main window stays
    QCOMPARE(window.isVisible(), mainOpenAfter);
    QCOMPARE(fixture.mainWindowOpen(), mainOpenAfter);
    // After Cancel nothing has been written, so the read gives an empty string. After No it gives
    // the same record as a plain close.
    QCOMPARE(fixture.settings().read(QStringLiteral("Version"), QStringLiteral("Corvalith")),
             mainOpenAfter ? QString() : QStringLiteral("17.20"));
}

void TestShutdown::questionHasNoIconAndTheProgramTitle() {
    WindowTestFixture fixture;
    frmopt& window = fixture.mainWindow();
    // Cancel keeps the window open; the test only needs the prompt to have been shown.
    fixture.dialogs().expectMessage(Question, MessageAnswer::Cancel);
    window.close();
    const ScriptedDialogs::Prompt& prompt = fixture.dialogs().prompts().first();
    QCOMPARE(prompt.icon, MessageIcon::None);
    QCOMPARE(prompt.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(prompt.title, QStringLiteral("Corvalith"));
}

void TestShutdown::unkeptWorkAskedAfterTheJobBeforeAnyClose_data() {
    QTest::addColumn<int>("jobAnswer");
    QTest::addColumn<bool>("consents");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("closes");
    // Consent is asked for once and given, so the job answer No lets all windows close.
    QTest::newRow("No, the proposal may close") << int(MessageAnswer::No) << true << 1 << true;
    QTest::newRow("No, the proposal keeps the program open")
        << int(MessageAnswer::No) << false << 1 << false;
    // The window would consent here, so the count of 0 and the open windows can come only from the
    // Cancel on the job.
    QTest::newRow("Cancel on the job asks no window")
        << int(MessageAnswer::Cancel) << true << 0 << false;
}

void TestShutdown::unkeptWorkAskedAfterTheJobBeforeAnyClose() {
    QFETCH(int, jobAnswer);
    QFETCH(bool, consents);
    QFETCH(int, asked);
    QFETCH(bool, closes);
    WindowTestFixture fixture;
    frmopt& window = fixture.mainWindow();
    window.show();
    SecondaryWindow savings(QStringLiteral("frmyear"));
    UnkeptWorkWindow view(QStringLiteral("frmvwsurvey"), consents);
    savings.show();
    view.show();
    fixture.dialogs().expectMessage(Question, MessageAnswer(jobAnswer));
    // Closing the main window directly differs from UnloadAllForms: a refusal here leaves every
    // window open, the secondary ones included.
    QCOMPARE(window.close(), closes);
    QCOMPARE(view.asked, asked);
    QCOMPARE(window.isVisible(), !closes);
    // This window has no say of its own. If it were closed before the other was asked, it would be
    // gone in the row where consent is refused.
    QCOMPARE(savings.isVisible(), !closes);
    QCOMPARE(view.isVisible(), !closes);
    QCOMPARE(fixture.mainWindowOpen(), !closes);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"

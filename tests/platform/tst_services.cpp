#include "core/Error.h"
#include "platform/BusyCursor.h"
#include "platform/CommandBar.h"
#include "platform/Dialogs.h"
#include "platform/ProgressBar.h"
#include "platform/Timer.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <stdexcept>

using namespace corvalith;

// Five of the tests are about the scripted dialogs themselves, since other tests rely on them to
// fail when a prompt is wrong, missing or not expected.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    // Prompts that give no title of their own are recorded under this one.
    void init() { Dialogs::setProgramTitle("Corvalith"); }

    void scriptedDialogsAnswerInOrder();
    void scriptedDialogsFlagUnexpectedPrompts();
    void scriptedDialogsAnswerAQuestionWheneverAsked();
    void scriptedDialogsFailTheRunningTest();
    void scriptedDialogsFlagPromptsThatNeverCame();
    void busyCursorRestoredOnEveryPath();
    void commandBarDispatchesByName();
    void commandBarCaptionsAndTips();
    void timerTicksWhileEnabled();
    void progressBarRange();

private:
    // The program's prompts, as a window would put them.
    static bool askSave() {
        // The second question is put only when the first is answered with Ok, so a script for the
        // full path needs two steps.
        if (Dialogs::instance().message("Please enter Job#") != MessageAnswer::Ok)
            return false;
        return Dialogs::instance().message("Do you wish to save this Job?", MessageButtons::YesNo,
                                           MessageIcon::Question, "Save Job") == MessageAnswer::Yes;
    }
};

// Runs one step of each kind through the service, then reads the record back.
void TestServices::scriptedDialogsAnswerInOrder() {
    // The address is kept to prove at the end that the very same service is back in place.
    Dialogs* real = &Dialogs::instance();
    {
        ScriptedDialogs dialogs;
        QCOMPARE(&Dialogs::instance(), &dialogs);
        // Each call adds a step and returns the object, so the script reads in the order the
        // prompts must come.
        dialogs.expectMessage("Please enter Job#")
            .expectMessage("Do you wish to save this Job?", MessageAnswer::Yes)
            .expectMessage("", MessageAnswer::No) // any text
            .expectSaveFile("/tmp/grid.csv")
            .expectOpenFile("")
            .expectPrinter(true)
            .expectFont(QFont("Liberation Sans", 14));
        // Uses up the first two steps. The first was scripted without an answer and gives Ok.
        QVERIFY(askSave());
        QCOMPARE(Dialogs::instance().message("Another question?", MessageButtons::YesNoCancel),
                 MessageAnswer::No);
        QCOMPARE(Dialogs::instance().saveFileName({"Save Grid", {}, {}, "CSV (*.csv)"}),
                 QStringLiteral("/tmp/grid.csv"));
        QCOMPARE(Dialogs::instance().openFileName({"Open Template", {}, {}, {}}), QString());
        QPrinter printer;
        QVERIFY(Dialogs::instance().choosePrinter(printer));
        const std::optional<QFont> font = Dialogs::instance().chooseFont(QFont());
        QVERIFY(font.has_value());
        QCOMPARE(font->pointSize(), 14);

        QVERIFY_ANSWERED(dialogs);
        QVERIFY(dialogs.failures().isEmpty());
        QCOMPARE(dialogs.messageTexts(),
                 (QStringList{"Please enter Job#", "Do you wish to save this Job?",
                              "Another question?"}));
        const auto& prompts = dialogs.prompts();
        // Three messages, a save, an open, a printer and a font prompt make seven.
        QCOMPARE(prompts.size(), 7);
        QCOMPARE(prompts[0].title, QStringLiteral("Corvalith")); // the program title by default
        QCOMPARE(prompts[1].title, QStringLiteral("Save Job"));
        QCOMPARE(prompts[1].icon, MessageIcon::Question);
        QCOMPARE(prompts[1].buttons, MessageButtons::YesNo);
        QCOMPARE(prompts[3].kind, ScriptedDialogs::Kind::SaveFile);
        // A file prompt has no message, so its title is recorded as the text.
        QCOMPARE(prompts[3].text, QStringLiteral("Save Grid"));
    }
    // The block has ended and the scripted object is gone, which restores the earlier service.
    QCOMPARE(&Dialogs::instance(), real);
}

void TestServices::scriptedDialogsFlagUnexpectedPrompts() {
    ScriptedDialogs dialogs;
    // Faults are then collected in failures() instead of failing this test, which causes them on
    // purpose.
    dialogs.setFailTest(false);
    dialogs.expectMessage("Please enter Job#");
    // A text other than the scripted one is flagged and given the answer that does least; the
    // scripted prompt is still awaited.
    QCOMPARE(Dialogs::instance().message("Delete this job?", MessageButtons::YesNo),
             MessageAnswer::No);
    // The least harmful answer depends on the buttons: No for Yes/No above, Cancel for OK/Cancel
    // here.
    QCOMPARE(Dialogs::instance().message("More?", MessageButtons::OkCancel), MessageAnswer::Cancel);
    QCOMPARE(dialogs.failures().size(), 2);
    // A failure names both the prompt expected and the one that came, so a log is enough to see
    // the mismatch.
    QVERIFY(dialogs.failures()[0].contains("Please enter Job#"));
    QVERIFY(dialogs.failures()[0].contains("Delete this job?"));
    QVERIFY(dialogs.failures()[1].contains("More?"));
    QVERIFY(!dialogs.allAnswered());
    // What a failing check prints: the prompt still awaited, then what came instead.
    const QString waiting = dialogs.unanswered();
    QVERIFY2(waiting.startsWith("scripted message box \"Please enter Job#\" not shown;") &&
                 waiting.contains("Delete this job?") && waiting.contains("More?"),
             qPrintable(waiting));
    // The two wrong prompts did not use up the step, so the right one still finds its answer.
    QCOMPARE(Dialogs::instance().message("Please enter Job#"), MessageAnswer::Ok);
    QVERIFY_ANSWERED(dialogs);
    QCOMPARE(dialogs.unanswered(), QString());
    Dialogs::instance().message("Past the script");
    // With the script used up there is no expected prompt to name, so the third failure just calls
    // this one unexpected.
    QCOMPARE(dialogs.failures().size(), 3);
    QVERIFY(dialogs.failures()[2].startsWith("unexpected"));

    // An answer the buttons cannot give is a fault of the script.
    ScriptedDialogs inner;
    inner.setFailTest(false);
    inner.expectMessage("Save?", MessageAnswer::Ok);
    // Ok is not among Yes and No, so it is not passed on: the caller gets No and the mismatch is
    // recorded.
    QCOMPARE(Dialogs::instance().message("Save?", MessageButtons::YesNo), MessageAnswer::No);
    QCOMPARE(inner.failures().size(), 1);
    // The wrong kind of dialog does not match a message step.
    inner.expectMessage("Pick a file");
    QCOMPARE(Dialogs::instance().openFileName({"Pick a file", {}, {}, {}}), QString());
    QCOMPARE(inner.failures().size(), 2);
    QCOMPARE(dialogs.failures().size(), 3); // the outer one heard nothing while replaced
}

// A standing answer serves its question out of the script's turn, as often as it comes; in
// its turn the script answers.
void TestServices::scriptedDialogsAnswerAQuestionWheneverAsked() {
    ScriptedDialogs dialogs;
    dialogs.answerWhenAsked("Save first?", MessageAnswer::No);
    dialogs.expectMessage("Done");
    const auto ask = [] {
        return Dialogs::instance().message("Save first?", MessageButtons::YesNoCancel);
    };
    QCOMPARE(ask(), MessageAnswer::No);
    QCOMPARE(ask(), MessageAnswer::No);
    QCOMPARE(Dialogs::instance().message("Done"), MessageAnswer::Ok);
    // The same question now has a step in turn, which goes before the standing answer: Cancel
    // instead of No.
    dialogs.expectMessage("Save first?", MessageAnswer::Cancel);
    QCOMPARE(ask(), MessageAnswer::Cancel);
    // Prompts served by the standing answer are recorded as well: two of them, "Done" and the last
    // question.
    QCOMPARE(dialogs.prompts().size(), 4);
    QCOMPARE(dialogs.failures(), QStringList());
    QVERIFY_ANSWERED(dialogs);
}

void TestServices::scriptedDialogsFailTheRunningTest() {
    ScriptedDialogs dialogs;
    // Applies to the next check made, which is the failure raised inside the message call. If that
    // call raised none, the comparison below would pass while marked to fail, and that counts as a
    // failure.
    QEXPECT_FAIL("", "an unexpected prompt fails the running test", Continue);
    Dialogs::instance().message("Nobody scripted this");
    QCOMPARE(dialogs.failures().size(), 1);
}

void TestServices::scriptedDialogsFlagPromptsThatNeverCame() {
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("All Databases Compacted");
        QVERIFY(!dialogs.allAnswered());
        // The expected failure is raised when the object is destroyed at the end of this block. No
        // check may come between, as it would use up the mark.
        QEXPECT_FAIL("", "a scripted prompt that never came fails the test", Continue);
    }
}

// The cursor must come back when a guard is left by an exception as well as by an early restore.
void TestServices::busyCursorRestoredOnEveryPath() {
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor busy;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor nested;
            // Qt keeps override cursors on a stack, so giving back the nested one uncovers the one
            // set by the outer guard.
            nested.restore();
            QVERIFY(QGuiApplication::overrideCursor() != nullptr); // the outer guard holds
        }
        // Leaving the try block destroys the outer guard before the handler runs, which gives its
        // cursor back.
        throw Error(3343, "damaged");
    } catch (const Error&) {
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor busy;
        // Repeats the check with a standard exception, as the guard does not depend on the type
        // thrown.
        throw std::runtime_error("other");
    } catch (const std::exception&) {
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Tools are addressed by name, and a click reports that name whether it comes from code, from an
// action or from the mouse.
void TestServices::commandBarDispatchesByName() {
    CommandBar bar;
    bar.addMenu("subfile", "File");
    bar.addMenuTool("subfile", "mnuopen", "Open Project Data");
    bar.addMenuTool("subfile", "mnusave", "Save/Update Current Project Data");
    bar.addMenuSeparator("subfile");
    bar.addMenuTool("subfile", "mnuexit", "Exit");
    bar.addMenu("bdhelp", "Help");
    bar.addMenuTool("bdhelp", "mnuabout", "About...");
    bar.addBarTool("Calculator", "Calculator");
    // The same name is used a second time, now straight on the bar. Both actions belong to the
    // tool, and a listener gets one name from either.
    bar.addBarTool("mnuexit", "Exit");
    QStringList clicked;
    connect(&bar, &CommandBar::toolClicked, this, [&](const QString& name) { clicked << name; });

    bar.clickTool("mnusave");
    // The actions are listed in the order added, so the last one is the one on the bar and not the
    // one in the File menu.
    bar.actions("mnuexit").last()->trigger(); // the Exit straight on the bar
    // A menu counts as a tool too and reports its own name.
    bar.clickTool("subfile");
    QCOMPARE(clicked, (QStringList{"mnusave", "mnuexit", "subfile"}));
    QCOMPARE(bar.actions("mnuexit").size(), 2);
    // Unknown names throw instead of being ignored, both for a click and for a menu to add to.
    QVERIFY_THROWS_EXCEPTION(Error, bar.clickTool("mnunothing"));
    QVERIFY_THROWS_EXCEPTION(Error, bar.addMenuTool("nomenu", "x", "X"));

    // The user's clicks: a tool on the bar, and a menu that opens.
    bar.resize(500, bar.sizeHint().height());
    bar.show();
    // The clicks below are aimed at positions on screen, so the bar must be laid out and shown
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    clicked.clear();
    QAction* calculator = bar.actions("Calculator").first();
    // An action is no widget. Its place is asked from the menu bar, and the click goes to the
    // middle of it.
    QTest::mouseClick(bar.menuBar(), Qt::LeftButton, {},
                      bar.menuBar()->actionGeometry(calculator).center());
    QCOMPARE(clicked, QStringList{"Calculator"});
    QAction* help = bar.actions("bdhelp").first();
    QTest::mouseClick(bar.menuBar(), Qt::LeftButton, {},
                      bar.menuBar()->actionGeometry(help).center());
    // The menu must be open before a position inside it can be clicked. Opening it has already
    // reported "bdhelp".
    QTRY_VERIFY(help->menu()->isVisible());
    QCOMPARE(clicked, (QStringList{"Calculator", "bdhelp"}));
    QTest::mouseClick(help->menu(), Qt::LeftButton, {},
                      help->menu()->actionGeometry(bar.actions("mnuabout").first()).center());
    QCOMPARE(clicked, (QStringList{"Calculator", "bdhelp", "mnuabout"}));
}

void TestServices::commandBarCaptionsAndTips() {
    CommandBar bar;
    bar.addMenu("subsetup", "Setup");
    bar.addMenuTool("subsetup", "mnucfactor", "Set Cfactor", "Default Cfactor setting");
    bar.addButton("cmdBold", "Bold", "Bold text");
    QVERIFY(bar.hasTool("mnucfactor"));
    QVERIFY(!bar.hasTool("Set Cfactor")); // tools are known by name, not caption
    QCOMPARE(bar.caption("mnucfactor"), QStringLiteral("Set Cfactor"));
    QCOMPARE(bar.tip("mnucfactor"), QStringLiteral("Default Cfactor setting"));
    bar.setCaption("mnucfactor", "Cfactor...");
    bar.setTip("cmdBold", "Make bold");
    QCOMPARE(bar.caption("mnucfactor"), QStringLiteral("Cfactor..."));
    QCOMPARE(bar.tip("cmdBold"), QStringLiteral("Make bold"));
    // The button is what puts the tool bar to use. isHidden() is asked because isVisible() would
    // be false as long as the window itself is not shown.
    QVERIFY(!bar.toolBar()->isHidden());
    QVERIFY_THROWS_EXCEPTION(Error, bar.caption("missing"));

    QSignalSpy clicked(&bar, &CommandBar::toolClicked);
    bar.setToolEnabled("cmdBold", false);
    // Triggering the action takes the same path as a click, so a disabled tool is silent for code
    // as well.
    bar.actions("cmdBold").first()->trigger();
    QCOMPARE(clicked.count(), 0); // a disabled tool does nothing
}

void TestServices::timerTicksWhileEnabled() {
    Timer timer;
    int ticks = 0;
    connect(&timer, &Timer::tick, this, [&] { ++ticks; });
    // Ticking needs both a running state and an interval, in either order. Here the interval comes
    // second and starts the ticks.
    timer.setEnabled(true); // no interval yet: no ticks
    QTest::qWait(30);
    QCOMPARE(ticks, 0);
    timer.setInterval(10);
    QTRY_VERIFY(ticks >= 2);
    timer.setEnabled(false);
    // Read after stopping, with no event loop run in between. The 40 ms wait would hold about four
    // ticks of 10 ms if the timer still ran.
    const int stopped = ticks;
    QTest::qWait(40);
    QCOMPARE(ticks, stopped);
    QVERIFY(!timer.isEnabled());
}

// 100 is still within the range and 101 is not. The refused value throws and leaves the bar where
// it was.
void TestServices::progressBarRange() {
    ProgressBar bar;
    for (int value : {10, 20, 30, 100})
        bar.setValue(value);
    QCOMPARE(bar.value(), 100);
    QVERIFY_THROWS_EXCEPTION(Error, bar.setValue(101));
    QCOMPARE(bar.value(), 100);
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"

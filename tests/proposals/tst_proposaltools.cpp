// Every tool of the Proposal View screen's command bar clicked on the real window: the editor
// commands it runs, or its own action; and the program's exit with an edited proposal.
#include "ProposalWorld.h"
#include "fixtures/WhenModalWaits.h"
#include "form/CustomerBox.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandBar.h"
#include "platform/CommandButton.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "proposals/BulletOption.h"
#include "proposals/PaperSizeButton.h"
#include "proposals/PaperSizeOption.h"
#include "proposals/ProposalCommandBar.h"
#include "proposals/frmbullet.h"
#include "proposals/frmsize.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/editor/EditorCommand.h"
#include "shell/CloseConsent.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvalith;
using corvalith::testing::whenModalWaits;

// A test opens the proposal view in a main window built for that test, clicks a tool by name and
// then reads the outcome from the editor Toc1, the shared ProposalGlobals or the open windows.
// Editor tools are judged by the numbers Toc1 reports through commandRun, and the others by what
// they change. Answers to prompts and modal dialogs are set up before the click, because the click
// does not return until they are answered. The last test clicks no tool: it closes the main window
// and follows the exit through the windows that may refuse it.
class TestProposalTools : public QObject {
    Q_OBJECT
private slots:
    void editorCommands_data();
    void editorCommands();
    void everyPlacedToolIsInTheTable();
    void bulletsActOnTheView_data();
    void bulletsActOnTheView();
    void paperSizeActsOnTheView();
    void exitClosesThisWindowOnly();
    void programExitAsksAboutTheProposal();
};

namespace {

// The view's tools that send editor commands, and the numbers they send.
const QList<std::pair<const char*, QList<int>>>& commandTools() {
    // The numbers stand in sending order, which editorCommands() compares: mnuleftindent must send
    // 785 and then 659. everyPlacedToolIsInTheTable() reads the same list, so an entry here must
    // also be a tool on the view's bar.
    static const QList<std::pair<const char*, QList<int>>> tools = {
        {"mnunew", {626}},          {"mnusave", {640}},
        {"mnusaveas", {641}},       {"mnuprtoptions", {645}},
        {"mnuprint", {643}},        {"mnumargins", {644}},
        {"mnucut", {628}},          {"mnucopy", {629}},
        {"mnupaste", {630}},        {"mnufonts", {655}},
        {"mnufontcolor", {654}},    {"mnupagebreak", {670}},
        {"mnutabset", {734}},       {"mnutabclear", {666}},
        {"mnutabclearall", {667}},  {"mnudraw", {726}},
        {"mnudrawedit", {736}},     {"mnubox", {725}},
        {"mnubackground", {737}},   {"mnubmp", {632}},
        {"mnueditpict", {685}},     {"mnusnap", {728}},
        {"mnutblborder", {701}},    {"mnutblbordercolor", {786}},
        {"mnutblcellcolor", {765}}, {"mnutblshade", {702}},
        {"mnuvertcell", {750}},     {"mnuinserttable", {694}},
        {"mnuinsertrow", {695}},    {"mnukeeprow", {764}},
        {"mnusplitcells", {696}},   {"mnutblheight", {703}},
        {"mnurowpos", {700}},       {"mnumergecells", {697}},
        {"mnuview", {744}},         {"mnuruler", {680}},
        {"mnuzoom", {733}},         {"mnuundo", {638}},
        {"mnuredo", {747}},         {"mnuleft", {EditorCommand::AlignLeft}},
        {"mnucenter", {657}},       {"mnuright", {658}},
        {"mnubold", {648}},         {"mnuitalic", {650}},
        {"mnuunderline", {649}},    {"mnuleftindent", {785, 659}},
        {"mnurightindent", {660}},  {"mnuinsertcol", {704}},
        {"mnushowgrid", {699}},
    };
    return tools;
}
// The view's tools with an action of their own, and the menu headers and Help, which run none.
const QStringList OwnTools{"mnuopen",          "mnupagesize", "mnuexit",
                           "mnuformatbullets", "mnubullet",   "mnurefreshscreen"};

// A window after the view in the exit's order that will not close.
struct Refusing : QWidget, CloseConsent {
    Refusing() { WindowRegistry::instance().add("frmrebate", this); }
    bool mayClose() override {
        ++asked;
        return false;
    }
    // Shows that the exit got as far as this window, and was not stopped by one asked earlier.
    int asked = 0;
};

} // namespace

void TestProposalTools::editorCommands_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QList<int>>("commands");
    // One row per tool, named after it so that a failure names the tool. A tool with two numbers
    // stays one row: mnuleftindent expects both from a single click.
    for (const auto& [tool, commands] : commandTools())
        QTest::newRow(tool) << QString::fromLatin1(tool) << commands;
    // These rows expect an empty list: the click must send no editor command, even where the tool
    // does something of its own, as Refresh does.
    QTest::newRow("Help") << "mnbhelp" << QList<int>{};
    QTest::newRow("a menu header") << "mnbtables" << QList<int>{};
    QTest::newRow("Refresh") << "mnurefreshscreen" << QList<int>{};
    QTest::newRow("Open, cancelled") << "mnuopen" << QList<int>{};
}

void TestProposalTools::editorCommands() {
    QFETCH(QString, tool);
    QFETCH(QList<int>, commands);
    ProposalWorld w;
    QVERIFY(w.load());
    // A field and some plain text give the commands a document to work on. With the name box set,
    // the view shows "Dear Ann, a line to work on."
    w.putTemplate("t.rtf", ProposalWorld::rtf("Dear «Name», a line to work on."));
    w.c().txtcust(CustomerBox::Name)->setText("Ann");
    frmvwsurvey* view = w.openView("t.rtf");
    QVERIFY(view);
    // Prompts the commands raise are answered as cancelled.
    w.dialogs().setFailTest(false);
    // Attached after the view has opened, so commands run by the load itself, such as the page
    // view toggle, are not counted as the tool's.
    QSignalSpy ran(view->Toc1, &RichTextEditor::commandRun);
    view->ActiveBar1->clickTool(tool);
    // The spy keeps one argument list per emission, with the command number first. Collected in
    // order, the list fails on a missing, extra or swapped command.
    QList<int> sent;
    for (const QList<QVariant>& call : ran)
        sent << call.first().toInt();
    QCOMPARE(sent, commands);
    if (tool == "mnunew") // New sends its number and nothing more: the new document's
        QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QString());
    w.dialogs().setFailTest(true);
}

void TestProposalTools::everyPlacedToolIsInTheTable() {
    ProposalWorld w;
    QVERIFY(w.load());
    frmvwsurvey* view = w.openView();
    // The check runs both ways: the expected tools must be on the bar, and the bar's buttons must
    // be among the expected tools.
    QStringList expected = OwnTools;
    for (const auto& entry : commandTools())
        expected << QString::fromLatin1(entry.first);
    QStringList placed;
    // Filtering keeps the order of the expected list, so the comparison below stops at the first
    // tool the bar lacks.
    for (const QString& tool : expected)
        if (view->ActiveBar1->hasTool(tool))
            placed << tool;
    QCOMPARE(placed, expected);
    // A button added to the view's bar without an entry in one of the two lists fails here, under
    // its own key.
    for (const QString& key : ProposalCommandBar::buttonKeys(ProposalCommandBar::Window::View))
        QVERIFY2(expected.contains(key), qPrintable(key));
}

void TestProposalTools::bulletsActOnTheView_data() {
    QTest::addColumn<QString>("tool");
    QTest::newRow("Set Bullets") << "mnubullet";
    QTest::newRow("Format Bullets") << "mnuformatbullets";
}

void TestProposalTools::bulletsActOnTheView() {
    QFETCH(QString, tool);
    ProposalWorld w;
    QVERIFY(w.load());
    w.putTemplate("t.rtf", ProposalWorld::rtf("Dear «Name»"));
    frmvwsurvey* view = w.openView("t.rtf");
    // Made the bullet target before the click, so the test can tell that the tool moves the target
    // to the view's own editor.
    RichTextEditor elsewhere; // another editor, as the designer's would be
    ProposalGlobals::instance().setBulletTarget(&elsewhere);
    RichTextEditor* target = nullptr;
    // Set up before the click, since clickTool() stays inside the modal dialog until it closes.
    // The target is read while the dialog is open, which is when the dialog needs it.
    whenModalWaits<frmbullet>("the Bullets dialog", [&](frmbullet& dialog) {
        target = ProposalGlobals::instance().bulletTarget();
        dialog.optbullet(BulletOption::UppercaseRoman)->setValue(true);
        dialog.optbullet(BulletOption::TurnOn)->setValue(true);
        dialog.vbtbullets->click();
    });
    view->ActiveBar1->clickTool(tool);
    // The target began as null, so this also fails if the dialog never came up.
    QCOMPARE(target, view->Toc1);
    const auto numbering = ParagraphNumbering::of(view->Toc1->textCursor().blockFormat());
    QVERIFY(numbering);
    QCOMPARE(numbering->kind, ParagraphNumbering::Kind::Numbering);
    QCOMPARE(numbering->style, int(ParagraphNumbering::UpperRoman));
    QVERIFY(!ParagraphNumbering::of(elsewhere.textCursor().blockFormat()));
}

void TestProposalTools::paperSizeActsOnTheView() {
    ProposalWorld w;
    QVERIFY(w.load());
    frmvwsurvey* view = w.openView();
    // The answer is prepared first for the same reason as in the bullets test: the click waits for
    // the dialog to close.
    whenModalWaits<frmsize>("the Paper Size dialog", [](frmsize& dialog) {
        dialog.optsize(PaperSizeOption::Legal)->setValue(true);
        dialog.vbtsize(PaperSizeButton::Ok)->click();
    });
    view->ActiveBar1->clickTool("mnupagesize");
    // Read from the document itself, so the size must have got past the dialog and into the page.
    QCOMPARE(view->Toc1->document().page().height, frmsize::LegalHeight);
    QCOMPARE(view->Toc1->document().page().width, frmsize::Width);
}

void TestProposalTools::exitClosesThisWindowOnly() {
    ProposalWorld w;
    QVERIFY(w.load());
    frmvwsurvey* view = w.openView();
    view->ActiveBar1->clickTool("mnuexit");
    // The window goes away only once events are processed, so the check has to wait. The chooser
    // that opened the view must outlive it.
    QTRY_VERIFY(!w.view());
    QVERIFY(w.chooser() && w.chooser()->isVisible());
}

void TestProposalTools::programExitAsksAboutTheProposal() {
    // This test needs the real main window, because its close() is what runs the program's exit.
    WindowTestFixture fixture;
    // The globals are one shared instance that outlives a test, so an earlier test's values are
    // cleared first.
    ProposalGlobals::instance().reset();
    frmopt& main = fixture.loadedMainWindow();
    main.show();
    auto& proposals =
        static_cast<MainWindowProposalWindows&>(main.body().context().proposalWindows());
    proposals.frmvwsurvey();
    auto* view = qobject_cast<frmvwsurvey*>(WindowRegistry::instance().window("frmvwsurvey"));
    QVERIFY(view);
    // Typed text makes the proposal an edited one; without it the exit would have no reason to ask
    // about saving.
    view->Toc1->insertText("A note of the user's");
    const QString job = QStringLiteral("Would you like to save this Job before exiting?");

    // Cancel on the proposal keeps every window and the program open.
    fixture.dialogs()
        .expectMessage(job, MessageAnswer::No)
        .expectMessage(frmvwsurvey::SaveQuestion, MessageAnswer::Cancel);
    // The job's question comes first and gets No, so it is the Cancel on the proposal that makes
    // close() return false.
    QVERIFY(!main.close());
    QVERIFY(main.isVisible() && view->isVisible());
    QVERIFY(fixture.mainWindowOpen());

    // No on the proposal, then a later window stops the exit: the proposal asks again.
    {
        // Lives only for this block, so that the last exit below no longer meets a window that
        // refuses.
        Refusing rebates;
        fixture.dialogs()
            .expectMessage(job, MessageAnswer::No)
            .expectMessage(frmvwsurvey::SaveQuestion, MessageAnswer::No);
        QVERIFY(!main.close());
        QCOMPARE(rebates.asked, 1);
        QVERIFY(view->isVisible());
        // The No given during the stopped exit must not be remembered: closing the view alone asks
        // again. Cancel then keeps it open for the last exit.
        fixture.dialogs().expectMessage(frmvwsurvey::SaveQuestion, MessageAnswer::Cancel);
        QVERIFY(!view->close());
    }

    // No drops it: the proposal is asked once, and everything closes.
    fixture.dialogs()
        .expectMessage(job, MessageAnswer::No)
        .expectMessage(frmvwsurvey::SaveQuestion, MessageAnswer::No);
    QVERIFY(main.close());
    QVERIFY_ANSWERED(fixture.dialogs());
    QTRY_VERIFY(!WindowRegistry::instance().window("frmvwsurvey"));
    QVERIFY(!fixture.mainWindowOpen());
}

QTEST_MAIN(TestProposalTools)
#include "tst_proposaltools.moc"

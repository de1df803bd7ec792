// The Proposal View screen and the template chooser on the real main window: the load and its
// document, what it leaves alone, bad templates, Refresh and Open, the close question.
#include "ProposalWorld.h"
#include "core/Error.h"
#include "form/CustomerBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommandBar.h"
#include "platform/CommandButton.h"
#include "platform/DateBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "proposals/TemplateButton.h"
#include "proposals/TemplateFileDialog.h"
#include "proposals/UnknownMergeFields.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/rtf/RichTextFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace corvalith;

namespace {

// A template designer standing in for the one another window builds: its editor "Toc1".
class DesignerStandIn : public QWidget {
public:
    // The view is given no pointer to this window, so the registry name "frmsum" and the object
    // name "Toc1" are what it can be found by. The text goes through a file because the editor
    // reads from a path, and the file is closed first so that its bytes are on disk.
    explicit DesignerStandIn(const QByteArray& rtf) {
        editor = new RichTextEditor(this);
        editor->setObjectName("Toc1");
        const QString path = dir.filePath("designer.rtf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(rtf);
        file.close();
        editor->readFile(path);
        WindowRegistry::instance().add("frmsum", this);
    }
    // Removed together with this object, so the file the editor read stays in place as long as the
    // designer does.
    QTemporaryDir dir;
    // Owned by this widget as its parent, so it is not deleted by hand.
    RichTextEditor* editor;
};

// Turns a document into bytes so that two states of it can be compared, formatting included. The
// writer takes a path, hence the temporary folder; a failed write or read gives an empty array.
QByteArray rtfOf(const RichDocument& document) {
    QTemporaryDir dir;
    const QString path = dir.filePath("copy.rtf");
    if (!RichTextFile::write(path, document))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Proposal windows whose designer fails to open.
class FailingDesigner : public MainWindowProposalWindows {
public:
    using MainWindowProposalWindows::MainWindowProposalWindows;
    // The number and the text reappear in the error box, where chooserShowsTheRealFailure() looks
    // for "Error: 7" and "Out of memory".
    void frmsum() override { throw Error(7, QStringLiteral("Out of memory")); }
};

} // namespace

// A test usually puts templates in the folder, sets customer boxes or the job summary, opens the
// view through the chooser and compares the text Toc1 shows after the merge. Expected prompts are
// scripted before the step that raises them, and QVERIFY_ANSWERED then checks that they came.
// State shared between windows sits in ProposalGlobals: the designer flag, which decides where the
// view takes its document from, and the path of the last opened template. Tests set these to a
// telling value first, so that a change or the lack of one can be seen.
class TestProposalView : public QObject {
    Q_OBJECT
private slots:
    void chooserListsTheTemplatesFolder();
    void chooserWithoutTemplatesFolder();
    void chooserButtonsSetTheFlag_data();
    void chooserButtonsSetTheFlag();
    void chooserShowsTheRealFailure();
    void noTemplateOpensEmptyAndMerges();
    void windowAndItsBar();
    void proposalShownFromItsTop();
    void designerPreviewWins();
    void keysAsTheSettingsFileHoldsThem();
    void summaryAsTheWindowShowsIt();
    void emptySummaryAndBoxesMergeEmpty();
    void secondShowOnlyBringsForward();
    void loadWritesNothing();
    void loadFailures_data();
    void loadFailures();
    void badTemplates_data();
    void badTemplates();
    void refreshAndOpenMergeTheirSubsets();
    void cancelledAndFailedOpen();
    void unknownFieldsAreNamedAndKept();
    void closeQuestion_data();
    void closeQuestion();
    void newAndOpenAskFirst_data();
    void newAndOpenAskFirst();
};

void TestProposalView::chooserListsTheTemplatesFolder() {
    ProposalWorld w;
    QVERIFY(w.load());
    // The names mix upper and lower case and include an extension the program does not use, so
    // sorting or filtering by type would show. The fifth name starts with a dot and must stay out
    // of the list.
    for (const char* name : {"b letter.txt", "A.rtf", "notes.xyz", "old.sse", ".~lock.A.rtf#"})
        w.putTemplate(name, "x");
    QVERIFY(QDir(w.templates()).mkdir("a folder"));
    w.proposals().frmprt1();
    frmprt1* chooser = w.chooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Corvalith - Print Proposals"));
    QVERIFY(
        !(chooser->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QVERIFY(!chooser->isModal());
    QCOMPARE(chooser->findChild<QGroupBox*>()->title(), QStringLiteral("Customized Proposals"));
    QVERIFY(chooser->findChild<QLabel*>()->text() == QStringLiteral("Preview / Print Reports"));
    // Editable, so a user can type a name that is not in the list; badTemplates() covers what
    // happens then.
    QCOMPARE(chooser->cmbpath->style(), ComboBox::Style::Editable);
    QCOMPARE(chooser->vbtprt(TemplateButton::Edit)->caption(),
             QStringLiteral("Customized Reports Edit Screen"));
    QCOMPARE(chooser->vbtprt(TemplateButton::View)->caption(),
             QStringLiteral("Customized Reports View Screen"));
    QCOMPARE(chooser->vbtprt(TemplateButton::Close)->caption(), QStringLiteral("Close"));
    QCOMPARE(chooser->cmbpath->text(), frmvwsurvey::NoTemplate);
    // Every file, whatever its extension, in the folder's own order; no folders.
    QStringList expected = QDir(w.templates()).entryList(QDir::Files, QDir::Unsorted);
    QCOMPARE(chooser->cmbpath->items(), expected);
    QCOMPARE(expected.size(), 6); // the two sample templates too, not the hidden lock file
    QVERIFY(!chooser->cmbpath->items().contains(".~lock.A.rtf#"));
    // A picture is saved only when the environment variable names a folder; an ordinary run skips
    // this.
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS"); !folder.isEmpty())
        QVERIFY(chooser->grab().save(folder + "/chooser.png"));

    // Not refilled while open: a second showing only brings it forward.
    w.putTemplate("later.rtf", "x");
    // A choice other than the starting text, so a second showing that filled the list anew would
    // be noticed by the lost choice as well as by the extra file.
    chooser->cmbpath->setText("A.rtf");
    w.proposals().frmprt1();
    QCOMPARE(w.chooser(), chooser);
    QCOMPARE(chooser->cmbpath->items(), expected);
    QCOMPARE(chooser->cmbpath->text(), QStringLiteral("A.rtf"));
    chooser->vbtprt(TemplateButton::Close)->click();
    // The closed chooser must be gone before the next call, or that call would bring the old one
    // forward with its old list.
    QTRY_VERIFY(!w.chooser());
    w.proposals().frmprt1();
    QVERIFY(w.chooser()->cmbpath->items().contains("later.rtf"));
    QVERIFY(w.dialogs().prompts().isEmpty());
}

void TestProposalView::chooserWithoutTemplatesFolder() {
    ProposalWorld w;
    QVERIFY(w.load());
    // Removed after the load but before the chooser opens, so the list is filled from a folder
    // that does not exist. That must give an empty list without a message.
    QVERIFY(QDir(w.templates()).removeRecursively());
    w.proposals().frmprt1();
    QCOMPARE(w.chooser()->cmbpath->count(), 0);
    QCOMPARE(w.chooser()->cmbpath->text(), frmvwsurvey::NoTemplate);
    QVERIFY(w.dialogs().prompts().isEmpty());
}

// The buttons are given by their plain index. Only the Edit button leaves the designer flag at 1;
// View and Close must leave it at 0, and Close opens nothing.
void TestProposalView::chooserButtonsSetTheFlag_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Edit Screen") << 2 << 1 << "frmsum";
    QTest::newRow("View Screen") << 3 << 0 << "frmvwsurvey";
    QTest::newRow("Close") << 0 << 0 << "";
}

void TestProposalView::chooserButtonsSetTheFlag() {
    QFETCH(int, button);
    QFETCH(int, flag);
    QFETCH(QString, opened);
    ProposalWorld w;
    QVERIFY(w.load());
    w.proposals().frmprt1();
    // Starts at 1, so the rows that expect 0 prove that the click cleared it.
    ProposalGlobals::instance().setShowDesigner(1);
    // Forgets whatever opening the chooser recorded, leaving just the calls made by the click.
    w.calls.names.clear();
    w.chooser()->vbtprt(button)->click();
    QCOMPARE(ProposalGlobals::instance().showDesigner(), flag);
    // An empty name stands for no call at all, so it becomes an empty list and not a list holding
    // one empty name.
    QCOMPARE(w.calls.names, opened.isEmpty() ? QStringList() : QStringList{opened});
    // Qt keeps override cursors on a stack; null means that a busy pointer set during the click
    // was taken off again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    if (button == 0)
        QTRY_VERIFY(!w.chooser());
}

void TestProposalView::chooserShowsTheRealFailure() {
    WindowTestFixture world;
    RoomCalls calls;
    RoomFactories rooms = recordingRooms(calls);
    // The main window body gets its proposal windows from this factory while it is built, so the
    // failing ones must be in place before that. This is why the test builds the body itself and
    // does not use ProposalWorld.
    rooms.proposalWindows = [](FormContext& context) {
        return std::make_unique<FailingDesigner>(context);
    };
    MainWindowBody body(world.dataFolder(), world.settingsPath(), rooms);
    QVERIFY(body.Load(&body));
    body.context().proposalWindows().frmprt1();
    auto* chooser = qobject_cast<frmprt1*>(WindowRegistry::instance().window("frmprt1"));
    // An empty text accepts any message; the parts that matter are compared below.
    world.dialogs().expectMessage(QString());
    chooser->vbtprt(TemplateButton::Edit)->click();
    const ScriptedDialogs::Prompt& box = world.dialogs().prompts().last();
    QCOMPARE(box.title, QStringLiteral("Error!"));
    // The start and the end are checked separately, leaving what stands between them open. The
    // procedure named at the end is the caption of the clicked button.
    QVERIFY2(box.text.startsWith("Error: 7\r\nOut of memory\r\n"), qPrintable(box.text));
    QVERIFY(box.text.endsWith("Module: frmprt1\r\nProcedure: Customized Reports Edit Screen"));
    QVERIFY(!box.busyPointer); // the pointer is back before the box shows
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The failure belongs to the designer alone: the chooser stays open for another try.
    QVERIFY(chooser->isVisible());
}

void TestProposalView::noTemplateOpensEmptyAndMerges() {
    ProposalWorld w;
    QVERIFY(w.load());
    frmvwsurvey* view = w.openView();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY(w.dialogs().prompts().isEmpty());
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QString());
    QVERIFY(view->Toc1->pageView()); // 744 toggled it on
    // Loading, merging and switching the page view must not count as edits, or closing an
    // untouched proposal would ask about saving.
    QVERIFY(!view->Toc1->isChanged());
    QCOMPARE(view->Toc1->filePath(), QString());
}

void TestProposalView::windowAndItsBar() {
    ProposalWorld w;
    QVERIFY(w.load());
    frmvwsurvey* view = w.openView();
    QCOMPARE(view->windowTitle(), QStringLiteral("Corvalith - View"));
    // The size is given in twips, 1440 to the inch, and converted per direction because the two
    // resolutions can differ. At 96 dots per inch a pixel is 15 twips, so 9480 by 6765 becomes 632
    // by 451.
    QCOMPARE(view->size(), QSize(Twips::toPixels(9480), Twips::toPixels(6765, Qt::Vertical)));
    QVERIFY(!view->isModal());
    QVERIFY(view->ActiveBar1->hasTool("mnurefreshscreen"));
    // The editor fills the window below the bar and follows its size.
    view->resize(900, 700);
    // The layout follows the resize through events, so the first comparison waits; the ones after
    // it can then be made at once.
    QTRY_COMPARE(view->Toc1->width(), 900);
    QCOMPARE(view->Toc1->geometry().bottom(), view->rect().bottom());
    // QRect::bottom() is the last row inside the rectangle. A bar 30 high at the top ends at row
    // 29, so the editor must start at 30, with neither gap nor overlap.
    QCOMPARE(view->Toc1->y(), view->ActiveBar1->geometry().bottom() + 1);
}

// The merge leaves the cursor after the last field it filled; the customer must still see the
// proposal from its first line.
void TestProposalView::proposalShownFromItsTop() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.c().txtcust(CustomerBox::Name)->setText("Ann Example");
    QString text = QStringLiteral("Proposal for \u00abName\u00bb");
    // Enough paragraphs to run past the window's height. The second field goes at the very end, so
    // the merge finishes far from the first line.
    for (int line = 0; line < 120; ++line)
        text += QStringLiteral("\\par Line %1").arg(line);
    w.putTemplate("long.rtf", ProposalWorld::rtf(text + QStringLiteral(" for \u00abName\u00bb")));
    frmvwsurvey* view = w.openView("long.rtf");
    QVERIFY(view);
    QVERIFY(view->Toc1->pageView());
    // Makes sure there is something to scroll: in a document that fits the window, a position of 0
    // would prove nothing.
    QVERIFY(view->Toc1->canvas()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(view->Toc1->canvas()->verticalScrollBar()->value(), 0);
    QCOMPARE(view->Toc1->textCursor().position(), 0);
}

void TestProposalView::designerPreviewWins() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.c().txtcust(CustomerBox::Name)->setText("Ann Example");
    w.putTemplate("chosen.rtf", ProposalWorld::rtf("Chosen for «Name»"));
    // Must exist before the view opens, since the view takes the designer's document while it
    // loads. One field is filled from the customer boxes and the other from the summary, so both
    // sources are seen to reach it.
    DesignerStandIn designer(ProposalWorld::rtf("Designed for «Name» in «CityBin»"));
    w.setSummary({{"city", "Tulsa"}});
    const QByteArray designerBefore = rtfOf(designer.editor->document());
    w.proposals().frmprt1();
    // A valid template is chosen as well, so the result shows which of the two sources is used.
    w.chooser()->cmbpath->setText("chosen.rtf");
    ProposalGlobals::instance().setShowDesigner(1); // the designer's preview
    w.proposals().frmvwsurvey();
    QCOMPARE(ProposalWorld::shown(w.view()->Toc1->document()),
             QStringLiteral("Designed for Ann Example in Tulsa"));
    // The load uses the flag up: the next view opens from the chooser again unless the designer
    // sets it once more.
    QCOMPARE(ProposalGlobals::instance().showDesigner(), 0);
    // The merge must work on a copy. The bytes would show a change in formatting too, and the text
    // check after it shows that the designer's fields still carry their names.
    QCOMPARE(rtfOf(designer.editor->document()), designerBefore);
    QCOMPARE(ProposalWorld::shown(designer.editor->document()),
             QStringLiteral("Designed for Name in CityBin"));
}

void TestProposalView::keysAsTheSettingsFileHoldsThem() {
    ProposalWorld w;
    QVERIFY(w.load());
    // The keys differ from the field names in spelling and case: "loss" fills HeatLoss, and
    // SYS1TYPEAC fills "1Outdoor Unit Type" though another test writes it in small letters.
    w.setSummary({{"ExistingmotType", "x"}, // the writer spells it "EmotType"; this is another key
                  {"EmotType", "V"},
                  {"1motType", "v"},
                  {"2motType", "m"},
                  {"loss", "41000"},
                  {"gain", "23000"},
                  {"SYS1TYPEAC", "Heat Pump"}});
    // Only small motor codes are turned into words: "v" gives Variable Speed Motor and "m"
    // Conventional Motor, while the capital "V" is shown as it is. 3motType and the two ContFan
    // fields have no value, which leaves the four slashes in a row before 41000.
    w.putTemplate("t.rtf", ProposalWorld::rtf("«EmotType»/«1motType»/«2motType»/«3motType»/"
                                              "«EContFan»/«3ContFan»/«HeatLoss»/«HeatGain»/"
                                              "«1Outdoor Unit Type»"));
    frmvwsurvey* view = w.openView("t.rtf");
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()),
             QStringLiteral("V/Variable Speed Motor/Conventional Motor////41000/23000/Heat Pump"));
}

// A summary as of the last command, with the window changed since: the job's loads and
// equipment merge as the window shows them, and a total the window has emptied merges empty.
void TestProposalView::summaryAsTheWindowShowsIt() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.calls.summaryFromWindow = true;
    w.setSummary({{"loss", "41000"}, {"sys1typeac", "Heat Pump"}, {"Esyscost", "1575"}});
    // Changed after the summary was set, so the 41000 stored there is out of date when the view
    // opens.
    w.c().fpdopt(OptBox::HeatLoss)->setText(QStringLiteral("52000"));
    // The summary still holds 1575 for this total. The emptied box must win, so the expected text
    // ends right after its last slash.
    w.c().fpcsys(0)->clear();
    w.putTemplate("t.rtf", ProposalWorld::rtf("«HeatLoss»/«1Outdoor Unit Type»/«Esyscost»"));
    frmvwsurvey* view = w.openView("t.rtf");
    // The expected text is put together from the window and its records. HeatLoss shows the
    // corrected figure and not the 52000 typed above, and the equipment comes from the record and
    // not from the summary's "Heat Pump".
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()),
             w.c().fpdopt(OptBox::HeatLossCorrected)->text() + QLatin1Char('/') +
                 w.body.state().records.field(FuelCombo::OutdoorType, 1) + QLatin1Char('/'));
    // Guards the comparison above: the merged figure must really differ from the stored one.
    QVERIFY(!ProposalWorld::shown(view->Toc1->document()).startsWith(QStringLiteral("41000")));
}

void TestProposalView::emptySummaryAndBoxesMergeEmpty() {
    ProposalWorld w;
    QVERIFY(w.load());
    // The indexes come from the control array itself, so no customer box is missed if boxes are
    // added or the numbering has gaps.
    for (int box : w.c().txtcust.indexes())
        w.c().txtcust(box)->clear();
    w.c().fpddate->setText(QString());
    w.copyFixture("AllFields.rtf");
    // Being empty is not being unknown: fields without a value are filled with nothing and go
    // unmentioned, while these three names have no source at all.
    w.dialogs().expectMessage(UnknownMergeFields::message({"Int", "IS1Cost", "OP2Cost"}));
    frmvwsurvey* view = w.openView("AllFields.rtf");
    QVERIFY_ANSWERED(w.dialogs());
    // Only the three names no merge knows still show.
    QCOMPARE(ProposalWorld::showingTheirNames(view->Toc1->document()),
             (QStringList{"Int", "IS1Cost", "OP2Cost"}));
    const QStringList lines = ProposalWorld::shown(view->Toc1->document()).split('\n');
    QCOMPARE(lines.size(), 190);
    QCOMPARE(lines.at(0), QStringLiteral("1 Date: "));
    QCOMPARE(lines.at(5), QStringLiteral("6 City:  beside "));
    QCOMPARE(lines.at(188), QStringLiteral("189 3Cutoff: "));
}

void TestProposalView::secondShowOnlyBringsForward() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.putTemplate("t.rtf", ProposalWorld::rtf("«CityBin»"));
    w.setSummary({{"city", "Tulsa"}});
    frmvwsurvey* view = w.openView("t.rtf");
    // Changed while the view is open, so a second load would show Boise in place of Tulsa.
    w.setSummary({{"city", "Boise"}});
    w.chooser()->vbtprt(TemplateButton::View)->click();
    QCOMPARE(w.view(), view);
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QStringLiteral("Tulsa"));
    QVERIFY(view->Toc1->pageView()); // not toggled back by a second load
    // Closed, the next showing loads afresh.
    view->close();
    // The closed view must be gone first, or the button would only bring the old one forward
    // again.
    QTRY_VERIFY(!w.view());
    w.chooser()->vbtprt(TemplateButton::View)->click();
    QCOMPARE(ProposalWorld::shown(w.view()->Toc1->document()), QStringLiteral("Boise"));
}

void TestProposalView::loadWritesNothing() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.setSummary({{"city", "Tulsa"}, {"Esyscost", "1575"}});
    w.putTemplate("t.rtf", ProposalWorld::rtf("«CityBin» «Esyscost» «Name»"));
    // Taken before the view opens, so anything the load writes to the settings shows as a
    // difference.
    const QByteArray settings = w.world.settingsBytes();
    QFile file(w.templateFile("t.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray template_ = file.readAll();
    file.close();
    frmvwsurvey* view = w.openView("t.rtf");
    // Amounts are formatted on merging: 1575 becomes $1,575.00. Only the start is compared,
    // because the customer name is not set here.
    QVERIFY(ProposalWorld::shown(view->Toc1->document()).startsWith("Tulsa $1,575.00"));
    QCOMPARE(w.world.settingsBytes(), settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), template_);
    file.close();
    // The merged document is the view's own: Save asks for a name, the template stays.
    const QString saved = QDir(w.world.dataFolder()).filePath("merged.rtf");
    w.dialogs().expectSaveFile(saved);
    view->ActiveBar1->clickTool("mnusave");
    QVERIFY(QFile::exists(saved));
    // The template is read again after the save, so a Save that wrote the merged text back into it
    // would be caught. Reopening also starts the reading from the beginning.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), template_);
}

// Both rows fail at the same point, choosing the document. They differ in whether the merge still
// runs on what the editor already holds.
void TestProposalView::loadFailures_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("merged");
    QTest::newRow("a type mismatch is passed over") << int(ErrorNumber::TypeMismatch) << true;
    QTest::newRow("another failure ends the load") << 5 << false;
}

void TestProposalView::loadFailures() {
    QFETCH(int, number);
    QFETCH(bool, merged);
    ProposalWorld w;
    QVERIFY(w.load());
    w.c().txtcust(CustomerBox::Name)->setText("Ann");
    // Only the failure that ends the load shows a box. No prompt is scripted for the type
    // mismatch, which has to pass silently.
    if (!merged)
        w.dialogs().expectMessage(QString());
    // The chooser's combo cannot be read: the failure comes from choosing the document.
    frmvwsurvey view(w.body.context(), [number]() -> QString {
        throw Error(number, QStringLiteral("Invalid procedure call"));
    });
    view.Toc1->setDocumentText(QString());
    view.Toc1->insertText(QStringLiteral("Dear "));
    // The style applies to text inserted from here on: "Dear " stays plain and "Name" becomes a
    // field. No template can be read in this test, so the merge needs a document made by hand.
    view.Toc1->setFieldStyle(true);
    view.Toc1->insertText(QStringLiteral("Name"));
    {
        // Limited to the load, so the checks below see the pointer already restored, while the
        // error box has to lift it by itself.
        BusyCursor busy; // as the chooser opens the view
        view.Load();
    }
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(ProposalWorld::shown(view.Toc1->document()),
             merged ? QStringLiteral("Dear Ann") : QStringLiteral("Dear Name"));
    // Page view is switched on after the point of failure, so it shows whether the load ran to its
    // end.
    QCOMPARE(view.Toc1->pageView(), merged);
    if (!merged) {
        const ScriptedDialogs::Prompt& box = w.dialogs().prompts().last();
        QCOMPARE(box.title, QStringLiteral("Error!"));
        QVERIFY2(box.text.startsWith("Error: 5\r\nInvalid procedure call\r\n"),
                 qPrintable(box.text));
        QVERIFY(box.text.endsWith("Module: frmvwsurvey\r\nProcedure: Form Load Report Data"));
        QVERIFY(!box.busyPointer);
    }
    // The text inserted by hand left the document edited; without this, the view could still ask
    // about saving when it goes away.
    view.Toc1->markUnchanged();
}

void TestProposalView::badTemplates_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "gone.rtf"
                             << "was not found";
    QTest::newRow("typed name of no file") << "Sample Proposal"
                                           << "was not found";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("no document") << "binary.rtf"
                                 << "";
}

void TestProposalView::badTemplates() {
    QFETCH(QString, chosen);
    QFETCH(QString, problem);
    ProposalWorld w;
    QVERIFY(w.load());
    QVERIFY(QDir(w.templates()).mkdir("folder"));
    // The length is given because the data begins with a zero byte, which would otherwise end the
    // string at once. Repeated 100 times, the five bytes make a file of 500.
    w.putTemplate("binary.rtf", QByteArray("\x00\x01\x02\xff\xfe", 5).repeated(100));
    w.dialogs().expectMessage(QString()); // any text, checked below
    frmvwsurvey* view = w.openView(chosen);
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY_ANSWERED(w.dialogs());
    const ScriptedDialogs::Prompt& message = w.dialogs().prompts().last();
    // The message must name the full path, so the user sees which file in which folder was meant.
    QVERIFY2(message.text.contains(w.templateFile(chosen)), qPrintable(message.text));
    QVERIFY2(message.text.contains(problem), qPrintable(message.text));
    QCOMPARE(message.icon, MessageIcon::Warning);
    QVERIFY(!message.busyPointer); // the chooser's busy pointer gives way to the message
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Nothing of the unreadable file may reach the editor: the view opens as it does without a
    // template.
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QString());
    QVERIFY(view->Toc1->pageView()); // the load ran on
}

void TestProposalView::refreshAndOpenMergeTheirSubsets() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.c().txtcust(CustomerBox::Name)->setText("Ann Example");
    // Every field of the template below except Name has a value here, so a field that keeps its
    // name does so because Open does not fill it, not because the value is missing.
    w.setSummary({{"Existingtypeac", "Air Conditioner"},
                  {"3EER", "12.5"},
                  {"minv3", "61"},
                  {"Esyscost", "1575"},
                  {"EmotType", "v"},
                  {"Ecutoff", "25"}});
    frmvwsurvey* view = w.openView();
    const QString path = w.templateFile("open.rtf");
    w.putTemplate("open.rtf", ProposalWorld::rtf("«Name»|«Esyscost»|«EmotType»|«ECutoff»|"
                                                 "«EOutdoor Unit Type»|«3EER»|«minv3»"));
    // Set to 1 so that the reset to 0 checked below can only come from Open.
    ProposalGlobals::instance().setShowDesigner(1);
    w.dialogs().expectOpenFile(path);
    // Switched off beforehand, so the later check shows that Open leaves the screen updating.
    view->Toc1->setScreenUpdating(false);
    view->ActiveBar1->clickTool("mnuopen");
    const ScriptedDialogs::Prompt& dialog = w.dialogs().prompts().last();
    QCOMPARE(dialog.kind, ScriptedDialogs::Kind::OpenFile);
    // Qt shows the filter as written: one list of patterns, which it also filters by.
    QCOMPARE(dialog.filter, QStringLiteral("Template Files (*.sse *.bu *.txt *.rtf)"));
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS"); !folder.isEmpty()) {
        QFileDialog shown(nullptr, QStringLiteral("Open"), w.templates(), dialog.filter);
        // Qt's own dialog is a widget that grab() can draw; a native one belongs to the system.
        // The wait for exposure makes sure it is on screen before the picture is taken.
        shown.setOption(QFileDialog::DontUseNativeDialog);
        shown.resize(640, 400);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QVERIFY(shown.grab().save(folder + QStringLiteral("/template-open-dialog.png")));
    }
    QCOMPARE(TemplateFileDialog::request(w.world.dataFolder()).folder, w.templates());
    // Open fills just the last three fields, formatting 61 as $61.00. The first four show their
    // names, yet no message is expected, since the merge of a full load knows them.
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()),
             QStringLiteral("Name|Esyscost|EmotType|ECutoff|Air Conditioner|12.5|$61.00"));
    QCOMPARE(ProposalGlobals::instance().templatePath(), path);
    QCOMPARE(ProposalGlobals::instance().showDesigner(), 0);
    QVERIFY(view->Toc1->screenUpdating());
    QCOMPARE(view->Toc1->filePath(), QString()); // read as a source only

    // Refresh takes the summary anew: the 148 change, the others keep what they showed.
    w.setSummary({{"Existingtypeac", "Heat Pump"}, {"3EER", "13"}, {"Esyscost", "999"}});
    view->ActiveBar1->clickTool("mnurefreshscreen");
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()),
             QStringLiteral("Name|Esyscost|EmotType|ECutoff|Heat Pump|13|$61.00"));
    QVERIFY_ANSWERED(w.dialogs());
}

void TestProposalView::cancelledAndFailedOpen() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.putTemplate("t.rtf", ProposalWorld::rtf("Dear «Name»"));
    w.c().txtcust(CustomerBox::Name)->setText("Ann");
    frmvwsurvey* view = w.openView("t.rtf");
    // Recognisable values, so that a cancelled Open which touched the path or the flag would be
    // noticed.
    ProposalGlobals::instance().setTemplatePath("kept.rtf");
    ProposalGlobals::instance().setShowDesigner(1);
    w.dialogs().expectOpenFile(QString()); // cancelled
    view->ActiveBar1->clickTool("mnuopen");
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QStringLiteral("Dear Ann"));
    QCOMPARE(ProposalGlobals::instance().templatePath(), QStringLiteral("kept.rtf"));
    QCOMPARE(ProposalGlobals::instance().showDesigner(), 1);

    const QString missing = w.templateFile("missing.rtf");
    // Scripted in the order they come: the file dialog first, then the message about the file
    // picked in it.
    w.dialogs().expectOpenFile(missing).expectMessage(
        QStringLiteral("The file \"%1\" was not found.").arg(missing));
    view->ActiveBar1->clickTool("mnuopen");
    // The file is found to be missing before anything is replaced, so the merged proposal survives
    // the failed Open.
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QStringLiteral("Dear Ann"));
    QVERIFY_ANSWERED(w.dialogs());
}

// A field no merge fills is named when the template comes in, by the load or by Open, each
// name once; it stays in the document as written, and the known fields merge around it.
void TestProposalView::unknownFieldsAreNamedAndKept() {
    ProposalWorld w;
    QVERIFY(w.load());
    w.c().txtcust(CustomerBox::Name)->setText("Ann");
    w.setSummary({{"city", "Tulsa"}});
    // The two misspelt fields differ only in case and count as one name in the message, given in
    // the spelling met first. Names are listed in the order of the document: Nmae, then Loan.
    w.putTemplate("t.rtf", ProposalWorld::rtf("Dear «Nmae» «Name» of «CityBin» «nmae» «Loan»"));
    w.dialogs().expectMessage(QStringLiteral("The template has merge fields that no job figure "
                                             "fills. They stay in the proposal as they are "
                                             "written:\n\nNmae\nLoan"));
    frmvwsurvey* view = w.openView("t.rtf");
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Information);
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()),
             QStringLiteral("Dear Nmae Ann of Tulsa nmae Loan"));
    // The document, unlike the message, keeps both spellings: each stays a field of its own,
    // showing its name.
    QCOMPARE(ProposalWorld::showingTheirNames(view->Toc1->document()),
             (QStringList{"Nmae", "nmae", "Loan"}));

    const QString path = w.templateFile("open.rtf");
    // Differs from the known CityBin by its ending as well as its case, so it must be reported,
    // while CityBin beside it is filled.
    w.putTemplate("open.rtf", ProposalWorld::rtf("«CityBin» «Citybin2»"));
    w.dialogs().expectOpenFile(path).expectMessage(UnknownMergeFields::message({"Citybin2"}));
    view->ActiveBar1->clickTool("mnuopen");
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(ProposalWorld::shown(view->Toc1->document()), QStringLiteral("Tulsa Citybin2"));

    // A template of known fields only is merged without a word.
    w.putTemplate("known.rtf", ProposalWorld::rtf("«CityBin» «hphone»"));
    // Counted beforehand, because the prompts from the two earlier templates are still in the
    // list.
    const qsizetype told = w.dialogs().prompts().size();
    w.dialogs().expectOpenFile(w.templateFile("known.rtf"));
    view->ActiveBar1->clickTool("mnuopen");
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().size(), told + 1); // the file dialog alone
}

// Merging alone is no edit, so the first row expects no question. Only Cancel keeps the window;
// Yes closes it once the file has been saved.
void TestProposalView::closeQuestion_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // -1: no question
    QTest::addColumn<bool>("closes");
    QTest::newRow("merged only: no question") << false << -1 << true;
    QTest::newRow("edited, No") << true << int(MessageAnswer::No) << true;
    QTest::newRow("edited, Cancel") << true << int(MessageAnswer::Cancel) << false;
    QTest::newRow("edited, Yes, saved") << true << int(MessageAnswer::Yes) << true;
}

void TestProposalView::closeQuestion() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ProposalWorld w;
    QVERIFY(w.load());
    w.putTemplate("t.rtf", ProposalWorld::rtf("Dear «Name»"));
    frmvwsurvey* view = w.openView("t.rtf");
    if (edited)
        view->Toc1->insertText(" and family");
    const QString saved = QDir(w.world.dataFolder()).filePath("kept.rtf");
    // Without an edit nothing is scripted, so a question asked then would be an unexpected prompt.
    if (answer >= 0)
        w.dialogs().expectMessage(frmvwsurvey::SaveQuestion, MessageAnswer(answer));
    // The merged document has no file of its own, so Yes goes on to ask for a name.
    if (answer == int(MessageAnswer::Yes))
        w.dialogs().expectSaveFile(saved);
    view->ActiveBar1->clickTool("mnuexit");
    QVERIFY_ANSWERED(w.dialogs());
    if (answer >= 0)
        QCOMPARE(w.dialogs().prompts().first().buttons, MessageButtons::YesNoCancel);
    // The file may appear in the Yes row only; No and Cancel must not write anything.
    QCOMPARE(QFile::exists(saved), answer == int(MessageAnswer::Yes));
    // Closing finishes through events and needs the wait. After Cancel the view must still be
    // there and visible.
    if (closes)
        QTRY_VERIFY(!w.view());
    else
        QVERIFY(w.view() && w.view()->isVisible());
}

void TestProposalView::newAndOpenAskFirst_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // -1: no question
    // Four rows for each of the two tools, eight in all: both replace the document and have to
    // follow the same rules before doing so.
    for (const char* tool : {"mnunew", "mnuopen"}) {
        const QString name = QString::fromLatin1(tool);
        QTest::newRow(qPrintable(name + ", merged only")) << name << false << -1;
        QTest::newRow(qPrintable(name + ", edited, No")) << name << true << int(MessageAnswer::No);
        QTest::newRow(qPrintable(name + ", edited, Cancel"))
            << name << true << int(MessageAnswer::Cancel);
        QTest::newRow(qPrintable(name + ", edited, Yes"))
            << name << true << int(MessageAnswer::Yes);
    }
}

// New and Open replace the document: an edited one is offered for saving first, and Cancel
// keeps it as it is.
void TestProposalView::newAndOpenAskFirst() {
    QFETCH(QString, tool);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    ProposalWorld w;
    QVERIFY(w.load());
    w.putTemplate("t.rtf", ProposalWorld::rtf("Dear «Name»"));
    w.putTemplate("other.rtf", ProposalWorld::rtf("Other letter"));
    frmvwsurvey* view = w.openView("t.rtf");
    if (edited)
        view->Toc1->insertText(" and family");
    // Taken after the edit, so after Cancel the added " and family" must still be there too.
    const QString before = ProposalWorld::shown(view->Toc1->document());
    const QString saved = QDir(w.world.dataFolder()).filePath("kept.rtf");
    if (answer >= 0)
        w.dialogs().expectMessage(frmvwsurvey::SaveQuestion, MessageAnswer(answer));
    if (answer == int(MessageAnswer::Yes))
        w.dialogs().expectSaveFile(saved);
    // Without a question, after No and after Yes the tool goes on; Cancel alone stops it.
    const bool replaces = answer != int(MessageAnswer::Cancel);
    // The file dialog comes after the save question and its file dialog, so it is scripted last.
    // After Cancel it must not appear, and is therefore not expected.
    if (replaces && tool == QLatin1String("mnuopen"))
        w.dialogs().expectOpenFile(w.templateFile("other.rtf"));
    view->ActiveBar1->clickTool(tool);
    QVERIFY_ANSWERED(w.dialogs());
    if (answer >= 0)
        QCOMPARE(w.dialogs().prompts().first().buttons, MessageButtons::YesNoCancel);
    QCOMPARE(QFile::exists(saved), answer == int(MessageAnswer::Yes));
    const QString after = ProposalWorld::shown(view->Toc1->document());
    // New leaves an empty document and Open the other letter. Both differ from the text before, so
    // one check serves the two tools, and Open's exact text is compared at the end.
    if (replaces)
        QVERIFY2(after != before, qPrintable(after));
    else
        QCOMPARE(after, before);
    if (replaces && tool == QLatin1String("mnuopen"))
        QCOMPARE(after, QStringLiteral("Other letter"));
}

QTEST_MAIN(TestProposalView)
#include "tst_proposalview.moc"

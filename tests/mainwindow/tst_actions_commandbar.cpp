/*
 * Clicks command bar tools and command buttons on a loaded window body and checks what follows:
 * procedures asked for, dialogs, launcher requests, visible panels and the rows in the database
 * files. A test builds its own fixture, loads it, and scripts the expected dialogs before the
 * click that raises them, because the answer is needed while the click is still running. Where
 * calls matter, a Recorder is made after the set-up, so that only the calls of the step under test
 * are compared.
 */
#include "BodyFixture.h"
#include "form/CustomerBox.h"
#include "form/OptButton.h"

#include "data/DataFiles.h"
#include "data/DataFolderDatabases.h"
#include "form/UtilityList.h"
#include "mainwindow/CommandActions.h"
#include "shell/ErrorBoxText.h"
#include "shell/KnownPrograms.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace corvalith;

namespace {
// A loaded body whose job procedures only record, like every other room.
struct CommandBarFixture : BodyFixture {
    CommandBarFixture() : BodyFixture(WindowTestFixture::convertedInstall(), true) {}
};

// What the later windows, the selection procedures and the job procedures were asked for from
// now on; the command buttons' own epilogue (DoInit) is left out.
struct Recorder {
    // Clears the calls gathered so far, so it has to be built after load() and after any set-up
    // clicks; built earlier, it would count theirs too.
    explicit Recorder(BodyFixture& fixture) : f(fixture) { f.calls = {}; }
    // Filters a copy, so DoInit stays in the fixture's own list. The order and repeats of the
    // other calls are kept, and the tests compare both.
    QStringList calls() const {
        QStringList names = f.calls.names;
        names.removeAll(QStringLiteral("DoInit"));
        return names;
    }
    // Only a reference: the fixture must outlive the recorder, which is why it is declared first
    // in each test.
    BodyFixture& f;
};

// Row counts of every table of a database file, "table=count".
QStringList rowCounts(DataFolderDatabases& databases, const QString& file) {
    // Opened read-only, so that counting cannot alter the file being compared.
    auto db = databases.open(file, Database::Mode::ReadOnly);
    QStringList counts;
    // Sorted by name, so two lists of the same file can be compared item by item. SQLite's
    // internal tables are left out, since their rows are not the program's data. Table names are
    // quoted because they come from the file and may not be plain identifiers.
    for (const Row& table : db.rows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
             "ORDER BY name")))
        counts << table.text(0) + QLatin1Char('=') +
                      db.firstRow(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table.text(0)))
                          .text(0);
    return counts;
}

// Writes the job straight into the customer file, past the window, so no dialog is raised and no
// procedure call is recorded.
void addJob(BodyFixture& f, const QString& job, const QString& name, const QString& consultant) {
    DataFolderDatabases(f.world.dataFolder())
        .open(QStringLiteral("custdata.mdb"), Database::Mode::ReadWrite)
        .addRow(QStringLiteral("location"), {{QStringLiteral("jobnumber"), job},
                                             {QStringLiteral("custname"), name},
                                             {QStringLiteral("consultant"), consultant}});
}

} // namespace

// Qt Test runs the private slots in the order declared here, and runs a slot once for each row of
// the slot that has the same name with _data added.
class ActionsCommandBarTest : public QObject {
    Q_OBJECT
private slots:
    void windowTools_data();
    void windowTools();
    void exitUnloadsEveryWindow();
    void menuTitlesAndOtherNamesDoNothing_data();
    void menuTitlesAndOtherNamesDoNothing();
    void motorPanelShownOnGeneralInformation();
    void documentsOpenedFromDataFolder();
    void aboutShownModal();
    void calculatorIsTheKnownProgram();
    void jobFinderListsJobsInJobOrder();
    void saveAsksFirst_data();
    void saveAsksFirst();
    void jobButtons();
    void compactKeepsEveryRow();
    void repairKeepsEveryRowAndNamesDamagedFile();
    void utilityListToggles();
    void searchPanels_data();
    void searchPanels();
};

// Each row pairs a tool with the one window name that the recorder must hold after the click.
void ActionsCommandBarTest::windowTools_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("window");
    QTest::newRow("mnuutility") << "mnuutility"
                                << "frmutility";
    QTest::newRow("mnuaddequip") << "mnuaddequip"
                                 << "frmunit";
    QTest::newRow("mnumanual") << "mnumanual"
                               << "frmmanual";
    QTest::newRow("mnucosetup") << "mnucosetup"
                                << "frmset";
    QTest::newRow("mnubin") << "mnubin"
                            << "frmbin";
}

void ActionsCommandBarTest::windowTools() {
    QFETCH(QString, tool);
    QFETCH(QString, window);
    CommandBarFixture f;
    QVERIFY(f.load());
    // Made after load(), whose own calls would otherwise stand in front of the window's name.
    Recorder recorder(f);
    f.c().ActiveBar1->clickTool(tool);
    // Compares the whole list, so a second window or an extra procedure call fails as well.
    QCOMPARE(recorder.calls(), QStringList{window});
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QCOMPARE(f.conversionWindowShown(), 0);

    // The conversion window is the body's own.
    f.c().ActiveBar1->clickTool(QStringLiteral("mnugama"));
    // Counted by the fixture and not by the recorder, since the body opens this window itself. It
    // was 0 before this click, so the four letters of another tool's name cannot have raised it.
    QCOMPARE(f.conversionWindowShown(), 1);
}

// A plain widget takes the place of the company window. The registry entry is its only tie to the
// program, so being hidden afterwards shows that the exit tool went through the registry.
void ActionsCommandBarTest::exitUnloadsEveryWindow() {
    CommandBarFixture f;
    QVERIFY(f.load());
    QWidget company;
    WindowRegistry::instance().add(QStringLiteral("frmset"), &company);
    company.show();
    f.c().ActiveBar1->clickTool(QStringLiteral("mnuexit"));
    QVERIFY(!company.isVisible());
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void ActionsCommandBarTest::menuTitlesAndOtherNamesDoNothing_data() {
    QTest::addColumn<QString>("tool");
    // The last two differ only in case from "mnuopen" and "Calculator", which do act in other
    // tests, so tool names have to match exactly.
    for (const char* name : {"subfile", "subsetup", "bdutility", "bdhelp", "MNUOPEN", "calculator"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ActionsCommandBarTest::menuTitlesAndOtherNamesDoNothing() {
    QFETCH(QString, tool);
    CommandBarFixture f;
    QVERIFY(f.load());
    Recorder recorder(f);
    // Calls the handler directly, so the name reaches it whether or not the bar has a tool called
    // that.
    f.body().commandActions().ActiveBar1Click(tool);
    QVERIFY(recorder.calls().isEmpty());
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    QVERIFY(f.world.launcher().requests().isEmpty());
    // The casts give the braced list a single element type. The three are the job finder, the
    // motor panel and the correction factor panel, which other tools open.
    for (QWidget* panel : {(QWidget*)f.c().fropen, (QWidget*)f.c().Frame6, (QWidget*)f.c().Frame16})
        QVERIFY(panel->isHidden());
}

void ActionsCommandBarTest::motorPanelShownOnGeneralInformation() {
    CommandBarFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // Starts on another tab, so that ending on tab 1 can only be the tool's doing.
    c.SSTab1->setCurrentTab(3);
    c.ActiveBar1->clickTool(QStringLiteral("mnumotor"));
    QCOMPARE(c.SSTab1->currentTab(), 1);
    // isHidden looks at the panel's own state, so the result does not depend on whether the window
    // around it is on screen.
    QVERIFY(!c.Frame6->isHidden());
    // Another tab hides it again.
    c.SSTab1->setCurrentTab(0);
    QVERIFY(c.Frame6->isHidden());

    // Tab 0 is still current here, and the motor panel has just been hidden by the change of tab.
    c.ActiveBar1->clickTool(QStringLiteral("mnucfactor"));
    QVERIFY(!c.Frame16->isHidden());
}

void ActionsCommandBarTest::documentsOpenedFromDataFolder() {
    CommandBarFixture f;
    QVERIFY(f.load());
    // A reference to the launcher's own list, so the sizes checked below grow with each click
    // without fetching it again.
    auto& requests = f.world.launcher().requests();
    f.c().ActiveBar1->clickTool(QStringLiteral("mnuwebupdate"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].kind, RecordingLauncher::Kind::Url);
    QCOMPARE(requests[0].target, QStringLiteral("https://www.mirelan.example/updates/corvalith"));

    // No manual in the data folder: nothing happens, nothing is reported.
    f.c().ActiveBar1->clickTool(QStringLiteral("mnucontent"));
    // Still the one request of the web update, so the missing manual led to no launch.
    QCOMPARE(requests.size(), 1);
    QFile manual(f.world.dataFile(QStringLiteral("Corvalith_Manual.pdf")));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    // A bare header is enough: the launcher only records the request, and the tool needs the file
    // to exist.
    manual.write("%PDF-1.4\n");
    manual.close();
    f.c().ActiveBar1->clickTool(QStringLiteral("mnucontent"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].kind, RecordingLauncher::Kind::Document);
    // Canonical paths make two spellings of the same folder equal, for example through a symbolic
    // link. Qt returns an empty path for a missing file, so the manual has to exist at this point.
    QCOMPARE(QFileInfo(requests[1].target).canonicalFilePath(),
             QFileInfo(manual.fileName()).canonicalFilePath());
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    // No program for PDF files: the user is told where the manual is.
    f.world.launcher().setSucceeds(false);
    // The path in the message uses the separators of the platform, so the expected text converts
    // the recorded target in the same way.
    f.world.dialogs().expectMessage(
        QStringLiteral("No program on this computer opens PDF files. The user manual is the "
                       "file\n%1\nOpen it with a PDF reader.")
            .arg(QDir::toNativeSeparators(requests[1].target)));
    f.c().ActiveBar1->clickTool(QStringLiteral("mnucontent"));
    // The failed attempt is recorded too: the launcher was asked before the message appeared.
    QCOMPARE(requests.size(), 3);
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.world.dialogs().prompts().last().icon, MessageIcon::Information);
}

void ActionsCommandBarTest::aboutShownModal() {
    CommandBarFixture f;
    QVERIFY(f.load());
    QString shownModal;
    // The click below does not return while the modal window is open, so the timer has to be armed
    // first. It fires inside the dialog's own event loop, notes the class and closes the window,
    // which lets the click return. If another window or none is active then, shownModal stays
    // empty.
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
            // The meta-object's class name includes the namespace, and unlike the cast it would
            // tell a derived class apart.
            shownModal = about->metaObject()->className();
            about->close();
        }
    });
    f.c().ActiveBar1->clickTool(QStringLiteral("mnuabout"));
    QCOMPARE(shownModal, QStringLiteral("corvalith::frmAbout"));
}

void ActionsCommandBarTest::calculatorIsTheKnownProgram() {
    CommandBarFixture f;
    QVERIFY(f.load());
    // The outcome depends on the computer that runs the test, so the same lookup as the program's
    // decides which branch applies.
    const QString program = KnownPrograms::firstInstalled(KnownPrograms::calculator());
    if (program.isEmpty()) {
        f.world.dialogs().expectMessage(
            errorBoxText(53, QStringLiteral("File not found: no calculator program is installed."),
                         QStringLiteral("frmopt"), QStringLiteral("Menu Bar")));
        f.c().ActiveBar1->clickTool(QStringLiteral("Calculator"));
        // The error is raised before anything is launched, so the launcher must have seen no
        // request.
        QVERIFY(f.world.launcher().requests().isEmpty());
    } else {
        f.c().ActiveBar1->clickTool(QStringLiteral("Calculator"));
        QCOMPARE(f.world.launcher().requests().size(), 1);
        QCOMPARE(f.world.launcher().requests()[0].kind, RecordingLauncher::Kind::Program);
        QCOMPARE(f.world.launcher().requests()[0].target, program);
        // A program that will not start is reported in the error box.
        f.world.launcher().setSucceeds(false);
        f.world.dialogs().expectMessage(QString());
        f.c().ActiveBar1->clickTool(QStringLiteral("Calculator"));
    }
    // Both branches script exactly one message, so one check after them serves either.
    QVERIFY_ANSWERED(f.world.dialogs());
}

// The listing itself is the jobs subsystem's (FillAllJobs); the tool shows the finder over it.
void ActionsCommandBarTest::jobFinderListsJobsInJobOrder() {
    CommandBarFixture f;
    QVERIFY(f.load());
    Recorder recorder(f);
    auto& c = f.c();
    // Moves the choice away from the first option, so that finding optcomp(0) set afterwards
    // proves that the tool reset it.
    c.optcomp(2)->setValue(true);
    QVERIFY(c.fropen->isHidden());
    c.ActiveBar1->clickTool(QStringLiteral("mnuopen"));
    // FillAllJobs only records here, so the finder's contents are not looked at.
    QCOMPARE(recorder.calls(), QStringList{"FillAllJobs"});
    QVERIFY(!c.fropen->isHidden());
    QVERIFY(c.optcomp(0)->value());
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void ActionsCommandBarTest::saveAsksFirst_data() {
    QTest::addColumn<QString>("job");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("saved");
    // No question is put without a job number, so the answer in this row is never used.
    QTest::newRow("empty Job#") << "" << false << MessageAnswer::Ok << false;
    QTest::newRow("No") << "J-1" << true << MessageAnswer::No << false;
    QTest::newRow("Yes") << "J-1" << true << MessageAnswer::Yes << true;
}

void ActionsCommandBarTest::saveAsksFirst() {
    QFETCH(QString, job);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, saved);
    const QStringList savedCalls = saved ? QStringList{"SaveData"} : QStringList();
    // Takes the fixture as a parameter because the two blocks below each build their own.
    auto script = [&](BodyFixture& f) {
        if (asked)
            f.world.dialogs().expectMessage(QStringLiteral("Do you wish to save this Job?"),
                                            answer);
        else
            f.world.dialogs().expectMessage(QStringLiteral("Please enter Job#"));
    };
    // The command bar's tool and the button ask alike; the button's refusal ends its command.
    {
        // The block ends this fixture's life before the next is built, so dialogs and calls start
        // empty for the button.
        CommandBarFixture f;
        QVERIFY(f.load());
        Recorder recorder(f);
        f.c().txtcust(CustomerBox::JobNumber)->setText(job);
        script(f);
        f.c().ActiveBar1->clickTool(QStringLiteral("mnusave"));
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(recorder.calls(), savedCalls);
        // Without a job number the only prompt is the refusal, which has another title and other
        // buttons.
        if (asked) {
            const auto& prompt = f.world.dialogs().prompts().first();
            QCOMPARE(prompt.title, QStringLiteral("Save Job"));
            QCOMPARE(prompt.buttons, MessageButtons::YesNo);
        }
    }
    {
        CommandBarFixture f;
        QVERIFY(f.load());
        Recorder recorder(f);
        f.c().txtcust(CustomerBox::JobNumber)->setText(job);
        script(f);
        // Runs the command by number to get its result: false for an empty job number and for No,
        // true only when the save went ahead.
        QCOMPARE(f.body().commandActions().run(2), saved);
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(recorder.calls(), savedCalls);
    }
}

void ActionsCommandBarTest::jobButtons() {
    CommandBarFixture f;
    QVERIFY(f.load());
    Recorder recorder(f);
    f.c().txtcust(CustomerBox::JobNumber)->setText(QStringLiteral("J-7"));
    // One message for two clicks: saving asks, while deleting goes straight to DeleteData, which
    // only records here and would do any asking itself.
    f.world.dialogs().expectMessage(QStringLiteral("Do you wish to save this Job?"),
                                    MessageAnswer::Yes);
    f.c().vbtopt(OptButton::SaveCustomer)->click();
    f.c().vbtopt(OptButton::DeleteCustomer)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(recorder.calls(), (QStringList{"SaveData", "DeleteData"}));
}

void ActionsCommandBarTest::compactKeepsEveryRow() {
    CommandBarFixture f;
    QVERIFY(f.load());
    // Gives the customer file a row of its own to lose, beside the data that came with the
    // install.
    addJob(f, QStringLiteral("J-1"), QStringLiteral("Ada"), QStringLiteral("Lee"));
    DataFolderDatabases databases(f.world.dataFolder());
    QHash<QString, QStringList> before;
    for (const QString& file : DataFiles::compactOrder())
        before[file] = rowCounts(databases, file);
    // Guards the comparison below: if the counts could not be read, empty lists would equal each
    // other and the test would prove nothing.
    QVERIFY(before[QStringLiteral("wbin.mdb")].join(',').contains(QStringLiteral("bindata=237")));

    f.world.dialogs().expectMessage(QStringLiteral("All Databases Compacted"));
    f.c().ActiveBar1->clickTool(QStringLiteral("mnucompact"));
    QVERIFY_ANSWERED(f.world.dialogs());
    for (const QString& file : DataFiles::compactOrder()) {
        QCOMPARE(rowCounts(databases, file), before[file]);
        // The compacted copy is written under the name with "new" in front, so a file left under
        // that name means that the swap was not finished.
        QVERIFY(!QFileInfo::exists(f.world.dataFile(QStringLiteral("new") + file)));
    }
    // Catches leftovers with any other ending, such as a journal beside the copy.
    QVERIFY(QDir(f.world.dataFolder()).entryList({"new*"}).isEmpty());
}

void ActionsCommandBarTest::repairKeepsEveryRowAndNamesDamagedFile() {
    CommandBarFixture f;
    QVERIFY(f.load());
    DataFolderDatabases databases(f.world.dataFolder());
    QHash<QString, QStringList> before;
    // Repairing has its own file list, which need not be the same as the one for compacting.
    for (const QString& file : DataFiles::repairOrder())
        before[file] = rowCounts(databases, file);
    f.world.dialogs().expectMessage(QStringLiteral("All Databases Repaired"));
    f.c().ActiveBar1->clickTool(QStringLiteral("mnurepair"));
    QVERIFY_ANSWERED(f.world.dialogs());
    for (const QString& file : DataFiles::repairOrder())
        QCOMPARE(rowCounts(databases, file), before[file]);

    // Every page past the first: the file opens but its tables are garbage.
    QFile damaged(f.world.dataFile(QStringLiteral("utility.mdb")));
    // ReadWrite keeps the contents; WriteOnly alone would empty the file on opening.
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    const qint64 size = damaged.size();
    // A shorter file would have nothing after its first 4096 bytes, and the length computed below
    // would be zero or negative.
    QVERIFY(size > 4096);
    damaged.seek(4096);
    // Overwrites up to the old end, so the size does not change: a file of 20480 bytes keeps its
    // first 4096 and gets 16384 filler bytes.
    damaged.write(QByteArray(int(size - 4096), '\x5a'));
    damaged.close();
    f.world.dialogs().expectMessage(QString());
    f.c().ActiveBar1->clickTool(QStringLiteral("mnurepair"));
    QVERIFY_ANSWERED(f.world.dialogs());
    // The last prompt belongs to the second click; the success message of the first repair came
    // before it.
    const auto& prompt = f.world.dialogs().prompts().last();
    QCOMPARE(prompt.title, QStringLiteral("Error!"));
    QVERIFY2(prompt.text.contains(QStringLiteral("utility.mdb")), qPrintable(prompt.text));
    QVERIFY(prompt.text.contains(QStringLiteral("Menu Bar")));
    QVERIFY(prompt.text.contains(QStringLiteral("3343")));
    QVERIFY(!prompt.text.contains(QStringLiteral("All Databases Repaired")));
}

void ActionsCommandBarTest::utilityListToggles() {
    CommandBarFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.vbtopt(OptButton::SelectUtilityCost)->click();
    QVERIFY(c.vbtopt(OptButton::SelectUtilityCost)->isPressed());
    QVERIFY(!c.lstutility->isHidden());
    QStringList names;
    for (int i = 0; i < c.lstutility->count(); ++i)
        names << c.lstutility->itemText(i);
    // Compares the order too, so the names must come out as listed here.
    QCOMPARE(names, (QStringList{"Sample City Power & Gas", "Sample Rural Electric Cooperative",
                                 "Sample Valley Gas Company"}));
    c.vbtopt(OptButton::SelectUtilityCost)->click();
    QVERIFY(c.lstutility->isHidden());
    // Pressed again: the list is filled afresh, not doubled.
    c.vbtopt(OptButton::SelectUtilityCost)->click();
    // Three names again; appending to the old entries would give six.
    QCOMPARE(c.lstutility->count(), 3);
    QVERIFY(f.world.dialogs().prompts().isEmpty());
}

void ActionsCommandBarTest::searchPanels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("searchType"); // -1: no opttype set
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("shownPanel"); // 17, 24, or 0 for both hidden
    // The two calls that close the rows of the buttons which also open a panel.
    const QStringList rebates = {"PopRebates", "ShowRebateValue"};
    QTest::newRow("24 closed loop") << 24 << 3 << QStringList{"PopSearchGeoClosed"} + rebates << 17;
    // The furnace programs fill their list for the first time: its new text raises its Change.
    QTest::newRow("24 none chosen")
        << 24 << -1
        << QStringList{"PopRebates", "RefreshSystemSummary", "ShowRebateValue", "ShowRebateValue"}
        << 17;
    // Button 26 chooses its search by equipment type: 0, 1 and 2 lead to three procedures here,
    // and the row for button 24 shows type 3 leading to the closed loop.
    QTest::newRow("26 air conditioner") << 26 << 0 << QStringList{"PopSearchAC"} << 0;
    QTest::newRow("26 heat pump") << 26 << 1 << QStringList{"PopSearchHP"} << 0;
    QTest::newRow("26 open loop") << 26 << 2 << QStringList{"PopSearchGeoOpen"} << 0;
    QTest::newRow("27") << 27 << 0 << QStringList{"PopSearchFurn"} + rebates << 24;
    // The same furnace search as button 27, but without the rebates and without opening a panel.
    QTest::newRow("29") << 29 << 0 << QStringList{"PopSearchFurn"} << 0;
    QTest::newRow("30") << 30 << 0 << QStringList{"PopRebateValues"} << 0;
    QTest::newRow("32") << 32 << 0 << QStringList{"PopIndoorRebateValues"} << 0;
    QTest::newRow("31") << 31 << 0 << QStringList{"frmrebate"} << 0;
    QTest::newRow("33") << 33 << 0 << QStringList{"frmrebate"} << 0;
}

void ActionsCommandBarTest::searchPanels() {
    QFETCH(int, index);
    QFETCH(int, searchType);
    QFETCH(QStringList, calls);
    QFETCH(int, shownPanel);
    CommandBarFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    // Clears whatever choice the load left, so that the row with -1 really runs with none set.
    for (int i = 0; i < 4; ++i)
        c.opttype(i)->setValue(false);
    if (searchType >= 0)
        c.opttype(searchType)->setValue(true);
    // Made after the options are set, so any calls that they raise stay out of the comparison.
    Recorder recorder(f);
    c.vbtopt(index)->click();
    QCOMPARE(recorder.calls(), calls);
    // Tests both directions: the panel must be open when the row names it and closed otherwise.
    // With 0, both must be closed.
    QCOMPARE(!c.Frame17->isHidden(), shownPanel == 17);
    QCOMPARE(!c.Frame24->isHidden(), shownPanel == 24);
    // Each panel's "Close" hides it.
    c.Frame17->setVisible(true);
    // Both panels are forced open, so the two close buttons are tested in every row, even where
    // the button opened nothing.
    c.Frame24->setVisible(true);
    c.vbtopt(OptButton::CloseOutdoorSearch)->click();
    c.vbtopt(OptButton::CloseIndoorSearch)->click();
    QVERIFY(c.Frame17->isHidden());
    QVERIFY(c.Frame24->isHidden());
}

// The class is declared in a .cpp file, so its moc code has to be included here for the slots to
// be found. QTEST_MAIN supplies main() with the application object that widgets need.
QTEST_MAIN(ActionsCommandBarTest)
#include "tst_actions_commandbar.moc"

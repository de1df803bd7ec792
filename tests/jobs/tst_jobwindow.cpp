// The job procedures on the real main window: the close request, the Save button and the
// command bar's "Save" through the real slot switching, and the job finder's wiring.
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"
#include "fixtures/WindowTestFixture.h"
#include "form/CustomerBox.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptButton.h"
#include "form/SeerBox.h"
#include "form/SystemOption.h"
#include "jobs/JobSchema.h"
#include "jobs/JobStore.h"
#include "jobs/JobStoreTesting.h"
#include "mainwindow/frmopt.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QGuiApplication>
#include <QTest>

using namespace corvalith;
using namespace corvalith::testing;

namespace {
// The scripted dialogs are given the full text of each prompt, so a change of wording in the
// program has to be made here too.
const QString CloseQuestion = "Would you like to save this Job before exiting?";
const QString SaveQuestion = "Do you wish to save this Job?";
const QString AlreadyExists = "Job# already exists, Do you wish to update existing data?";

// A loaded main window with the program's own job procedures.
struct JobWindowFixture {
    JobWindowFixture() : window(world.loadedMainWindow()), c(window.controls()) {}
    // Opens the same file that the window uses, on a connection of its own, so tests see what was
    // really stored.
    Database jobs() {
        return Database::open(world.dataFile("custdata.mdb"), Database::Mode::ReadWrite);
    }
    // Adds up the rows of the job over all job tables: 6 for a complete job, 0 for one that is
    // absent. The sum does not tell which table a missing row belongs to.
    int rowsOf(const QString& jobNumber) {
        Database db = jobs();
        int rows = 0;
        for (const QString& table : JobSchema::tables())
            rows += rowCount(db, table, jobNumber);
        return rows;
    }
    // JobSchema turns the field number into a column name, because the two can differ. A wrong
    // mapping there would therefore go unnoticed here.
    QString systemText(int column, int field, const QString& jobNumber) {
        Database db = jobs();
        return db
            .firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE jobnumber = ?")
                          .arg(JobSchema::systemColumn(field), JobSchema::systemTable(column)),
                      {jobNumber})
            .text(0);
    }
    // Row 0 is the header, so the jobs start at row 1. An empty cell leaves its separator, as in
    // "J-100|Cy Dale|".
    QStringList finderRows() const {
        QStringList rows;
        for (int row = 0; row < c.vsffind->rows(); ++row)
            rows << QStringList{c.vsffind->text(row, 0), c.vsffind->text(row, 1),
                                c.vsffind->text(row, 2)}
                        .join('|');
        return rows;
    }
    // The jobs are saved out of order and with mixed case. Sorted without regard to case they give
    // J-100, j-150, J-200; a plain byte order would put j-150 last. Their other fields keep the
    // texts of taggedJob, which finderButtonsWorkOnTheWindow relies on.
    void addJobs() {
        JobStore store(world.dataFolder());
        const std::array<const char*, 3> jobs[] = {
            {"J-200", "Ada Brook", "Lee"}, {"J-100", "Cy Dale", ""}, {"j-150", "", "Ray"}};
        for (const auto& [number, name, consultant] : jobs) {
            Job job = taggedJob(number);
            job.location.custname = name;
            job.location.consultant = consultant;
            store.save(job);
        }
    }

    // Must stay the first member: members are initialised in this order, and window and c are both
    // taken from world.
    WindowTestFixture world;
    frmopt& window;
    MainWindowControls& c;
};
} // namespace

// Each test builds its own JobWindowFixture, so the window, its database and the scripted dialogs
// start afresh. Prompts are scripted before the action that raises them, because they are answered
// while that action runs.
class TestJobWindow : public QObject {
    Q_OBJECT

private slots:
    void closeRequest_data() {
        QTest::addColumn<QString>("jobNumber");
        QTest::addColumn<bool>("stored");
        // The prompts that follow after the close question is answered with Yes.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Yes with a Job# saves and ends")
            << "J-1" << false << QStringList{"Record Added"} << true;
        QTest::newRow("Yes with an empty Job# stays open")
            << "" << false << QStringList{"You must enter a job number!"} << false;
        QTest::newRow("Yes with a Job# of blanks stays open")
            << "   " << false << QStringList{"You must enter a job number!"} << false;
        // Needs the stored job, since the update question comes up only for a Job# that already
        // exists.
        QTest::newRow("Yes then No to the update question stays open")
            << "J-1" << true << QStringList{AlreadyExists} << false;
    }
    void closeRequest() {
        QFETCH(QString, jobNumber);
        QFETCH(bool, stored);
        QFETCH(QStringList, messages);
        QFETCH(bool, closed);
        JobWindowFixture f;
        // The tag "old " makes the stored customer name "old custname", which shows later whether
        // the refused update changed anything.
        if (stored)
            JobStore(f.world.dataFolder()).save(taggedJob("J-1", "old "));
        f.window.show();
        f.window.controls().txtcust(CustomerBox::JobNumber)->setText(jobNumber);
        f.world.dialogs().expectMessage(CloseQuestion, MessageAnswer::Yes);
        for (const QString& message : messages) {
            // The update question is the only one of these messages that needs an answer, and No
            // is what keeps the window open.
            if (message == AlreadyExists)
                f.world.dialogs().expectMessage(message, MessageAnswer::No);
            else
                f.world.dialogs().expectMessage(message);
        }
        // close() returns whether the window accepted the request, so a save that did not happen
        // must make it return false.
        QCOMPARE(f.window.close(), closed);
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(f.world.mainWindowOpen(), !closed);
        if (!closed) {
            // Nothing of the job was written or changed; the user can still answer No.
            QCOMPARE(f.rowsOf("J-1"), stored ? 6 : 0);
            if (stored)
                QCOMPARE(JobStore(f.world.dataFolder()).load("J-1")->location.custname,
                         QString("old custname"));
            // A second request must ask again, and No must then close the window without saving.
            f.world.dialogs().expectMessage(CloseQuestion, MessageAnswer::No);
            QVERIFY(f.window.close());
        } else {
            QCOMPARE(f.rowsOf("J-1"), 6);
        }
    }

    // The Save button and the command bar's "Save" both walk the real slot switching, so a
    // field typed into System II reaches the sys2 row and no other.
    void saveWritesTheEditedSystem_data() {
        QTest::addColumn<bool>("toolBar");
        QTest::newRow("Save button") << false;
        QTest::newRow("mnusave") << true;
    }
    void saveWritesTheEditedSystem() {
        QFETCH(bool, toolBar);
        JobWindowFixture f;
        // Both ways to save run through the same checks, so they must ask and write alike.
        auto save = [&] {
            if (toolBar)
                f.c.ActiveBar1->clickTool(QStringLiteral("mnusave"));
            else
                f.c.vbtopt(OptButton::SaveCustomer)->click();
        };
        f.c.txtcust(CustomerBox::JobNumber)->setText("J-7");
        f.c.txtcust(CustomerBox::Name)->setText("Ada Brook");
        QVERIFY(f.c.txtcust(CustomerBox::Notes)->linesEditor()); // the notes take several lines
        f.c.txtcust(CustomerBox::Notes)->setText("Gate code 4411\nDog in yard");
        // The system is chosen before the text is typed, because the box serves whichever system
        // is selected.
        f.c.optsys(SystemOption::SystemII)->setValue(true);
        f.c.fpdseer(SeerBox::SecondStage)->setText("17.5");
        f.world.dialogs()
            .expectMessage(SaveQuestion, MessageAnswer::Yes)
            .expectMessage("Record Added");
        save();
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(f.rowsOf("J-7"), 6);
        // The SecondStage box belongs to field 26, and System II to table sys2.
        QCOMPARE(f.systemText(2, 26, "J-7"), QString("17.5"));
        for (int column : {0, 1, 3})
            QVERIFY(f.systemText(column, 26, "J-7") != QString("17.5"));
        // The window's own records must agree with the database. Here the field comes first and
        // the system second, the other way round from systemText().
        QCOMPARE(f.window.state().records.field(26, 2), QString("17.5"));

        // Changed in System I and saved again: asked, then updated in place.
        f.c.optsys(SystemOption::SystemI)->setValue(true);
        f.c.fpdseer(SeerBox::SecondStage)->setText("9.25");
        // The job is stored by now, so a second question comes between the first one and the
        // closing message.
        f.world.dialogs()
            .expectMessage(SaveQuestion, MessageAnswer::Yes)
            .expectMessage(AlreadyExists, MessageAnswer::Yes)
            .expectMessage("Record Updated");
        save();
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(f.rowsOf("J-7"), 6);
        QCOMPARE(f.systemText(1, 26, "J-7"), QString("9.25"));
        // The second save writes all the systems again, so the 17.5 of System II must have
        // survived the switch to System I.
        QCOMPARE(f.systemText(2, 26, "J-7"), QString("17.5"));
        // A question or a message never waits under the busy pointer.
        for (const ScriptedDialogs::Prompt& prompt : f.world.dialogs().prompts())
            QVERIFY2(!prompt.busyPointer, qPrintable(prompt.text));
        // Each busy pointer that was set must have been taken back, or the application would go on
        // showing it.
        QVERIFY(!QGuiApplication::overrideCursor());
        const auto saved = JobStore(f.world.dataFolder()).load("J-7");
        // The line break in the notes must survive the way into the database and back.
        QCOMPARE(saved->location.custname, f.c.txtcust(CustomerBox::Name)->text());
        QCOMPARE(saved->location.notes, QString("Gate code 4411\nDog in yard"));
    }

    void openProjectDataListsEveryJob() {
        JobWindowFixture f;
        const QString header = "Job#|Name|Sales Consultant";
        // Another option is chosen first, so the check below can see that opening the finder goes
        // back to option 0.
        f.c.optcomp(2)->setValue(true);
        f.c.ActiveBar1->clickTool(QStringLiteral("mnuopen"));
        // Without jobs the finder still opens and shows just its header.
        QCOMPARE(f.finderRows(), QStringList{header});
        QVERIFY(!f.c.fropen->isHidden());
        QVERIFY(f.c.optcomp(0)->value());

        f.addJobs();
        // The second pass shows that opening again replaces the rows and does not append them.
        for (int pass = 0; pass < 2; ++pass) {
            f.c.ActiveBar1->clickTool(QStringLiteral("mnuopen"));
            QCOMPARE(f.finderRows(),
                     (QStringList{header, "J-100|Cy Dale|", "j-150||Ray", "J-200|Ada Brook|Lee"}));
        }
        const int width = f.c.vsffind->widthTwips();
        // The name column takes 5/9 of the width and the Job# column 2/9: a width of 9000 twips
        // gives 5000 and 2000. The allowance of 15 twips is one pixel at 96 dots per inch.
        QVERIFY(qAbs(f.c.vsffind->colWidth(1) - qRound(width / 9.0 * 5)) <= 15);
        QVERIFY(qAbs(f.c.vsffind->colWidth(0) - qRound(width / 9.0 * 2)) <= 15);
        QVERIFY(f.world.dialogs().prompts().isEmpty());
    }

    // The finder's buttons and "Delete Cust. Info" act on the real window's database.
    void finderButtonsWorkOnTheWindow() {
        JobWindowFixture f;
        f.addJobs();
        f.c.ActiveBar1->clickTool(QStringLiteral("mnuopen"));
        // Option 1 searches by name, so "c" finds Cy Dale, although no Job# starts with it.
        f.c.optfind(1)->setValue(true);
        f.c.txtfind->setText("c");
        f.c.vbtclose(2)->click();
        QCOMPARE(f.finderRows().mid(1), QStringList{"J-100|Cy Dale|"});

        // Row 1 is the first job below the header, here the only match.
        f.c.vsffind->setRowSelected(1, true);
        f.world.dialogs()
            .expectMessage("Are You sure you want to delete existing Job# J-100?",
                           MessageAnswer::Yes)
            .expectMessage("Proposal Deleted");
        f.c.vbtclose(1)->click();
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(f.rowsOf("J-100"), 0);
        // After the deletion the list shows all the remaining jobs again, not the result of the
        // search for "c".
        QCOMPARE(f.finderRows().mid(1), (QStringList{"j-150||Ray", "J-200|Ada Brook|Lee"}));

        f.c.txtcust(CustomerBox::JobNumber)->setText("J-200"); // the box is not what gets deleted
        // The first job row is now j-150, and this selection decides what is deleted.
        f.c.vsffind->setRowSelected(1, true);
        f.world.dialogs()
            .expectMessage("Do you wish to delete this Job# j-150", MessageAnswer::Yes)
            .expectMessage("Proposal Deleted");
        f.c.vbtopt(OptButton::DeleteCustomer)->click();
        QVERIFY_ANSWERED(f.world.dialogs());
        QCOMPARE(f.rowsOf("j-150"), 0);
        // J-200 stands in the Job# box and must still keep all six of its rows.
        QCOMPARE(f.rowsOf("J-200"), 6);

        // A job whose texts its boxes cannot take is refused before the window changes.
        f.c.vsffind->setRowSelected(1, true);
        // taggedJob without a tag fills summerkw with its own name, a text that the box for this
        // column does not take.
        f.world.dialogs().expectMessage(
            "Job# J-200 cannot be opened: column summerkw of table location holds \"summerkw\", "
            "which the window cannot show.");
        f.c.vbtclose(0)->click();
        // The finder stays open after the refusal, so another job can be chosen.
        QVERIFY(!f.c.fropen->isHidden());
        QCOMPARE(f.c.txtcust(CustomerBox::JobNumber)->text(), QString("J-200"));
        f.c.vbtclose(3)->click();
        QVERIFY(f.c.fropen->isHidden());
        // The header and J-200 are left.
        QCOMPARE(f.finderRows().size(), 2);
        QVERIFY_ANSWERED(f.world.dialogs());
    }

    // Writes straight to the table without JobStore, which would turn the second save into an
    // update. This way the rule is proved to be kept by the database itself.
    void jobNumbersAreUniqueWithoutRegardToCase() {
        JobWindowFixture f;
        Database db = f.jobs();
        db.addRow("location", {{"jobnumber", "AB12"}});
        int number = 0;
        // If the second row were accepted, number would stay 0 and the comparison below would
        // fail.
        try {
            db.addRow("location", {{"jobnumber", "ab12"}});
        } catch (const Error& error) {
            number = error.number();
        }
        QCOMPARE(number, ErrorNumber::DuplicateValue);
    }
};

// The real window needs a GUI application, so this is not the guiless main.
QTEST_MAIN(TestJobWindow)
#include "tst_jobwindow.moc"

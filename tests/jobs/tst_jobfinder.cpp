// The job finder fropen and "Delete Cust. Info": listing, searching, deleting the selected
// jobs, closing and opening, and a failing database.
#include "form/CustomerBox.h"
#include "jobs/JobDeletion.h"
#include "jobs/JobFinder.h"
#include "jobs/JobStore.h"
#include "jobs/JobTestWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace corvalith;
using namespace corvalith::testing;

namespace {
// Row 0 holds the headings, so reading starts at row 1 and a list without jobs gives an empty
// QStringList. The cells of a row are joined with a bar, such as "A1|Jones|Bob", so one comparison
// checks both content and order.
QStringList gridRows(const Grid* grid) {
    QStringList rows;
    for (int row = 1; row < grid->rows(); ++row)
        rows.append(grid->text(row, 0) + "|" + grid->text(row, 1) + "|" + grid->text(row, 2));
    return rows;
}

// The jobs are saved out of Job# order, and one name is in lower case, so a listing that merely
// kept the saving order or compared case would show up in the expected rows.
void saveJobs(JobTestWindow& w) {
    JobStore store(w.folder());
    const std::array<const char*, 3> jobs[] = {
        {"B2", "Smith", "Ann"}, {"A1", "Jones", "Bob"}, {"C3", "smythe", "Al"}};
    for (const auto& [number, name, consultant] : jobs) {
        Job job = taggedJob(number);
        job.location.custname = name;
        job.location.consultant = consultant;
        store.save(job);
    }
}

// Adds up the job's rows over the six tables a save writes to: 6 means the job is whole, 0 that
// nothing of it is left. A number in between would be a partial deletion.
int jobRows(JobTestWindow& w, const QString& jobNumber) {
    Database db = w.database();
    int rows = 0;
    for (const char* table : {"location", "sys0", "sys1", "sys2", "sys3", "roi"})
        rows += rowCount(db, table, jobNumber);
    return rows;
}
} // namespace

// Each test builds its own window. The finder is driven either by clicks, which need connect()
// first, or by calling vbtcloseClick with the button's index: 0 opens, 1 deletes, 2 searches, 3
// closes.
class TestJobFinder : public QObject {
    Q_OBJECT

private slots:
    void fillListsEveryJobUnderItsHeader() {
        JobTestWindow w;
        JobFinder finder(w.context);
        finder.FillAllJobs();
        // The heading row counts, so an empty database gives one row, not zero.
        QCOMPARE(w.c.vsffind->rows(), 1);
        saveJobs(w);
        finder.FillAllJobs();
        finder.FillAllJobs(); // a second fill starts again
        const Grid* grid = w.c.vsffind;
        QCOMPARE(grid->text(0, 0), QString("Job#"));
        QCOMPARE(grid->text(0, 1), QString("Name"));
        QCOMPARE(grid->text(0, 2), QString("Sales Consultant"));
        QCOMPARE(gridRows(grid), (QStringList{"A1|Jones|Bob", "B2|Smith|Ann", "C3|smythe|Al"}));
        QVERIFY(grid->redraw());
        // Widths 2:5:2 of the grid.
        QVERIFY(grid->colWidth(0) > 0);
        QCOMPARE(grid->colWidth(2), grid->colWidth(0));
        // Cross-multiplied to compare 5:2 in whole numbers. Widths of 40 and 102 differ by 204 -
        // 200 = 4 and pass; 40 and 103 differ by 6 and fail.
        QVERIFY(qAbs(grid->colWidth(1) * 2 - grid->colWidth(0) * 5) <= 5);
        for (int col = 0; col < 3; ++col)
            QCOMPARE(grid->colAlignment(col), GridAlignment::LeftBottom);
    }

    void searchButtonUsesTheChosenOption_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("initial ? lists every job")
            << 0 << "?" << QStringList{"A1|Jones|Bob", "B2|Smith|Ann", "C3|smythe|Al"};
        QTest::newRow("Job# prefix") << 0 << "b" << QStringList{"B2|Smith|Ann"};
        // "SM" finds both Smith and smythe, so case is ignored in the match.
        QTest::newRow("name prefix, by name")
            << 1 << "SM" << QStringList{"B2|Smith|Ann", "C3|smythe|Al"};
        // Sorted by consultant, Al, Ann, Bob, which turns the Job# order around to C3, B2, A1.
        QTest::newRow("consultant, by consultant")
            << 2 << "?" << QStringList{"C3|smythe|Al", "B2|Smith|Ann", "A1|Jones|Bob"};
        QTest::newRow("nothing found") << 1 << "x" << QStringList{};
    }
    void searchButtonUsesTheChosenOption() {
        QFETCH(int, option);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        JobTestWindow w;
        saveJobs(w);
        JobFinder finder(w.context);
        finder.connect();
        w.c.optfind(option)->setValue(true);
        w.c.txtfind->setText(text);
        w.c.vbtclose(2)->click();
        QCOMPARE(w.c.vsffind->text(0, 0), QString("Job#"));
        QCOMPARE(gridRows(w.c.vsffind), rows);
    }

    void deleteRemovesTheSelectedJobsAndListsAllAgain() {
        JobTestWindow w;
        saveJobs(w);
        JobFinder finder(w.context);
        finder.connect();
        w.c.optfind(1)->setValue(true);
        w.c.txtfind->setText("s");
        // The search narrows the list first, so rows 1 and 2 are B2 and C3. In the full list they
        // would be A1 and B2.
        finder.Search(); // B2, C3
        w.c.vsffind->setRowSelected(1, true);
        w.c.vsffind->setRowSelected(2, true);
        w.dialogs
            .expectMessage("Are You sure you want to delete existing Job# B2, C3?",
                           MessageAnswer::Yes)
            .expectMessage("Proposal Deleted");
        w.c.vbtclose(1)->click();
        QCOMPARE(jobRows(w, "B2"), 0);
        QCOMPARE(jobRows(w, "C3"), 0);
        QCOMPARE(jobRows(w, "A1"), 6);
        // Jones does not match the search text "s", so this row shows that the list went back to
        // all jobs and did not repeat the search.
        QCOMPARE(gridRows(w.c.vsffind), QStringList{"A1|Jones|Bob"});
        const auto& question = w.dialogs.prompts().first();
        QCOMPARE(question.title, QString("Delete Job Data"));
        QCOMPARE(question.icon, MessageIcon::Critical);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
    }

    void deleteAnsweredNoChangesNothing() {
        JobTestWindow w;
        saveJobs(w);
        JobFinder finder(w.context);
        finder.FillAllJobs();
        // The full list is in Job# order, so row 2 is B2.
        w.c.vsffind->setRowSelected(2, true);
        w.dialogs.expectMessage("Are You sure you want to delete existing Job# B2?",
                                MessageAnswer::No);
        finder.vbtcloseClick(1);
        QCOMPARE(jobRows(w, "B2"), 6);
        QCOMPARE(w.c.vsffind->rows(), 4);
    }

    void deleteWithNothingSelectedAsksNothing() {
        JobTestWindow w;
        saveJobs(w);
        JobFinder finder(w.context);
        finder.FillAllJobs();
        w.dialogs.expectMessage("Please select the job to delete in the list.");
        finder.vbtcloseClick(1);
        // Three jobs of six rows each.
        QCOMPARE(jobRows(w, "A1") + jobRows(w, "B2") + jobRows(w, "C3"), 18);
    }

    void deletingAJobGoneMeanwhileSaysNothingWasDeleted() {
        JobTestWindow w;
        saveJobs(w);
        JobFinder finder(w.context);
        finder.FillAllJobs();
        w.c.vsffind->setRowSelected(1, true);
        // Removed through the store, not the finder, so the grid still shows A1 as selected when
        // Delete is clicked.
        JobStore(w.folder()).remove({"A1"});
        // Only the question is scripted, with no "Proposal Deleted" after it; the list is still
        // filled again and loses A1.
        w.dialogs.expectMessage("Are You sure you want to delete existing Job# A1?",
                                MessageAnswer::Yes);
        finder.vbtcloseClick(1);
        QCOMPARE(gridRows(w.c.vsffind), (QStringList{"B2|Smith|Ann", "C3|smythe|Al"}));
    }

    void deleteDataAsksWithTheSelectedJobNumbers() {
        JobTestWindow w;
        saveJobs(w);
        // A temporary finder is enough here: the rows and their selection live in the grid, where
        // DeleteData finds the job numbers.
        JobFinder(w.context).FillAllJobs();
        w.c.txtcust(CustomerBox::JobNumber)->setText("C3"); // the box is not what gets deleted
        w.c.vsffind->setRowSelected(1, true);
        w.c.vsffind->setRowSelected(2, true);
        w.dialogs.expectMessage("Do you wish to delete this Job# A1, B2", MessageAnswer::Yes)
            .expectMessage("Proposal Deleted");
        JobDeletion(w.context).DeleteData();
        QCOMPARE(jobRows(w, "A1") + jobRows(w, "B2"), 0);
        QCOMPARE(jobRows(w, "C3"), 6);
        QCOMPARE(gridRows(w.c.vsffind), QStringList{"C3|smythe|Al"});
        QCOMPARE(w.dialogs.prompts().first().title, QString("Delete Data"));
        QCOMPARE(w.c.txtcust(CustomerBox::JobNumber)->text(), QString("C3"));
    }

    void closeHidesAndKeepsTheRowsOpenCallsTheJobOpen() {
        JobTestWindow w;
        saveJobs(w);
        JobFinder finder(w.context);
        finder.connect();
        finder.FillAllJobs();
        w.c.fropen->setVisible(true);
        w.c.vbtclose(3)->click();
        QVERIFY(w.c.fropen->isHidden());
        // The heading and three jobs: hiding the frame does not empty the grid.
        QCOMPARE(w.c.vsffind->rows(), 4);
        QCOMPARE(w.opens, 0);
        w.c.vbtclose(0)->click();
        QCOMPARE(w.opens, 1);
    }

    void failureIsShown() {
        JobTestWindow w;
        JobFinder finder(w.context);
        QVERIFY(QFile::remove(w.databasePath()));
        // An empty text accepts any message; the wording is checked below, where the file name can
        // be worked out.
        w.dialogs.expectMessage(QString());
        finder.vbtcloseClick(2);
        // The number, and the file that is missing.
        const QString text = w.dialogs.prompts().last().text;
        QVERIFY2(
            text.startsWith("Error # 3024 - Please report Error number if problem continues.") &&
                text.contains(QFileInfo(w.databasePath()).fileName()),
            qPrintable(text));
    }
};

// The test class is declared in this .cpp file, so its moc output has to be included after it for
// the slots to be found and run.
QTEST_MAIN(TestJobFinder)
#include "tst_jobfinder.moc"

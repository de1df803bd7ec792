/*
 * Runs the job finder: a button click is dispatched by index, and a failure inside it is shown
 * from one catch. Listing and searching both reset the grid and then append the rows a JobStore
 * reads from the database folder. Deleting reads the Job#s back from the selected grid rows, asks,
 * removes them and lists all jobs again. The grid is the only place the listed jobs are kept, so
 * the Job# must stay in column 0.
 */
#include "jobs/JobFinder.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "form/FindOption.h"
#include "form/FinderButton.h"
#include "form/FormContext.h"
#include "form/JobProcedures.h"
#include "form/MainWindowControls.h"
#include "jobs/JobStore.h"
#include "platform/BusyCursor.h"
#include "shell/LibraryFailure.h"
#include "shell/ShowErrorBox.h"

#include <utility>

namespace corvalith {

namespace {
const QString NoSelection = QStringLiteral("Please select the job to delete in the list.");
} // namespace

JobFinder::JobFinder(const FormContext& context) : m_context(context), c(context.controls) {}

void JobFinder::connect() {
    // The lambda holds a bare this, so a finder that connects must live as long as the buttons can
    // send clicks. The temporary one in JobDeletion does not connect.
    c.vbtclose.connect(&CommandButton::clicked, [this](int index) { vbtcloseClick(index); });
}

void JobFinder::vbtcloseClick(int index) {
    // Qt does not support an exception leaving a slot, so the click must catch here.
    // DeleteSelected itself catches nothing, which lets its other caller handle failures in its
    // own way.
    try {
        switch (index) {
        case FinderButton::Open:
            m_context.jobs().OpenJob();
            break;
        case FinderButton::Delete:
            Delete();
            break;
        case FinderButton::Search:
            Search();
            break;
        case FinderButton::Close:
            Close();
            break;
        default:
            break;
        }
    } catch (const std::exception& failure) {
        ShowErrorNumber(libraryFailure(failure));
    }
}

void JobFinder::ResetGrid() {
    Grid* grid = c.vsffind;
    grid->setRows(1);
    grid->setCols(3);
    grid->clear();
    grid->setText(0, 0, QStringLiteral("Job#"));
    grid->setText(0, 1, QStringLiteral("Name"));
    grid->setText(0, 2, QStringLiteral("Sales Consultant"));
    const double width = grid->widthTwips();
    // The width is split 2 : 5 : 2, so 9000 twips give 2000, 5000 and 2000. Each column is rounded
    // by itself, so the sum can miss the width: 9002 gives 2000, 5001 and 2000.
    grid->setColWidth(0, int(numbers::roundHalfEven(width / 9 * 2)));
    grid->setColWidth(1, int(numbers::roundHalfEven(width / 9 * 5)));
    grid->setColWidth(2, int(numbers::roundHalfEven(width / 9 * 2)));
    for (int col : {1, 0, 2})
        grid->setColAlignment(col, GridAlignment::LeftBottom);
}

// Appends below the rows already there, so callers run ResetGrid first. The fields must be added
// in the order of its captions.
void JobFinder::fill(std::vector<JobListEntry> entries) {
    QList<QStringList> rows;
    rows.reserve(qsizetype(entries.size()));
    for (JobListEntry& entry : entries) {
        QStringList& row = rows.emplaceBack();
        row.reserve(3);
        row.append(std::move(entry.jobNumber));
        row.append(std::move(entry.customerName));
        row.append(std::move(entry.consultant));
    }
    entries.clear();
    Grid* grid = c.vsffind;
    // Restores the earlier state instead of plain true, so a caller that had switched drawing off
    // keeps it off.
    const bool redraw = grid->redraw();
    grid->setRedraw(false);
    grid->addRows(std::move(rows));
    grid->setRedraw(redraw);
}

void JobFinder::FillAllJobs() {
    ResetGrid();
    fill(JobStore(m_context.databases.folder()).list());
}

void JobFinder::Search() {
    // The old list goes before the query runs, so a search that fails does not leave rows from an
    // earlier one.
    ResetGrid();
    const std::pair<int, JobSearchColumn> columns[] = {
        {FindOption::JobNumber, JobSearchColumn::JobNumber},
        {FindOption::CustomerName, JobSearchColumn::CustomerName},
        {FindOption::SalesConsultant, JobSearchColumn::Consultant}};
    // With no option set nothing is filled and the grid keeps just its header.
    for (const auto& [option, column] : columns) {
        if (c.optfind(option)->value())
            fill(JobStore(m_context.databases.folder()).search(column, c.txtfind->text()));
    }
}

void JobFinder::Delete() {
    DeleteSelected(QStringLiteral("Are You sure you want to delete existing Job# "),
                   QStringLiteral("?"), MessageIcon::Critical, QStringLiteral("Delete Job Data"));
}

void JobFinder::Close() {
    c.fropen->setVisible(false);
}

QStringList JobFinder::SelectedJobNumbers() const {
    QStringList jobNumbers;
    // A row without a Job# is passed over, so a selection of such rows alone counts as no
    // selection.
    for (int row : c.vsffind->selectedRows()) {
        const QString jobNumber = c.vsffind->text(row, 0);
        // One job may be listed twice under spellings that differ in case only.
        if (!jobNumber.isEmpty() && !jobNumbers.contains(jobNumber, Qt::CaseInsensitive))
            jobNumbers.append(jobNumber);
    }
    return jobNumbers;
}

void JobFinder::DeleteSelected(const QString& question, const QString& questionEnd,
                               MessageIcon icon, const QString& title) {
    Dialogs& dialogs = Dialogs::instance();
    const QStringList jobNumbers = SelectedJobNumbers();
    if (jobNumbers.isEmpty()) {
        dialogs.message(NoSelection, MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // With 101 and 102 selected, Delete() asks "Are You sure you want to delete existing Job# 101,
    // 102?". Any answer but Yes leaves the jobs as they are.
    if (dialogs.message(question + jobNumbers.join(QStringLiteral(", ")) + questionEnd,
                        MessageButtons::YesNo, icon, title) != MessageAnswer::Yes)
        return;
    int removed = 0;
    {
        // The block ends the busy cursor before the message below waits for the user.
        BusyCursor busy;
        removed = JobStore(m_context.databases.folder()).remove(jobNumbers);
        FillAllJobs();
    }
    if (removed > 0)
        dialogs.message(QStringLiteral("Proposal Deleted"), MessageButtons::Ok,
                        MessageIcon::Information);
}

} // namespace corvalith

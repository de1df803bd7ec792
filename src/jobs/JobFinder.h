#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace corvalith {

struct FormContext;
struct JobListEntry;
struct MainWindowControls;

// The job finder fropen: lists the saved jobs in vsffind, narrows them by a prefix of the
// option's column, and opens, deletes or closes from its buttons vbtclose.
class JobFinder {
public:
    explicit JobFinder(const FormContext& context);

    // Connects the vbtclose buttons to vbtcloseClick.
    void connect();
    // 0 "Open", 1 "Delete", 2 "Search", 3 "Close"; any other index does nothing. A failure ends
    // the click, clears the load flags and is shown.
    void vbtcloseClick(int index);

    // Cuts the grid back to its header row with the captions, widths and alignments.
    void ResetGrid();
    // Resets the grid and lists every job (mnuopen, and after a delete).
    void FillAllJobs();
    // The text of txtfind as a prefix of the chosen option's column.
    void Search();
    // Asks, then deletes the jobs selected in the grid.
    void Delete();
    void Close();

    // The Job#s of the grid's selected rows, in grid order, each once.
    QStringList SelectedJobNumbers() const;
    // Asks `question` followed by the selected Job#s and `questionEnd`; on Yes removes them,
    // lists every job again and says "Proposal Deleted" when a job had rows.
    void DeleteSelected(const QString& question, const QString& questionEnd, MessageIcon icon,
                        const QString& title);

private:
    void fill(std::vector<JobListEntry> entries);

    const FormContext& m_context;
    MainWindowControls& c;
};

} // namespace corvalith

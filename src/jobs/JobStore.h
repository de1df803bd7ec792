#pragma once

#include "jobs/Job.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

// One line of the job finder.
struct JobListEntry {
    QString jobNumber;
    QString customerName;
    QString consultant;

    bool operator==(const JobListEntry&) const = default;
};

// The column the finder searches and sorts by.
enum class JobSearchColumn { JobNumber, CustomerName, Consultant };

// The job database custdata.mdb of a data folder. Each call opens the file and releases it.
// Job numbers are compared without regard to letter case: "ab12" is the job "AB12". Failures
// throw corvalith::Error.
class JobStore {
public:
    enum class SaveOutcome { Added, Updated };

    explicit JobStore(QString dataFolder);

    // The job database's file.
    QString path() const;

    bool exists(const QString& jobNumber) const;
    // The job with its rows as stored; a row missing from a table leaves its part empty and,
    // when `missingTables` is given, is named there. Nothing when the job has no location row.
    std::optional<Job> load(const QString& jobNumber, QStringList* missingTables = nullptr) const;

    // Writes all six rows of the job in one transaction: a new job is added, an existing one
    // updated in place (its stored Job# spelling kept), and a row the job lacks is added.
    // A failure leaves the database as it was and is thrown.
    SaveOutcome save(const Job& job);

    // Removes every row of the given jobs from the six tables in one transaction; returns how
    // many of them had rows.
    int remove(const QStringList& jobNumbers);

    // Every job, ordered by Job#.
    std::vector<JobListEntry> list() const;
    // The jobs whose column begins with the text, ordered by that column. `*` and `?` in the
    // text are wildcards; every other character stands for itself.
    std::vector<JobListEntry> search(JobSearchColumn column, const QString& text) const;

private:
    QString m_dataFolder;
};

} // namespace corvalith

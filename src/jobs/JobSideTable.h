#pragma once

#include "data/Database.h"

#include <QString>
#include <vector>

namespace corvalith {

// A table of the job database that keeps, by Job#, what the job tables have no column for.
// It is made on first save; copies that do not know it pass it by.
class JobSideTable {
public:
    // columns: the table's columns after its jobnumber column, as CREATE TABLE lists them.
    JobSideTable(QString name, QString columns);

    // Makes the table where it is missing and removes the job's rows, for a save's own.
    void clearForSave(Database& db, const QString& jobNumber) const;
    void add(Database& db, const QString& jobNumber, FieldValues values) const;
    // The job's rows in the order they were added; none where there is no table.
    std::vector<Row> rows(Database& db, const QString& columns, const QString& jobNumber) const;
    int remove(Database& db, const QString& jobNumber) const;

private:
    QString m_name;
    QString m_columns;
};

} // namespace corvalith

#include "jobs/JobSideTable.h"

#include <utility>

namespace corvalith {

JobSideTable::JobSideTable(QString name, QString columns)
    : m_name(std::move(name)), m_columns(std::move(columns)) {}

void JobSideTable::clearForSave(Database& db, const QString& jobNumber) const {
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (jobnumber TEXT COLLATE NOCASE, %2)")
            .arg(m_name, m_columns));
    remove(db, jobNumber);
}

void JobSideTable::add(Database& db, const QString& jobNumber, FieldValues values) const {
    values.insert(values.begin(), {QStringLiteral("jobnumber"), jobNumber});
    db.addRow(m_name, values);
}

std::vector<Row> JobSideTable::rows(Database& db, const QString& columns,
                                    const QString& jobNumber) const {
    if (!db.tableExists(m_name))
        return {};
    return db.rows(QStringLiteral("SELECT %1 FROM \"%2\" WHERE jobnumber = ? ORDER BY rowid")
                       .arg(columns, m_name),
                   {jobNumber});
}

int JobSideTable::remove(Database& db, const QString& jobNumber) const {
    if (!db.tableExists(m_name))
        return 0;
    return db.deleteRows(m_name, QStringLiteral("jobnumber = ?"), {jobNumber});
}

} // namespace corvalith

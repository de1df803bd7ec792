/*
 * Builds the SQL for one table from the file, table and name column given at construction. Reads
 * put the rowid in column 0, from where a reader can keep it in its record; update and remove take
 * that rowid back to reach exactly one row, even where names repeat.
 */
#include "refdata/NamedRowTable.h"

#include "data/DataFolderDatabases.h"
#include "data/JetLike.h"

#include <utility>

namespace corvalith {

NamedRowTable::NamedRowTable(DataFolderDatabases& databases, QString file, QString table,
                             QString nameField)
    : m_databases(databases), m_file(std::move(file)), m_table(std::move(table)),
      m_nameField(std::move(nameField)) {}

std::vector<Row> NamedRowTable::rowsInNameOrder() {
    // Fields are taken by name, so a missing one is an error (a double-quoted name that is no
    // column would read as its own text).
    auto db = m_databases.open(m_file, Database::Mode::ReadOnly);
    // Names of tables and columns cannot be bound as parameters, so they are quoted by
    // sql::identifier. The rowid as second key gives rows of equal name a fixed order.
    return db.rows(QStringLiteral("SELECT rowid AS \"(row)\", * FROM %1 ORDER BY %2, rowid")
                       .arg(sql::identifier(m_table), sql::identifier(m_nameField)));
}

std::optional<Row> NamedRowTable::firstNamed(const QString& name) {
    auto db = m_databases.open(m_file, Database::Mode::ReadOnly);
    // The name is bound once for each question mark. For "" the second condition also lets NULL
    // through, which "=" never matches; for "Basic" it is false and only the comparison counts.
    // Among duplicates the lowest rowid wins.
    return db.firstRowIfAny(QStringLiteral("SELECT rowid AS \"(row)\", * FROM %1 WHERE %2 = ? OR "
                                           "(? = '' AND %2 IS NULL) ORDER BY rowid")
                                .arg(sql::identifier(m_table), sql::identifier(m_nameField)),
                            {name, name});
}

// The number is kept, so code that tells errors apart by it still can.
Error NamedRowTable::withTable(const Error& error) const {
    return Error(error.number(),
                 QStringLiteral("%1 (table %2 of %3)").arg(error.description(), m_table, m_file));
}

void NamedRowTable::add(const FieldValues& fields) {
    m_databases.open(m_file, Database::Mode::ReadWrite).addRow(m_table, fields);
}

void NamedRowTable::update(qint64 rowId, const FieldValues& fields) {
    m_databases.open(m_file, Database::Mode::ReadWrite)
        .editRows(m_table, fields, QStringLiteral("rowid = ?"), {rowId});
}

void NamedRowTable::remove(qint64 rowId) {
    m_databases.open(m_file, Database::Mode::ReadWrite)
        .deleteRows(m_table, QStringLiteral("rowid = ?"), {rowId});
}

} // namespace corvalith

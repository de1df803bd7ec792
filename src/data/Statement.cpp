/*
 * Runs a prepared statement: values are bound, rows are stepped through and read, and failures
 * leave as Error exceptions. The object owns the engine's statement and finalizes it, while the
 * connection is only borrowed. Two flags follow the engine's state: m_hasRow guards the reading of
 * columns, and m_stepped tells bind that a reset must come first. Rows handed out are copies and
 * stay valid after the next step.
 */
#include "data/Statement.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/SqlValue.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"

namespace corvalith {

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, QString fileName)
    : m_db(db), m_stmt(stmt), m_fileName(std::move(fileName)) {}

// The source is left with null handles, so its destructor finalizes a null pointer, which the
// engine defines as a no-op.
Statement::Statement(Statement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_fileName(std::move(other.m_fileName)), m_hasRow(std::exchange(other.m_hasRow, false)),
      m_stepped(std::exchange(other.m_stepped, false)), m_names(std::move(other.m_names)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Assigning an object to itself would otherwise finalize its statement and keep the dead
    // pointer for a second finalize.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_fileName = std::move(other.m_fileName);
        m_hasRow = std::exchange(other.m_hasRow, false);
        m_stepped = std::exchange(other.m_stepped, false);
        m_names = std::move(other.m_names);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::fail(int rc) const {
    throw SqliteError::from(m_db, rc, m_fileName);
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(m_stmt);
}

// The position is checked first so that the Error can name it along with the parameter count.
// Returning the statement allows calls to be chained.
Statement& Statement::bind(int position, const QVariant& value) {
    if (position < 1 || position > parameterCount())
        throw Error(ErrorNumber::TooFewParameters,
                    QStringLiteral("Parameter %1 of %2 does not exist in a query on '%3'.")
                        .arg(position)
                        .arg(parameterCount())
                        .arg(m_fileName));
    // The engine refuses to bind while a statement is under way. The reset drops the current row
    // but keeps the other parameters' values, so a single one can be changed between runs.
    if (m_stepped)
        reset();
    const int rc = SqlValue::bind(m_stmt, position, value);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

// Both counts are compared before anything is bound, so a list of the wrong length leaves the
// earlier bindings untouched. List index 0 goes to parameter 1.
Statement& Statement::bindAll(const QVariantList& values) {
    const int expected = parameterCount();
    if (values.size() < expected)
        throw Error(ErrorNumber::TooFewParameters,
                    QStringLiteral("Too few parameters. Expected %1, given %2, in a query on '%3'.")
                        .arg(expected)
                        .arg(values.size())
                        .arg(m_fileName));
    if (values.size() > expected)
        throw SqliteError::general(m_fileName, QStringLiteral("too many parameters: expected %1, "
                                                              "given %2")
                                                   .arg(expected)
                                                   .arg(values.size()));
    for (int i = 0; i < expected; ++i)
        bind(i + 1, values.at(i));
    return *this;
}

// m_stepped is set before the outcome is known, because a step that finishes or fails also calls
// for a reset before the next bind.
bool Statement::next() {
    m_stepped = true;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_hasRow = true;
        return true;
    }
    m_hasRow = false;
    if (rc == SQLITE_DONE)
        return false;
    // The error code of a failed step is only reliable after the reset.
    sqlite3_reset(m_stmt);
    // This throws and never returns, which is why no return statement follows.
    fail(rc);
}

// The list is built at the first call and then kept. Every Row from this statement shares it by
// pointer, so names are not copied for each row and outlive the statement if a Row does.
QStringList Statement::columnNames() const {
    if (!m_names) {
        QStringList names;
        const int count = sqlite3_column_count(m_stmt);
        names.reserve(count);
        for (int i = 0; i < count; ++i)
            names.append(QString::fromUtf8(sqlite3_column_name(m_stmt, i)));
        m_names = std::make_shared<const QStringList>(std::move(names));
    }
    return *m_names;
}

Row Statement::row() const {
    if (!m_hasRow)
        throw Error(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("No current record in '%1'.").arg(m_fileName));
    // Called only to make sure that m_names is filled; the returned list is not used.
    columnNames();
    const int count = sqlite3_column_count(m_stmt);
    QVector<QVariant> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(SqlValue::read(m_stmt, i));
    return Row(m_names, std::move(values));
}

QString Statement::columnText(int column) const {
    if (!m_hasRow)
        throw Error(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("No current record in '%1'.").arg(m_fileName));
    if (column < 0 || column >= sqlite3_column_count(m_stmt))
        throw Error(ErrorNumber::ItemNotFound,
                    QStringLiteral("Item not found in this collection: no field %1.").arg(column));
    // Text, the common case for this shortcut, becomes a QString without a QVariant in between.
    // Other types take the usual route, so a REAL 1.0 still reads "1".
    if (sqlite3_column_type(m_stmt, column) == SQLITE_TEXT) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(chars, sqlite3_column_bytes(m_stmt, column));
    }
    return SqlValue::text(SqlValue::read(m_stmt, column));
}

// Each call copies the whole current row to get one field; to read several fields, call row() once
// and keep the result.
QVariant Statement::value(const QString& field) const {
    return row().value(field);
}

QString Statement::text(const QString& field) const {
    return row().text(field);
}

// Rows that the statement produces are stepped over and dropped. Success and failure both reset it
// before leaving, so m_stepped need not be set here.
int Statement::execute() {
    int rc;
    do {
        rc = sqlite3_step(m_stmt);
    } while (rc == SQLITE_ROW);
    m_hasRow = false;
    if (rc != SQLITE_DONE) {
        sqlite3_reset(m_stmt);
        fail(rc);
    }
    sqlite3_reset(m_stmt);
    // The engine counts the rows of the latest completed INSERT, UPDATE or DELETE on the
    // connection. After another kind of statement this is still the count from before.
    return sqlite3_changes(m_db);
}

// The result of sqlite3_reset is ignored because it only repeats the failure of the last step,
// which was thrown when it happened.
void Statement::reset() {
    m_hasRow = false;
    m_stepped = false;
    sqlite3_reset(m_stmt);
}

} // namespace corvalith

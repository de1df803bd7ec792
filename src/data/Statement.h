#pragma once

#include "data/Row.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace corvalith {

// A prepared statement of one Database; it must not outlive that Database. Parameters are the
// positional `?` of the SQL. Doubles bind as REAL; to store a number as text in a TEXT column
// bind its plain text (Database::addRow and editRows do this themselves).
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    int parameterCount() const;
    // Binds parameter `position` (1-based).
    Statement& bind(int position, const QVariant& value);
    // Binds every parameter in order: Error 3061 when fewer values than parameters are given.
    Statement& bindAll(const QVariantList& values);

    // Steps to the next result row; false after the last one.
    bool next();
    // The current row: Error 3021 when there is none (before next(), or after the last).
    Row row() const;
    QVariant value(const QString& field) const;
    QString text(const QString& field) const;
    QStringList columnNames() const;
    // The current row's column (0-based) as Row::text gives it, without building the row.
    QString columnText(int column) const;

    // Runs the statement to its end and returns the number of rows it changed; the statement is
    // then reset, so it can be bound and run again.
    int execute();
    // Back to the start; bindings are kept.
    void reset();

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt, QString fileName);
    [[noreturn]] void fail(int rc) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_fileName;
    bool m_hasRow = false;
    bool m_stepped = false; // stepped since the last reset: bindings need a reset first
    mutable std::shared_ptr<const QStringList> m_names;
};

} // namespace corvalith

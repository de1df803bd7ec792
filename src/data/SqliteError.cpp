/*
 * Builds the program's Error from a failed engine call. The engine's message is read first, and a
 * pending Error from a C++ SQL function takes precedence over it. Otherwise the result code, and
 * for the generic code the message, selects an error number, and that number selects the wording
 * shown to the user.
 */
#include "data/SqliteError.h"

#include "core/ErrorNumber.h"
#include "data/SqlFunctionFailure.h"
#include "data/Sqlite.h"

#include <cstring>

namespace corvalith {

namespace {

// Takes the object's name out of an engine message: "UNIQUE constraint failed: orders.id" gives
// "orders.id". Without a colon the result is empty.
QString afterColon(const QString& message) {
    const qsizetype colon = message.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : message.mid(colon + 1).trimmed();
}

QString describe(int number, const QString& message, const QString& fileName) {
    using namespace ErrorNumber;
    // Most wordings end with this; those for CannotOpen and NotADatabase name the file in their
    // own sentence.
    const QString in = QStringLiteral(" in '%1'").arg(fileName);
    switch (number) {
    case FieldExists:
        return QStringLiteral("Field '%1' already exists").arg(afterColon(message)) + in + '.';
    case DuplicateValue:
        return QStringLiteral("The changes were not made because they would create duplicate "
                              "values in the index or primary key (%1)")
                   .arg(afterColon(message)) +
               in + '.';
    case TooFewParameters:
        return QStringLiteral("Too few parameters or unknown field: %1").arg(message) + in + '.';
    case NoSuchTable: {
        QString table = afterColon(message);
        // The engine may qualify the name with its schema: "no such table: main.orders" is
        // reported as 'orders'. Names in other schemas keep their prefix.
        if (table.startsWith(QLatin1String("main.")))
            table = table.mid(5);
        return QStringLiteral("Cannot find the input table or query '%1'").arg(table) + in + '.';
    }
    case CannotOpen:
        return QStringLiteral("Cannot open or write '%1': it is locked by another program or "
                              "read-only (%2).")
            .arg(fileName, message);
    case NotADatabase:
        return QStringLiteral("Unrecognized database format '%1': the file is not a database or "
                              "is damaged (%2).")
            .arg(fileName, message);
    default:
        return message + in + '.';
    }
}

} // namespace

int SqliteError::numberFor(int rc, const QString& message) {
    using namespace ErrorNumber;
    // The full extended code has to be tested before the mask below: SQLITE_CONSTRAINT_UNIQUE is
    // 2067, and 2067 & 0xff leaves 19, the code shared by all constraint failures. Those other
    // constraints end up as General.
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return DuplicateValue;
    default:
        break;
    }
    // The low byte is the primary code, so extended variants follow their family:
    // SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return CannotOpen;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return NotADatabase;
    case SQLITE_RANGE:
        return TooFewParameters;
    case SQLITE_ERROR:
        break;
    default:
        return General;
    }
    // The engine gives a statement that names what is not there one code for all; only its
    // text tells these apart. Every other number comes from the code alone.
    if (message.startsWith(QLatin1String("duplicate column name")))
        return FieldExists;
    if (message.startsWith(QLatin1String("no such table")))
        return NoSuchTable;
    // The second wording has the table's name in front, as in "table orders has no column named
    // x", so it is searched for and not matched at the start.
    if (message.startsWith(QLatin1String("no such column")) ||
        message.contains(QLatin1String("has no column named")))
        return TooFewParameters;
    return General;
}

// Call this before anything else uses the connection, because sqlite3_errmsg describes the most
// recent call. Without a connection only the general text for the code is available.
Error SqliteError::from(sqlite3* db, int rc, const QString& fileName) {
    QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // "disk I/O error" alone does not tell a full disk from a file-size limit or a failing disk.
    const int primary = rc & 0xff;
    if (db && (primary == SQLITE_IOERR || primary == SQLITE_FULL)) {
        // Zero means that the system reported no cause, and the message then stays as it is.
        if (const int cause = sqlite3_system_errno(db))
            message += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(cause));
    }
    // take compares the whole message with the raised Error's text and forgets the pending Error
    // even when they differ, so an old one cannot turn up at a later failure.
    if (std::optional<Error> raised = SqlFunctionFailure::take(message))
        return *raised;
    const int number = numberFor(rc, message);
    return Error(number, describe(number, message, fileName));
}

// For problems found by the program itself, where there is no result code to translate.
Error SqliteError::general(const QString& fileName, const QString& problem) {
    return Error(ErrorNumber::General, QStringLiteral("'%1': %2").arg(fileName, problem));
}

} // namespace corvalith

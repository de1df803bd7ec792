/*
 * Gives SQL statements the program's own reading of text as a number, through numbers::asNumber,
 * while integers and floats come back in their own type.
 */
#include "data/NumSqlFunction.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/Sqlite.h"

#include <QByteArray>
#include <QString>

namespace corvalith {

namespace {

void num(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* argument = arguments[0];
    switch (sqlite3_value_type(argument)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(context, sqlite3_value_int64(argument));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(context, sqlite3_value_double(argument));
        return;
    default: {
        // The text is fetched before its length, because sqlite3_value_text may convert the value
        // and sqlite3_value_bytes then counts the converted form. Blobs take this path too.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(argument));
        const QString text = QString::fromUtf8(chars, sqlite3_value_bytes(argument));
        // No exception may cross SQLite's C frames: a number too large fails the statement.
        try {
            sqlite3_result_double(context, numbers::asNumber(text));
        } catch (const Error& error) {
            const QByteArray message = error.description().toUtf8();
            // SQLite copies the message, so the byte array may go at the end of this block.
            sqlite3_result_error(context, message.constData(), int(message.size()));
        }
        return;
    }
    }
}

} // namespace

// SQLITE_DETERMINISTIC promises SQLite the same result for the same argument, so num must not come
// to depend on changing state.
int NumSqlFunction::registerOn(sqlite3* db) {
    return sqlite3_create_function_v2(db, "num", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      num, nullptr, nullptr, nullptr);
}

} // namespace corvalith

/*
 * Makes a C++ callable available as an SQL function and carries values and errors across the
 * engine's C interface. Registration gives the engine a heap copy of the body, which comes back as
 * user data at each invocation. There the arguments become QVariants, the body runs, and its
 * result or its exception is handed back to the engine.
 */
#include "data/SqlFunction.h"

#include "core/Error.h"
#include "data/Database.h"
#include "data/SqlFunctionFailure.h"
#include "data/SqlValue.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"

namespace corvalith {

namespace {

QVariant argumentValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(value));
        // The text pointer is fetched before the byte count, because fetching it may convert the
        // value to UTF-8 and the count must be that of the converted form.
        return QVariant(QString::fromUtf8(chars, sqlite3_value_bytes(value)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return QVariant(QByteArray(bytes, sqlite3_value_bytes(value)));
    }
    default:
        return QVariant();
    }
}

void giveResult(sqlite3_context* context, const QVariant& result) {
    if (result.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    switch (result.typeId()) {
    case QMetaType::Double:
        sqlite3_result_double(context, result.toDouble());
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
        sqlite3_result_int64(context, result.toLongLong());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = result.toByteArray();
        // SQLITE_TRANSIENT makes the engine take its own copy; the local buffer is gone when this
        // block ends.
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    // Types without a case of their own go back as text, so a bool result arrives as "1" or "0",
    // not as an integer.
    default: {
        const QByteArray utf8 = SqlValue::text(result).toUtf8();
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// Exceptions are turned into engine errors here because they must not unwind through the engine's
// C frames. An Error goes through raise so that its number survives; another std::exception passes
// on just its message.
void call(sqlite3_context* context, int count, sqlite3_value** arguments) {
    const auto& body = *static_cast<const SqlFunction::Body*>(sqlite3_user_data(context));
    try {
        QVariantList values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.append(argumentValue(arguments[i]));
        giveResult(context, body(values));
    } catch (const Error& error) {
        SqlFunctionFailure::raise(context, error);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void destroy(void* body) {
    delete static_cast<SqlFunction::Body*>(body);
}

} // namespace

void SqlFunction::define(Database& database, const QString& name, int argumentCount, Body body) {
    const QByteArray utf8 = name.toUtf8();
    // The engine owns the new Body from this call on and frees it through destroy, even when
    // registration fails, so the error path must not delete it. SQLITE_DETERMINISTIC lets the
    // engine reuse a result, so a body must give the same answer for the same arguments.
    const int rc = sqlite3_create_function_v2(
        database.handle(), utf8.constData(), argumentCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
        new Body(std::move(body)), call, nullptr, nullptr, destroy);
    if (rc != SQLITE_OK)
        throw SqliteError::from(database.handle(), rc, database.fileName());
}

} // namespace corvalith

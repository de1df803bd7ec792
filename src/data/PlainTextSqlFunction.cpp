/*
 * Gives SQL the function plaintext(x), which writes a number as text. Floats go through
 * numbers::plainText, and the results are kept in a cache that belongs to one registration: SQLite
 * hands it to each call as user data.
 */
#include "data/PlainTextSqlFunction.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/SqlFunctionFailure.h"
#include "data/Sqlite.h"

#include <QByteArray>
#include <QHash>
#include <bit>

namespace corvalith {

namespace {

// The plain texts met so far on one connection: a copy's ratings repeat across its rows. Kept
// until the connection closes, so the engine may use them in place.
struct PlainTexts {
    static constexpr qsizetype MostKept = 1 << 16;
    // Keyed by the bits of the double, so 0.0 and -0.0, which compare equal, have separate
    // entries.
    QHash<quint64, QByteArray> byBits;
};

// The lifetime tells SQLite whether to copy: SQLITE_TRANSIENT for bytes that may die on return,
// SQLITE_STATIC for bytes that stay.
void giveText(sqlite3_context* context, const QByteArray& text, void (*lifetime)(void*)) {
    sqlite3_result_text(context, text.constData(), int(text.size()), lifetime);
}

void plainText(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* argument = arguments[0];
    switch (sqlite3_value_type(argument)) {
    case SQLITE_INTEGER:
        giveText(context, QByteArray::number(sqlite3_value_int64(argument)), SQLITE_TRANSIENT);
        return;
    case SQLITE_FLOAT: {
        auto& cache = *static_cast<PlainTexts*>(sqlite3_user_data(context));
        const double value = sqlite3_value_double(argument);
        const quint64 bits = std::bit_cast<quint64>(value);
        const auto found = cache.byBits.constFind(bits);
        if (found != cache.byBits.constEnd()) {
            // Entries are never removed or changed, and a growing hash moves the QByteArray
            // objects but not their characters, so the pointer stays good.
            giveText(context, *found, SQLITE_STATIC);
            return;
        }
        QByteArray text;
        try {
            text = numbers::plainText(value).toLatin1();
        } catch (const Error& error) {
            SqlFunctionFailure::raise(context, error);
            return;
        }
        // At 65536 entries the cache stops growing, and a value not yet in it is converted anew on
        // each call.
        if (cache.byBits.size() < PlainTexts::MostKept)
            cache.byBits.insert(bits, text);
        giveText(context, text, SQLITE_TRANSIENT);
        return;
    }
    // NULL, text and blobs pass through unchanged.
    default:
        sqlite3_result_value(context, argument);
        return;
    }
}

void destroy(void* cache) {
    delete static_cast<PlainTexts*>(cache);
}

} // namespace

// SQLite owns the new cache from here on: it calls destroy when the connection closes, and also
// when this registration fails.
int PlainTextSqlFunction::registerOn(sqlite3* db) {
    return sqlite3_create_function_v2(db, "plaintext", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                      new PlainTexts, plainText, nullptr, nullptr, destroy);
}

} // namespace corvalith

#include "data/SqlFunctionFailure.h"

#include "data/Sqlite.h"

namespace corvalith {

namespace {
// The engine calls a function on the thread that steps its statement, and the step fails at
// once: one pending failure a thread is enough.
thread_local std::optional<Error> pending;
} // namespace

void SqlFunctionFailure::raise(sqlite3_context* context, const Error& error) {
    pending = error;
    const QByteArray text = error.description().toUtf8();
    sqlite3_result_error(context, text.constData(), int(text.size()));
}

std::optional<Error> SqlFunctionFailure::take(const QString& engineMessage) {
    std::optional<Error> raised = std::exchange(pending, std::nullopt);
    if (raised && raised->description() == engineMessage)
        return raised;
    return std::nullopt;
}

} // namespace corvalith

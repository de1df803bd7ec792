#pragma once

#include "core/Error.h"

#include <QString>
#include <optional>

struct sqlite3_context;

namespace corvalith {

// Carries an Error thrown in the C++ body of an SQL function across the engine: the function
// fails its statement with the Error's text, and the statement's failure is that Error again,
// number and all, not the engine's general error.
class SqlFunctionFailure {
public:
    static void raise(sqlite3_context* context, const Error& error);
    // The Error raised last on this thread when the engine's message is its text; it is then
    // forgotten. Nothing when no function failed that statement.
    static std::optional<Error> take(const QString& engineMessage);
};

} // namespace corvalith

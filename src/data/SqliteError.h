#pragma once

#include "core/Error.h"

#include <QString>

struct sqlite3;

namespace corvalith {

// Turns an engine failure into the program's Error with its Jet-style number.
class SqliteError {
public:
    // The failure `rc` of the connection `db` working on the file `fileName`.
    static Error from(sqlite3* db, int rc, const QString& fileName);
    // The number for an engine (extended) result code. The message counts only where one code
    // covers several failures: a statement naming a table or column that is (not) there.
    static int numberFor(int rc, const QString& message);
    static Error general(const QString& fileName, const QString& problem);
};

} // namespace corvalith

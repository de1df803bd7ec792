#pragma once

struct sqlite3;

namespace corvalith {

// The SQL function num(x): x "as a number" (a number stays itself, NULL stays NULL).
class NumSqlFunction {
public:
    // Returns the SQLite result code.
    static int registerOn(sqlite3* db);
};

} // namespace corvalith

#pragma once

struct sqlite3;

namespace corvalith {

// The SQL function plaintext(x): x as the data layer writes it into a text field. A number
// becomes its plain text (1.0 "1", 0.00001 "1E-05"), text and NULL stay as they are.
class PlainTextSqlFunction {
public:
    // Returns the engine's result code.
    static int registerOn(sqlite3* db);
};

} // namespace corvalith

#pragma once

#include <QString>

namespace corvalith {

class Database;

// True when the open database has a table of that name (letter case ignored); false when the
// look-up fails.
bool TableExists(Database& database, const QString& table);
// True when the table has a field of that name (letter case ignored); false when the table is
// missing or the look-up fails.
bool FieldExists(Database& database, const QString& table, const QString& field);
// The probes' own test: a field spelt exactly so (same letters, same case).
bool FieldExistsExactly(Database& database, const QString& table, const QString& field);

} // namespace corvalith

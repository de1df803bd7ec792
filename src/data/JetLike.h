#pragma once

#include <QString>

namespace corvalith::sql {

// The SQL LIKE pattern of a Jet pattern: `*` any run, `?` one character, `[c]` the character c
// itself; `%`, `_` and the escape character stand for themselves. Use it with likeEscape:
//   "... WHERE custname LIKE ? ESCAPE '\'"
QString jetLikePattern(const QString& jetPattern);
inline constexpr char likeEscape[] = "ESCAPE '\\'";

// A table or field name double-quoted for SQL ("2c70", "-35").
QString identifier(const QString& name);

} // namespace corvalith::sql

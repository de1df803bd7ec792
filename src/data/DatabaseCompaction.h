#pragma once

#include "data/DatabaseKey.h"

#include <QString>
#include <optional>

namespace corvalith {

// Compacts one database file: checks it for damage (Error 3343), copies it into "new" + its name
// beside it (an old leftover copy is replaced), checks the copy (integrity and the row count of
// every table), and only then renames the copy over the original. On any failure the original
// stays as it was and the copy is removed; the Error names the file, never the copy.
class DatabaseCompaction {
public:
    static QString copyPath(const QString& path);
    static void compact(const QString& path, const std::optional<DatabaseKey>& key);
};

} // namespace corvalith

#pragma once

#include "data/DatabaseKey.h"

#include <QString>
#include <optional>

namespace corvalith {

// Checks one database file (PRAGMA integrity_check) and rebuilds its indexes. A file that fails
// the check or is no database at all is Error 3343 naming it as not repairable, and nothing is
// written into it.
class DatabaseRepair {
public:
    static void repair(const QString& path, const std::optional<DatabaseKey>& key);
};

} // namespace corvalith

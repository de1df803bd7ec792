#pragma once

#include "data/DatabaseKey.h"

#include <QString>
#include <optional>

namespace corvalith {

// One database file of a fresh data folder, built from the sample sources (resource
// ":/sample/"): its schema schema/<name>.sql, then the rows of rows/<name>/<table>.csv and,
// when asked, of converted/<name>/<table>.csv. All of it in one transaction.
class SampleDatabase {
public:
    // `name` is the file's base name ("custdata" for custdata.mdb). The file must not exist.
    // Errors name the sample source that failed.
    static void create(const QString& path, const QString& name,
                       const std::optional<DatabaseKey>& key, bool withConvertedRows);
};

} // namespace corvalith

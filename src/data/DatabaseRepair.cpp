#include "data/DatabaseRepair.h"

#include "core/Error.h"
#include "data/DataErrorNumber.h"
#include "data/Database.h"

#include <QDir>

namespace corvalith {

void DatabaseRepair::repair(const QString& path, const std::optional<DatabaseKey>& key) {
    Database db = Database::open(path, Database::Mode::ReadWrite, key);
    const std::vector<Row> problems = db.rows(QStringLiteral("PRAGMA integrity_check"));
    if (problems.empty() || problems.front().text(0) != QLatin1String("ok"))
        throw Error(DataErrorNumber::NotADatabase,
                    QStringLiteral("The database '%1' is damaged and cannot be repaired: %2")
                        .arg(QDir::toNativeSeparators(path), problems.empty()
                                                                 ? QStringLiteral("no check result")
                                                                 : problems.front().text(0)));
    db.execute(QStringLiteral("REINDEX"));
}

} // namespace corvalith

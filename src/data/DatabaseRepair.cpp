/*
 * Opens a database, runs the full check and, only when that finds nothing, rebuilds the indexes
 * and records the file as passed, so that requireOnce does not check it again.
 */
#include "data/DatabaseRepair.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"
#include "data/DatabaseDamageCheck.h"

#include <QDir>

namespace corvalith {

namespace {

Error notRepairable(const QString& path, const QString& problem) {
    return Error(ErrorNumber::NotADatabase,
                 QStringLiteral("The database '%1' is damaged and cannot be repaired: %2")
                     .arg(QDir::toNativeSeparators(path), problem));
}

} // namespace

void DatabaseRepair::repair(const QString& path, const std::optional<DatabaseKey>& key) {
    // The full check below is this tool's own; nothing is written before it passes.
    QStringList problems;
    try {
        Database db =
            Database::open(path, Database::Mode::ReadWrite, key, Database::DamageCheck::None);
        problems = DatabaseDamageCheck::problems(db, DatabaseDamageCheck::Depth::Full);
        if (problems.isEmpty()) {
            db.execute(QStringLiteral("REINDEX"));
            DatabaseDamageCheck::passed(path);
            return;
        }
    } catch (const Error& error) {
        // NotADatabase from opening, checking or reindexing becomes the not-repairable error;
        // other errors go on to the caller unchanged.
        if (error.number() != ErrorNumber::NotADatabase)
            throw;
        throw notRepairable(path, error.description());
    }
    // Thrown outside the try block, since this error is itself NotADatabase and the handler above
    // would wrap it a second time.
    throw notRepairable(path, problems.join(QStringLiteral("; ")));
}

} // namespace corvalith

#pragma once

#include "data/DatabaseKey.h"

#include <QString>
#include <optional>

namespace corvalith {

class Database;

// Another database file attached read-only to an open Database under a schema name, so that one
// statement reads from it and writes into the open file (INSERT ... SELECT). It opens with the
// key given (the installation's key for a protected file; none for a plain one), and is
// detached when this object goes. Attach outside a transaction (the engine refuses it inside);
// while it is attached, a Transaction write-locks the open file alone. Check the file with
// Database::open first: its errors name the file and the cause.
class AttachedDatabase {
public:
    AttachedDatabase(Database& database, const QString& path, const QString& schema,
                     const std::optional<DatabaseKey>& key);
    AttachedDatabase(const AttachedDatabase&) = delete;
    AttachedDatabase& operator=(const AttachedDatabase&) = delete;
    ~AttachedDatabase();

    // The schema name, double-quoted for SQL.
    QString schema() const;

private:
    Database& m_database;
    QString m_schema;
};

} // namespace corvalith

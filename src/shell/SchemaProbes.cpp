/*
 * Looks up tables and fields in an open database. The first two functions answer false on an
 * Error, while the exact one lets it through.
 */
#include "shell/SchemaProbes.h"

#include "core/Error.h"
#include "data/Database.h"

namespace corvalith {

bool TableExists(Database& database, const QString& table) {
    try {
        return database.tableExists(table);
    } catch (const Error&) {
        return false;
    }
}

bool FieldExists(Database& database, const QString& table, const QString& field) {
    try {
        return database.fieldExists(table, field);
    } catch (const Error&) {
        return false;
    }
}

bool FieldExistsExactly(Database& database, const QString& table, const QString& field) {
    // The case counts: a field "HPKW" is no match for "hpkw".
    return database.fieldNames(table).contains(field, Qt::CaseSensitive);
}

} // namespace corvalith

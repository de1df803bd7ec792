/*
 * Collects maker names from the working databases, choosing file, table and column by search type
 * and leaving the query to one shared helper that opens the file read-only for each call.
 */
#include "refdata/WorkingMakerNames.h"

#include "data/DataFolderDatabases.h"
#include "form/SearchTypeOption.h"

namespace corvalith {

namespace {

QStringList distinct(DataFolderDatabases& databases, const QString& file, const QString& table,
                     const QString& field) {
    Database db = databases.open(file, Database::Mode::ReadOnly);
    // The placeholders are numbered by argument, not by place: %1 is the table and %2 the column,
    // used twice. Rows without a maker are skipped, and ORDER BY 1 sorts by the only result
    // column.
    Statement read = db.prepare(QStringLiteral("SELECT DISTINCT \"%2\" FROM \"%1\" WHERE \"%2\" IS "
                                               "NOT NULL ORDER BY 1")
                                    .arg(table, field));
    QStringList names;
    while (read.next())
        names << read.columnText(0);
    return names;
}

} // namespace

QStringList WorkingMakerNames::outdoor(DataFolderDatabases& databases, int searchType) {
    const QString file = QStringLiteral("data1.mdb");
    switch (searchType) {
    case SearchTypeOption::AirConditioner:
        return distinct(databases, file, QStringLiteral("ari"), QStringLiteral("mfg"));
    case SearchTypeOption::HeatPump:
        return distinct(databases, file, QStringLiteral("arihp"), QStringLiteral("mfg"));
    // Any search type other than the two above lands here, and this table names its maker column
    // manu, not mfg.
    default:
        return distinct(databases, file, QStringLiteral("geodata"), QStringLiteral("manu"));
    }
}

QStringList WorkingMakerNames::furnaces(DataFolderDatabases& databases) {
    return distinct(databases, QStringLiteral("gasdata.mdb"), QStringLiteral("furn"),
                    QStringLiteral("mfg"));
}

} // namespace corvalith

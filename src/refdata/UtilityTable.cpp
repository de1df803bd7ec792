#include "refdata/UtilityTable.h"

#include "core/Error.h"
#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {

const QString File = QStringLiteral("utility.mdb");
const QString Table = QStringLiteral("utilitydata");

// Fields are taken by name, so a missing one is an error (a double-quoted name that is no
// column would read as its own text).
const QString SelectRows = QStringLiteral("SELECT rowid AS \"(row)\", * FROM \"utilitydata\"");

UtilityRecord readRecord(const Row& row) {
    UtilityRecord record;
    record.rowId = row.value(0).toLongLong();
    record.utility = row.text(QStringLiteral("utility"));
    for (const QString& field : UtilityTable::valueFields())
        record.values << row.text(field);
    return record;
}

// A field the table lacks is named with the table and the file.
UtilityRecord recordOf(const Row& row) {
    try {
        return readRecord(row);
    } catch (const Error& error) {
        throw Error(error.number(),
                    QStringLiteral("%1 (table %2 of %3)").arg(error.description(), Table, File));
    }
}

FieldValues valuesOf(const QStringList& values) {
    FieldValues fields;
    for (int i = 0; i < UtilityTable::ValueCount; ++i)
        fields.emplace_back(UtilityTable::valueFields()[i], values.value(i));
    return fields;
}

} // namespace

const QStringList& UtilityTable::valueFields() {
    static const QStringList fields{QStringLiteral("summercost"), QStringLiteral("wintercost"),
                                    QStringLiteral("hpcost"),     QStringLiteral("watts"),
                                    QStringLiteral("natcost"),    QStringLiteral("therm"),
                                    QStringLiteral("lpcost"),     QStringLiteral("lpgal"),
                                    QStringLiteral("oilcost"),    QStringLiteral("oilgal")};
    return fields;
}

std::vector<UtilityRecord> UtilityTable::all() {
    std::vector<Row> rows;
    {
        auto db = m_databases.open(File, Database::Mode::ReadOnly);
        rows = db.rows(SelectRows + QStringLiteral(" ORDER BY \"utility\", rowid"));
    }
    std::vector<UtilityRecord> records;
    records.reserve(rows.size());
    for (const Row& row : rows)
        records.push_back(recordOf(row));
    return records;
}

std::optional<UtilityRecord> UtilityTable::find(const QString& name) {
    auto db = m_databases.open(File, Database::Mode::ReadOnly);
    const auto row = db.firstRowIfAny(
        SelectRows + QStringLiteral(" WHERE \"utility\" = ? OR (? = '' AND \"utility\" IS NULL) "
                                    "ORDER BY rowid"),
        {name, name});
    if (!row)
        return std::nullopt;
    return recordOf(*row);
}

void UtilityTable::add(const QString& name, const QStringList& values) {
    FieldValues fields{{QStringLiteral("utility"), name}};
    for (auto& field : valuesOf(values))
        fields.push_back(std::move(field));
    m_databases.open(File, Database::Mode::ReadWrite).addRow(Table, fields);
}

void UtilityTable::update(qint64 rowId, const QStringList& values) {
    m_databases.open(File, Database::Mode::ReadWrite)
        .editRows(Table, valuesOf(values), QStringLiteral("rowid = ?"), {rowId});
}

void UtilityTable::remove(qint64 rowId) {
    m_databases.open(File, Database::Mode::ReadWrite)
        .deleteRows(Table, QStringLiteral("rowid = ?"), {rowId});
}

} // namespace corvalith

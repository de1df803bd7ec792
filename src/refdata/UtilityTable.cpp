/*
 * Translates between utilitydata rows and UtilityRecord, while NamedRowTable does the file work.
 * The order of valueFields() ties both directions together: readRecord() appends the values in it,
 * and valuesOf() pairs texts with columns by position for add() and update().
 */
#include "refdata/UtilityTable.h"

namespace corvalith {

namespace {

UtilityRecord readRecord(const Row& row) {
    UtilityRecord record;
    // Relies on the row id being the first column of the rows NamedRowTable hands over.
    record.rowId = row.value(0).toLongLong();
    record.utility = row.text(QStringLiteral("utility"));
    for (const QString& field : UtilityTable::valueFields())
        record.values << row.text(field);
    return record;
}

FieldValues valuesOf(const QStringList& values) {
    FieldValues fields;
    // A list with fewer than ten texts gives null strings for the rest, and texts past the tenth
    // are dropped.
    for (int i = 0; i < UtilityTable::ValueCount; ++i)
        fields.emplace_back(UtilityTable::valueFields()[i], values.value(i));
    return fields;
}

} // namespace

UtilityTable::UtilityTable(DataFolderDatabases& databases)
    : m_rows(databases, QStringLiteral("utility.mdb"), QStringLiteral("utilitydata"),
             QStringLiteral("utility")) {}

const QStringList& UtilityTable::valueFields() {
    static const QStringList fields{QStringLiteral("summercost"), QStringLiteral("wintercost"),
                                    QStringLiteral("hpcost"),     QStringLiteral("watts"),
                                    QStringLiteral("natcost"),    QStringLiteral("therm"),
                                    QStringLiteral("lpcost"),     QStringLiteral("lpgal"),
                                    QStringLiteral("oilcost"),    QStringLiteral("oilgal")};
    return fields;
}

std::vector<UtilityRecord> UtilityTable::all() {
    return m_rows.all(readRecord);
}

std::optional<UtilityRecord> UtilityTable::find(const QString& name) {
    return m_rows.find(name, readRecord);
}

void UtilityTable::add(const QString& name, const QStringList& values) {
    FieldValues fields{{QStringLiteral("utility"), name}};
    // The temporary list lives until the loop ends, so its fields can be moved out.
    for (auto& field : valuesOf(values))
        fields.push_back(std::move(field));
    m_rows.add(fields);
}

void UtilityTable::update(qint64 rowId, const QStringList& values) {
    m_rows.update(rowId, valuesOf(values));
}

void UtilityTable::remove(qint64 rowId) {
    m_rows.remove(rowId);
}

} // namespace corvalith

#include "refdata/RebateTable.h"

#include "core/Error.h"
#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {

const QString File = QStringLiteral("rebate.mdb");
const QString Table = QStringLiteral("unitrebate");

// Fields are taken by name, so a missing one is an error (a double-quoted name that is no
// column would read as its own text).
const QString SelectRows = QStringLiteral("SELECT rowid AS \"(row)\", * FROM \"unitrebate\"");

RebateRecord readRecord(const Row& row) {
    const auto text = [&row](const char* field) { return row.text(QString::fromLatin1(field)); };
    return RebateRecord{row.value(0).toLongLong(),
                        text("autonum"),
                        text("rebatename"),
                        text("UnitType"),
                        text("SEER"),
                        text("EER"),
                        text("HSPF"),
                        text("AFUE"),
                        text("Perc")};
}

// A field the table lacks is named with the table and the file.
RebateRecord recordOf(const Row& row) {
    try {
        return readRecord(row);
    } catch (const Error& error) {
        throw Error(error.number(),
                    QStringLiteral("%1 (table %2 of %3)").arg(error.description(), Table, File));
    }
}

FieldValues fieldsOf(const RebateRecord& record, const std::optional<QString>& typeCode) {
    FieldValues fields{{QStringLiteral("UnitType"), record.unitType},
                       {QStringLiteral("HSPF"), record.hspf},
                       {QStringLiteral("SEER"), record.seer},
                       {QStringLiteral("EER"), record.eer},
                       {QStringLiteral("AFUE"), record.afue},
                       {QStringLiteral("Perc"), record.perc},
                       {QStringLiteral("rebatename"), record.rebatename}};
    if (typeCode)
        fields.emplace_back(QStringLiteral("type"), *typeCode);
    return fields;
}

} // namespace

std::vector<RebateRecord> RebateTable::all() {
    std::vector<Row> rows;
    {
        auto db = m_databases.open(File, Database::Mode::ReadOnly);
        rows = db.rows(SelectRows + QStringLiteral(" ORDER BY \"rebatename\", rowid"));
    }
    std::vector<RebateRecord> records;
    records.reserve(rows.size());
    for (const Row& row : rows)
        records.push_back(recordOf(row));
    return records;
}

std::optional<RebateRecord> RebateTable::find(const QString& name) {
    auto db = m_databases.open(File, Database::Mode::ReadOnly);
    const auto row = db.firstRowIfAny(
        SelectRows +
            QStringLiteral(" WHERE \"rebatename\" = ? OR (? = '' AND \"rebatename\" IS NULL) "
                           "ORDER BY rowid"),
        {name, name});
    if (!row)
        return std::nullopt;
    return recordOf(*row);
}

void RebateTable::add(const RebateRecord& record, const std::optional<QString>& typeCode) {
    m_databases.open(File, Database::Mode::ReadWrite).addRow(Table, fieldsOf(record, typeCode));
}

void RebateTable::update(qint64 rowId, const RebateRecord& record,
                         const std::optional<QString>& typeCode) {
    m_databases.open(File, Database::Mode::ReadWrite)
        .editRows(Table, fieldsOf(record, typeCode), QStringLiteral("rowid = ?"), {rowId});
}

void RebateTable::remove(qint64 rowId) {
    m_databases.open(File, Database::Mode::ReadWrite)
        .deleteRows(Table, QStringLiteral("rowid = ?"), {rowId});
}

} // namespace corvalith

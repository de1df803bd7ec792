/*
 * Translates between rows of unitrebate and RebateRecord, and leaves SQL and file access to
 * NamedRowTable. Both reads pass readRecord along as the reader; both writes take their fields
 * from fieldsOf, so add and update cover the same columns.
 */
#include "refdata/RebateTable.h"

namespace corvalith {

namespace {

RebateRecord readRecord(const Row& row) {
    const auto text = [&row](const char* field) { return row.text(QString::fromLatin1(field)); };
    // Column 0 is the rowid that NamedRowTable selects first. The values fill the members by
    // position, so their order must follow RebateRecord: two swapped texts would still compile.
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

// The record's rowId and autonum are not among the fields, so a save does not write them.
FieldValues fieldsOf(const RebateRecord& record, const std::optional<QString>& typeCode) {
    FieldValues fields{{QStringLiteral("UnitType"), record.unitType},
                       {QStringLiteral("HSPF"), record.hspf},
                       {QStringLiteral("SEER"), record.seer},
                       {QStringLiteral("EER"), record.eer},
                       {QStringLiteral("AFUE"), record.afue},
                       {QStringLiteral("Perc"), record.perc},
                       {QStringLiteral("rebatename"), record.rebatename}};
    // No code and an empty code differ: "" would be written over the stored type.
    if (typeCode)
        fields.emplace_back(QStringLiteral("type"), *typeCode);
    return fields;
}

} // namespace

RebateTable::RebateTable(DataFolderDatabases& databases)
    : m_rows(databases, QStringLiteral("rebate.mdb"), QStringLiteral("unitrebate"),
             QStringLiteral("rebatename")) {}

std::vector<RebateRecord> RebateTable::all() {
    return m_rows.all(readRecord);
}

std::optional<RebateRecord> RebateTable::find(const QString& name) {
    return m_rows.find(name, readRecord);
}

void RebateTable::add(const RebateRecord& record, const std::optional<QString>& typeCode) {
    m_rows.add(fieldsOf(record, typeCode));
}

// The row is chosen by the rowId argument; the one inside the record is not looked at.
void RebateTable::update(qint64 rowId, const RebateRecord& record,
                         const std::optional<QString>& typeCode) {
    m_rows.update(rowId, fieldsOf(record, typeCode));
}

void RebateTable::remove(qint64 rowId) {
    m_rows.remove(rowId);
}

} // namespace corvalith

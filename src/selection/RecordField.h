#pragma once

#include "selection/OutdoorRow.h"

#include <QString>

namespace corvalith {

class Row;

// Reads a field of an equipment record in one of the loaders' forms. A field the record lacks
// is error 3061; a field without a value read in any form but Formatted is error 94; both
// name the table and the field.
class RecordField {
public:
    RecordField(const Row& record, const char* table) : m_record(record), m_table(table) {}

    QString read(const QString& field, FieldForm form, double factor = 1) const;
    QString formatted(const QString& field) const { return read(field, FieldForm::Formatted); }
    // The leading number of the field's text (0 when none).
    double number(const QString& field) const;
    // The same, 0 also for a field without a value.
    double numberOrZero(const QString& field) const;

private:
    void require(const QString& field, bool valueNeeded) const;

    const Row& m_record;
    const char* m_table;
};

} // namespace corvalith

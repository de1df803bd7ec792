/*
 * Reads and writes single cells of the record table, checking both indexes first because
 * operator[] of std::array does no checking.
 */
#include "form/SystemRecordTable.h"

#include "core/Error.h"

namespace corvalith {

namespace {
void checkIndex(int field, int column) {
    if (field < 0 || field >= SystemRecordTable::FieldCount || column < 0 ||
        column >= SystemRecordTable::ColumnCount)
        throw Error(ErrorNumber::SubscriptOutOfRange);
}
} // namespace

const QString& SystemRecordTable::field(int field, int column) const {
    checkIndex(field, column);
    // Cells are stored column first: field 4 of column 1 is m_cells[1][4].
    return m_cells[column][field];
}

void SystemRecordTable::setField(int field, int column, const QString& text) {
    checkIndex(field, column);
    m_cells[column][field] = text;
}

} // namespace corvalith

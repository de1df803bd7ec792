/*
 * Guards access to the record cells and maps pick combo numbers to their lists, throwing Error 9
 * for a bad index in both cases.
 */
#include "mainwindow/form/SystemRecordTable.h"

#include "core/Error.h"

#include <utility>

namespace corvalith {

namespace {
void checkIndex(int field, int column) {
    // Field 79 of column 5 is the last cell; field 80 or column 6 throws before the array is
    // touched.
    if (field < 0 || field >= SystemRecordTable::FieldCount || column < 0 ||
        column >= SystemRecordTable::ColumnCount)
        throw Error(9, QStringLiteral("Subscript out of range"));
}
} // namespace

const QString& SystemRecordTable::field(int field, int column) const {
    checkIndex(field, column);
    // Cells are stored column first, the reverse of the argument order.
    return m_cells[column][field];
}

void SystemRecordTable::setField(int field, int column, const QString& text) {
    checkIndex(field, column);
    m_cells[column][field] = text;
}

QStringList& SavedPickLists::of(int combo) {
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<QStringList&>(std::as_const(*this).of(combo));
}

const QStringList& SavedPickLists::of(int combo) const {
    switch (combo) {
    case 10:
        return outdoorMakers;
    case 9:
        return outdoorModels;
    case 11:
        return coils;
    case 15:
        return indoorMakers;
    case 14:
        return indoorModels;
    default:
        throw Error(9,
                    QStringLiteral("Subscript out of range: no pick list for combo %1").arg(combo));
    }
}

} // namespace corvalith

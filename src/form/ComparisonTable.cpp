/*
 * Gives checked access to the comparison cells. Both accessors run the same check before touching
 * the array, so a bad index throws and changes nothing.
 */
#include "form/ComparisonTable.h"

#include "core/Error.h"

namespace corvalith {

namespace {
void checkIndex(int row, int comparison) {
    // Rows count from 0 but comparisons from 1, so comparison 0 is refused and 3 accepted.
    if (row < 0 || row >= ComparisonTable::RowCount || comparison < 1 ||
        comparison > ComparisonTable::ComparisonCount)
        throw Error(ErrorNumber::SubscriptOutOfRange);
}
} // namespace

const QString& ComparisonTable::cell(int row, int comparison) const {
    checkIndex(row, comparison);
    // Stored by comparison first: cell(5, 2) reads m_cells[1][5].
    return m_cells[comparison - 1][row];
}

void ComparisonTable::setCell(int row, int comparison, const QString& text) {
    checkIndex(row, comparison);
    m_cells[comparison - 1][row] = text;
}

} // namespace corvalith

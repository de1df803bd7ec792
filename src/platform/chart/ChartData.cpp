/*
 * Keeps the cell values in one row-major vector beside two label lists of matching length. A new
 * count is checked by countOf and then applied by resize, which rebuilds the vector and keeps the
 * current cell inside the grid. Cell and label access checks its 1-based numbers first and then
 * shifts them to 0-based indexes.
 */
#include "platform/chart/ChartData.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "platform/ControlErrors.h"

#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {
int countOf(int count, int other, const char* what) {
    count = std::max(count, 0);
    // With 2000 columns, 2000 rows make 4,000,000 cells and pass; 2100 rows make 4,200,000, above
    // the 4,194,304 allowed.
    if (count > ChartData::MaxCount || qint64(count) * other > ChartData::MaxCells)
        throw controlErrors::invalidPropertyValue(
            QStringLiteral("chart %1 %2").arg(QLatin1String(what)).arg(count));
    return count;
}
} // namespace

void ChartData::setRowCount(int rows) {
    // The check runs before resize, so a refused count leaves the grid as it was.
    resize(countOf(rows, std::max(m_columns, 1), "row count"), m_columns);
}

void ChartData::setColumnCount(int columns) {
    resize(m_rows, countOf(columns, std::max(m_rows, 1), "column count"));
}

void ChartData::resize(int rows, int columns) {
    std::vector<double> values(std::size_t(rows) * columns, 0.0);
    // Old and new widths differ, so cells move: going from 3 to 4 columns, the cell at 0-based row
    // 2, column 1 goes from index 7 to 9. m_rows and m_columns must keep their old values until
    // this is done.
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(columns, m_columns); ++c)
            values[std::size_t(r) * columns + c] = m_values[std::size_t(r) * m_columns + c];
    m_values = std::move(values);
    m_rowLabels.resize(rows);
    m_columnLabels.resize(columns);
    m_rows = rows;
    m_columns = columns;
    // The lower bound is 0 only for an empty grid. Shrinking from 5 rows to 3 moves row 5 to 3;
    // the first rows added move 0 to 1.
    m_row = std::clamp(m_row, std::min(rows, 1), rows);
    m_column = std::clamp(m_column, std::min(columns, 1), columns);
}

void ChartData::setRow(int row) {
    checkRow(row);
    m_row = row;
}

void ChartData::setColumn(int column) {
    checkColumn(column);
    m_column = column;
}

void ChartData::checkRow(int row) const {
    if (row < 1 || row > m_rows)
        throw controlErrors::invalidArrayIndex(QStringLiteral("chart row %1").arg(row));
}

void ChartData::checkColumn(int column) const {
    if (column < 1 || column > m_columns)
        throw controlErrors::invalidArrayIndex(QStringLiteral("chart column %1").arg(column));
}

QString ChartData::rowLabel(int row) const {
    checkRow(row);
    return m_rowLabels[row - 1];
}

void ChartData::setRowLabel(int row, const QString& label) {
    checkRow(row);
    m_rowLabels[row - 1] = label;
}

QString ChartData::columnLabel(int column) const {
    checkColumn(column);
    return m_columnLabels[column - 1];
}

void ChartData::setColumnLabel(int column, const QString& label) {
    checkColumn(column);
    m_columnLabels[column - 1] = label;
}

double ChartData::value(int row, int column) const {
    checkRow(row);
    checkColumn(column);
    // With 4 columns, row 2, column 3 is index 1 * 4 + 2 = 6.
    return m_values[std::size_t(row - 1) * m_columns + (column - 1)];
}

void ChartData::setValue(int row, int column, const QString& text) {
    checkRow(row);
    checkColumn(column);
    m_values[std::size_t(row - 1) * m_columns + (column - 1)] = valueOfText(text);
}

// Conversion errors and non-finite results both become 0, which keeps NaN and infinity out of the
// grid.
double ChartData::valueOfText(const QString& text) {
    try {
        const double value = numbers::asNumber(text);
        return std::isfinite(value) ? value : 0.0;
    } catch (const Error&) {
        return 0.0;
    }
}

} // namespace corvalith

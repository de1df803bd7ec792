/*
 * Holds a grid of text cells and turns it into a function that paints it. Changes to the row or
 * column count go through resize, which rebuilds the row-major cell list and the column widths
 * together, so that both lists agree with the counts. Reads and writes by index are checked
 * against those counts and throw when outside them. The painting function lays the cells out in
 * twips from the top left corner of the box.
 */
#include "platform/report/ReportTable.h"

#include "core/Error.h"

#include <QPainter>
#include <algorithm>

namespace corvalith {

namespace {
constexpr int DefaultWidth = 960;
constexpr int Padding = 45; // twips inside a cell's edges
} // namespace

ReportTable::ReportTable(QString name, const QRect& box, const ReportTextStyle& style)
    : ReportControl(std::move(name), box), m_style(style) {}

void ReportTable::resize(int rows, int cols) {
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    // A cell's index is its row times the column count plus its column, so a new column count
    // moves cells: from 2 columns to 3, cell (1, 0) goes from index 2 to index 3. The loops read
    // by the old m_cols, which therefore must not change until they are done. Cells outside the
    // new size are dropped.
    QList<Cell> cells(qsizetype(rows) * cols);
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[qsizetype(r) * cols + c] = m_cells[qsizetype(r) * m_cols + c];
    m_cells = cells;
    // Columns that stay keep their widths; added ones start at the default, even where a column
    // cut off earlier had another width.
    m_widths.resize(cols, DefaultWidth);
    m_rows = rows;
    m_cols = cols;
}

void ReportTable::setRows(int rows) {
    resize(rows, m_cols);
}

void ReportTable::setCols(int cols) {
    resize(m_rows, cols);
}

void ReportTable::clear() {
    // Only the texts go; each cell keeps its alignment.
    for (Cell& c : m_cells)
        c.text.clear();
}

ReportTable::Cell& ReportTable::cell(int row, int col) {
    return const_cast<Cell&>(std::as_const(*this).cell(row, col));
}

const ReportTable::Cell& ReportTable::cell(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        throw Error(ErrorNumber::InvalidArrayIndex, QStringLiteral("Subscript out of range"));
    return m_cells[qsizetype(row) * m_cols + col];
}

QString ReportTable::text(int row, int col) const {
    return cell(row, col).text;
}

void ReportTable::setText(int row, int col, const QString& text) {
    cell(row, col).text = text;
}

Qt::Alignment ReportTable::alignment(int row, int col) const {
    return cell(row, col).alignment;
}

void ReportTable::setAlignment(int row, int col, Qt::Alignment alignment) {
    cell(row, col).alignment = alignment;
}

int ReportTable::colWidth(int col) const {
    if (col < 0 || col >= m_cols)
        throw Error(ErrorNumber::InvalidArrayIndex, QStringLiteral("Subscript out of range"));
    return m_widths[col];
}

void ReportTable::setColWidth(int col, int twips) {
    if (col < 0 || col >= m_cols)
        throw Error(ErrorNumber::InvalidArrayIndex, QStringLiteral("Subscript out of range"));
    m_widths[col] = std::max(0, twips);
}

int ReportTable::rowHeight(int row) const {
    // The row is only checked, since one height serves the whole table.
    if (row < 0 || row >= m_rows)
        throw Error(ErrorNumber::InvalidArrayIndex, QStringLiteral("Subscript out of range"));
    return m_rowHeight;
}

ReportDrawing ReportTable::drawing() const {
    // The function carries its own members and no pointer to the table, so it can still run once
    // the table is gone.
    return
        [table = QRect(box()), style = m_style, rows = m_rows, cols = m_cols, fixed = m_fixedRows,
         height = m_rowHeight, widths = m_widths, cells = m_cells](QPainter& painter) {
            painter.save();
            // The grid lines on the box's right and bottom edges are drawn just past it.
            const qreal pixel = 1.0 / std::max(painter.transform().m11(), 1e-6);
            // At a scale of 0.1 one device pixel is 10 twips, so the clip then reaches 10 twips
            // past the box.
            painter.setClipRect(QRectF(table).adjusted(0, 0, pixel, pixel), Qt::IntersectClip);
            painter.setFont(style.font());
            for (int r = 0; r < rows; ++r) {
                int left = table.left();
                for (int c = 0; c < cols; ++c) {
                    const QRect rect(left, table.top() + r * height, widths[c], height);
                    left += widths[c];
                    if (r < fixed)
                        painter.fillRect(rect, QColor(224, 224, 224));
                    // A pen of width 0 is cosmetic: one device pixel wide at any scale.
                    painter.setPen(QPen(Qt::gray, 0));
                    painter.drawRect(rect);
                    const Cell& cell = cells[qsizetype(r) * cols + c];
                    // Confines the clip to this cell. Without the restore, the clips would
                    // intersect from cell to cell and later cells would vanish.
                    painter.save();
                    painter.setClipRect(rect, Qt::IntersectClip);
                    painter.setPen(style.color);
                    painter.drawText(rect.adjusted(Padding, 0, -Padding, 0),
                                     int(cell.alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                                     cell.text);
                    painter.restore();
                }
            }
            painter.restore();
        };
}

} // namespace corvalith

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvalith {

// The data grid behind a chart: rows are the categories, columns the series, both numbered
// from 1. Growing a count keeps what the grid holds; new cells are 0 with empty labels.
class ChartData {
public:
    // Most rows or columns one chart holds, and most cells in all.
    static constexpr int MaxCount = 32767;
    static constexpr int MaxCells = 1 << 22;

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // A negative count counts as none; error 380 beyond the limits above.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // The current cell, which the control's one-cell properties address; 0 while the grid has
    // no rows (or no columns). Error 381 outside the grid.
    int row() const { return m_row; }
    void setRow(int row);
    int column() const { return m_column; }
    void setColumn(int column);

    // Labels and values of one cell; error 381 outside the grid.
    QString rowLabel(int row) const;
    void setRowLabel(int row, const QString& label);
    QString columnLabel(int column) const;
    void setColumnLabel(int column, const QString& label);
    double value(int row, int column) const;
    // A value given as text: its leading number, 0 when it has none.
    void setValue(int row, int column, const QString& text);

    // The leading-number rule of chart values; a text too large for a double is no number.
    static double valueOfText(const QString& text);

private:
    void resize(int rows, int columns);
    void checkRow(int row) const;
    void checkColumn(int column) const;

    int m_rows = 0;
    int m_columns = 0;
    int m_row = 0;
    int m_column = 0;
    QStringList m_rowLabels;
    QStringList m_columnLabels;
    std::vector<double> m_values; // row-major
};

} // namespace corvalith

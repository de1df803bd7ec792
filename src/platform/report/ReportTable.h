#pragma once

#include "platform/report/ReportControl.h"
#include "platform/report/ReportTextStyle.h"

#include <QList>
#include <QStringList>

namespace corvalith {

// A table of text cells in a report: columns of twip widths, rows of one height, the fixed
// header rows shaded, an alignment per cell. Texts are cut off at their cell; the table at its
// box.
class ReportTable : public ReportControl {
public:
    ReportTable(QString name, const QRect& box, const ReportTextStyle& style = {});

    int rows() const { return m_rows; }
    void setRows(int rows);
    int cols() const { return m_cols; }
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows) { m_fixedRows = std::max(0, rows); }
    // Empties every cell; the size stays.
    void clear();

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    Qt::Alignment alignment(int row, int col) const;
    void setAlignment(int row, int col, Qt::Alignment alignment);
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // Every row is this high.
    int rowHeight(int row) const;
    void setRowHeight(int twips) { m_rowHeight = std::max(0, twips); }

protected:
    ReportDrawing drawing() const override;

private:
    struct Cell {
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    void resize(int rows, int cols);
    Cell& cell(int row, int col);
    const Cell& cell(int row, int col) const;

    ReportTextStyle m_style;
    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 1;
    int m_rowHeight = 240;
    QList<int> m_widths;
    QList<Cell> m_cells; // row-major
};

} // namespace corvalith

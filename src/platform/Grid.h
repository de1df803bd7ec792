#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

class QTableView;

namespace corvalith {

class GridModel;
class TextWidths;

// Alignment of a grid column, numbered as the layouts give it.
enum class GridAlignment {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9 // text left, numbers right
};

// A grid of text cells. Row 0 is the fixed header row (the column captions); data rows are
// 1 to rows() - 1. Widths are in twips. Hidden rows and columns keep their values. A cell
// outside the grid is error 381.
class Grid : public QWidget {
    Q_OBJECT
public:
    enum class Selection { Cell, Rows, ManyRows };

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    int rows() const; // the header row included
    // Fewer rows drop those beyond, more add empty ones; at least the header row stays.
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    // Empties every cell, the header row's too; sizes stay.
    void clear();

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Adds a row of tab-separated cells at the end, or before row (at least 1).
    void addItem(const QString& tabSeparated, int row = -1);
    // Adds rows of cells at the end in one step (for long fills); rows given up are taken over
    // without a copy.
    void addRows(QList<QStringList> rows);
    void removeItem(int row);

    int colWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    bool isColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool isRowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    GridAlignment colAlignment(int col) const;
    void setColAlignment(int col, GridAlignment alignment);
    // The caption cell's alignment (row 0); left and centred down until one is set.
    GridAlignment captionAlignment(int col) const;
    void setCaptionAlignment(int col, GridAlignment alignment);
    // A data cell's background colour: the grid's window background until one is set; an
    // invalid colour gives it back. clear() takes every colour away.
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    // Sizes columns first..last to their longest text, the header's included.
    void autoSize(int firstCol, int lastCol);
    void autoSize(int col) { autoSize(col, col); }

    // Redraw off lets many changes go in without painting; on paints them once.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    double fontSize() const;
    void setFontSize(double points);
    int widthTwips() const;

    // The current data row, -1 when none.
    int row() const;
    void setRow(int row);
    int col() const;
    void setSelection(Selection selection);
    QList<int> selectedRows() const;
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);

    QTableView* view() const { return m_view; }

signals:
    // A data cell clicked or double-clicked by the user (the current row is set first).
    void clicked(int row, int col);
    void doubleClicked(int row, int col);

private:
    void checkCell(int row, int col) const;
    void checkDataCell(int row, int col) const;
    void checkCol(int col) const;
    void checkRow(int row) const;
    void applyWidth(int col);
    void fitRowHeight();

    GridModel* m_model;
    QTableView* m_view;
    QList<int> m_widths; // twips, kept while a column is hidden
    Selection m_selection = Selection::Cell;
    bool m_redraw = true;
    bool m_sizing = false;
    // Cells and captions are drawn in fonts of their own.
    std::unique_ptr<TextWidths> m_cellWidths;
    std::unique_ptr<TextWidths> m_captionWidths;
};

} // namespace corvalith

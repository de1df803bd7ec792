/*
 * Shows a table whose row 0 is the view's horizontal header, while the rows below are the item
 * model's, so an item index is one less than the grid row. The model keeps text, alignments and
 * colours; m_widths keeps the column widths in twips, and applyWidth() pushes them to the view in
 * pixels. The check functions run before the model or view is touched, so a refused index leaves
 * the grid as it was.
 */
#include "platform/Grid.h"

#include "platform/ControlErrors.h"
#include "platform/GridModel.h"
#include "platform/TextWidths.h"
#include "platform/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace corvalith {

namespace {
constexpr int DefaultColWidth = 960; // twips
// Room around a cell's text: the view's cell margins and the grid line.
constexpr int TextPadding = 12; // pixels
} // namespace

Grid::Grid(QWidget* parent)
    : QWidget(parent), m_model(new GridModel(this)), m_view(new QTableView(this)),
      m_cellWidths(std::make_unique<TextWidths>()),
      m_captionWidths(std::make_unique<TextWidths>()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    setSelection(Selection::Cell);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int size) {
                // Records a width the user drags. m_sizing shuts out the grid's own changes, and
                // size 0 or a hidden column must not overwrite the width to be restored later. The
                // bound on col matters because setCols() grows the model before m_widths.
                if (!m_sizing && size > 0 && col < m_widths.size() && !m_view->isColumnHidden(col))
                    m_widths[col] = Twips::fromPixels(size);
            });
    connect(m_view, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit clicked(index.row() + 1, index.column()); });
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        emit doubleClicked(index.row() + 1, index.column());
    });
    setRows(1);
    fitRowHeight();
}

Grid::~Grid() = default;

int Grid::rows() const {
    // The model counts data rows only; the header is the one added.
    return m_model->rowCount() + 1;
}

void Grid::setRows(int rows) {
    if (rows < 0)
        throw controlErrors::invalidPropertyValue(QStringLiteral("rows %1").arg(rows));
    // 0 is taken as 1, the header alone; 5 rows become 4 data rows.
    m_model->setDataRows(std::max(rows, 1) - 1);
}

int Grid::cols() const {
    return m_model->columnCount();
}

void Grid::setCols(int cols) {
    if (cols < 0)
        throw controlErrors::invalidPropertyValue(QStringLiteral("cols %1").arg(cols));
    const int before = this->cols();
    m_model->setCols(cols);
    // Columns that stay keep their widths. Going from 3 to 5 columns fills entries 3 and 4 with
    // the default, and the loop applies just those two.
    m_widths.resize(cols, DefaultColWidth);
    for (int col = before; col < cols; ++col)
        applyWidth(col);
}

void Grid::clear() {
    m_model->clearAll();
}

QString Grid::text(int row, int col) const {
    checkCell(row, col);
    return m_model->text(row, col);
}

void Grid::setText(int row, int col, const QString& text) {
    checkCell(row, col);
    m_model->setText(row, col, text);
}

void Grid::addItem(const QString& tabSeparated, int row) {
    // rows() is one past the last grid row, so both -1 and rows() append: with 4 rows the new one
    // goes in at data position 3, after positions 0 to 2.
    if (row == -1)
        row = rows();
    else if (row < 1 || row > rows())
        throw controlErrors::invalidArrayIndex(QStringLiteral("row %1").arg(row));
    m_model->insertDataRow(row - 1, tabSeparated.split(QLatin1Char('\t')));
}

void Grid::addRows(QList<QStringList> rows) {
    m_model->appendDataRows(std::move(rows));
}

void Grid::removeItem(int row) {
    // The header row cannot be removed, so row 0 is refused here although checkRow() would accept
    // it.
    if (row < 1 || row >= rows())
        throw controlErrors::invalidArrayIndex(QStringLiteral("row %1").arg(row));
    m_model->removeDataRow(row - 1);
}

int Grid::colWidth(int col) const {
    checkCol(col);
    return m_widths[col];
}

void Grid::setColWidth(int col, int twips) {
    checkCol(col);
    // A negative width becomes 0. For a hidden column the value is only stored, and takes effect
    // when the column is shown.
    m_widths[col] = std::max(twips, 0);
    applyWidth(col);
}

bool Grid::isColHidden(int col) const {
    checkCol(col);
    return m_view->isColumnHidden(col);
}

void Grid::setColHidden(int col, bool hidden) {
    checkCol(col);
    m_sizing = true;
    m_view->setColumnHidden(col, hidden);
    m_sizing = false;
    // The width may have been changed while the column was hidden, so the stored one is applied on
    // showing it.
    if (!hidden)
        applyWidth(col);
}

bool Grid::isRowHidden(int row) const {
    checkRow(row);
    return row == 0 ? m_view->horizontalHeader()->isHidden() : m_view->isRowHidden(row - 1);
}

void Grid::setRowHidden(int row, bool hidden) {
    checkRow(row);
    if (row == 0)
        m_view->horizontalHeader()->setHidden(hidden);
    else
        m_view->setRowHidden(row - 1, hidden);
}

GridAlignment Grid::colAlignment(int col) const {
    checkCol(col);
    return m_model->alignment(col);
}

void Grid::setColAlignment(int col, GridAlignment alignment) {
    checkCol(col);
    m_model->setAlignment(col, alignment);
}

GridAlignment Grid::captionAlignment(int col) const {
    checkCol(col);
    return m_model->captionAlignment(col);
}

void Grid::setCaptionAlignment(int col, GridAlignment alignment) {
    checkCol(col);
    m_model->setCaptionAlignment(col, alignment);
}

QColor Grid::cellBackColor(int row, int col) const {
    checkDataCell(row, col);
    // An invalid colour from the model means that the cell has none of its own.
    const QColor own = m_model->backColor(row, col);
    return own.isValid() ? own : m_view->palette().color(QPalette::Base);
}

void Grid::setCellBackColor(int row, int col, const QColor& color) {
    checkDataCell(row, col);
    m_model->setBackColor(row, col, color);
}

void Grid::autoSize(int firstCol, int lastCol) {
    // Both ends are checked first, as the loop indexes the lists directly; a last column before
    // the first sizes nothing.
    checkCol(firstCol);
    checkCol(lastCol);
    const QFont body = m_view->font();
    const QFont head = m_view->horizontalHeader()->font();
    for (int col = firstCol; col <= lastCol; ++col) {
        // Starts from the caption in the header's font, then widens for each cell in the body
        // font. Measuring is in pixels, so the padding goes on before the change to twips: a
        // longest text of 50 pixels is stored as the twips of 62.
        int widest = m_captionWidths->of(head, m_model->header()[col]);
        for (const QStringList& row : m_model->cells())
            widest = std::max(widest, m_cellWidths->of(body, row[col]));
        m_widths[col] = Twips::fromPixels(widest + TextPadding);
        applyWidth(col);
    }
}

void Grid::setRedraw(bool redraw) {
    // Calls are not counted: a single true ends any number of false calls.
    if (redraw == m_redraw)
        return;
    m_redraw = redraw;
    m_view->setUpdatesEnabled(redraw);
    if (redraw)
        m_view->viewport()->update();
}

double Grid::fontSize() const {
    return m_view->font().pointSizeF();
}

void Grid::setFontSize(double points) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(points > 0))
        throw controlErrors::invalidPropertyValue(QStringLiteral("font size %1").arg(points));
    QFont font = m_view->font();
    font.setPointSizeF(points);
    m_view->setFont(font);
    m_view->horizontalHeader()->setFont(font);
    fitRowHeight();
}

int Grid::widthTwips() const {
    return Twips::fromPixels(width());
}

int Grid::row() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() + 1 : -1;
}

void Grid::setRow(int row) {
    // Zero and below clear the current cell instead of raising an error, after which row() gives
    // -1.
    if (row <= 0) {
        m_view->setCurrentIndex(QModelIndex());
        return;
    }
    checkRow(row);
    // Keeps the current column, or takes column 0 when there is none and col() is -1. The inner
    // max keeps the upper bound from falling below 0 in a grid without columns, which std::clamp
    // does not allow.
    const int col = std::clamp(this->col(), 0, std::max(cols() - 1, 0));
    // In a list of many selected rows the current row moves without changing the selection.
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::NoUpdate;
    if (m_selection == Selection::Cell)
        flags = QItemSelectionModel::ClearAndSelect;
    else if (m_selection == Selection::Rows)
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    m_view->selectionModel()->setCurrentIndex(m_model->index(row - 1, col), flags);
}

int Grid::col() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.column() : -1;
}

void Grid::setSelection(Selection selection) {
    m_selection = selection;
    switch (selection) {
    case Selection::Cell:
        m_view->setSelectionMode(QAbstractItemView::SingleSelection);
        m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
        break;
    case Selection::Rows:
        m_view->setSelectionMode(QAbstractItemView::SingleSelection);
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
    case Selection::ManyRows:
        m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
    }
}

QList<int> Grid::selectedRows() const {
    QList<int> rows;
    // The selection is a list of ranges in no promised row order, and two ranges can cover cells
    // of the same row. Each row is therefore added once and the list sorted at the end; a range
    // from 2 to 4 gives grid rows 3, 4 and 5.
    const QItemSelection selection = m_view->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!rows.contains(row + 1))
                rows.append(row + 1);
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool Grid::isRowSelected(int row) const {
    checkRow(row);
    return row > 0 && selectedRows().contains(row);
}

void Grid::setRowSelected(int row, bool selected) {
    if (row < 1 || row >= rows())
        throw controlErrors::invalidArrayIndex(QStringLiteral("row %1").arg(row));
    // Without columns there are no cells to form a range from.
    if (cols() == 0)
        return;
    // The range spans the whole row. Select and Deselect touch this range alone, so other selected
    // rows and the current cell stay as they are.
    const QItemSelection range(m_model->index(row - 1, 0), m_model->index(row - 1, cols() - 1));
    m_view->selectionModel()->select(range, selected ? QItemSelectionModel::Select
                                                     : QItemSelectionModel::Deselect);
}

void Grid::checkCell(int row, int col) const {
    checkRow(row);
    checkCol(col);
}

// For properties that only data cells have: unlike checkCell(), it refuses the header row.
void Grid::checkDataCell(int row, int col) const {
    if (row < 1 || row >= rows())
        throw controlErrors::invalidArrayIndex(QStringLiteral("row %1").arg(row));
    checkCol(col);
}

void Grid::checkCol(int col) const {
    if (col < 0 || col >= cols())
        throw controlErrors::invalidArrayIndex(QStringLiteral("column %1").arg(col));
}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows())
        throw controlErrors::invalidArrayIndex(QStringLiteral("row %1").arg(row));
}

void Grid::applyWidth(int col) {
    if (m_view->isColumnHidden(col))
        return;
    // Without the flag the resize handler would write the pixel width back into m_widths, and a
    // width that is no whole number of pixels would lose its exact twips.
    m_sizing = true;
    m_view->setColumnWidth(col, Twips::toPixels(m_widths[col]));
    m_sizing = false;
}

void Grid::fitRowHeight() {
    // Text height plus 6 pixels of room, so 16 gives 22. It is set as the minimum too, so rows
    // cannot be dragged smaller than their text.
    const int height = QFontMetrics(m_view->font()).height() + 6;
    m_view->verticalHeader()->setMinimumSectionSize(height);
    m_view->verticalHeader()->setDefaultSectionSize(height);
}

} // namespace corvalith

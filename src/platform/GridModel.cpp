/*
 * Holds the text, colours and alignments of a table and tells the attached views about changes to
 * them. The header row and the alignment lists have one entry per column, each row of cells is as
 * wide as the header, and there is one colour list per data row; methods that resize keep these in
 * step between the begin and end calls Qt requires. Two row numberings meet here: text and colour
 * methods count the header as row 0, while model indexes and the insert and remove methods count
 * data rows from 0.
 */
#include "platform/GridModel.h"

#include "core/Numbers.h"

#include <algorithm>

namespace corvalith {

namespace {
// General puts numbers to the right and other text to the left. The other values are read as three
// groups of three: 5 gives 5 / 3 = 1 and 5 % 3 = 2, so centred across and at the bottom. A fixed
// alignment numbered outside 0 to 8 would read past the arrays.
Qt::Alignment qtAlignment(GridAlignment alignment, const QString& text) {
    const int value = int(alignment);
    if (alignment == GridAlignment::General)
        return (numbers::isNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[value / 3] | down[value % 3];
}
} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_cells.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_header.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const QString& cell = m_cells[index.row()][index.column()];
    if (role == Qt::DisplayRole)
        return cell;
    if (role == Qt::TextAlignmentRole)
        return int(qtAlignment(m_alignments[index.column()], cell));
    if (role == Qt::BackgroundRole) {
        // The index counts data rows from 0 and backColor() counts the header first, hence the
        // added 1. A cell without a colour returns an empty variant, which leaves the view its
        // usual background.
        const QColor color = backColor(index.row() + 1, index.column());
        return color.isValid() ? QVariant(color) : QVariant();
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_header.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_header[section];
    if (role == Qt::TextAlignmentRole)
        return int(qtAlignment(m_captionAlignments[section], m_header[section]));
    return {};
}

// Cuts or adds rows at the end; an equal count does nothing. Going from 5 rows to 3 announces the
// removal of rows 3 to 4, both ends included.
void GridModel::setDataRows(int rows) {
    const int now = int(m_cells.size());
    if (rows < now) {
        beginRemoveRows({}, rows, now - 1);
        m_cells.resize(rows);
        m_backColors.resize(rows);
        endRemoveRows();
    } else if (rows > now) {
        beginInsertRows({}, now, rows - 1);
        QStringList empty;
        // New rows get the full width at once, because data() indexes a row without checking its
        // length.
        empty.resize(m_header.size());
        m_cells.insert(now, rows - now, empty);
        m_backColors.resize(rows);
        endInsertRows();
    }
}

void GridModel::setCols(int cols) {
    const int now = int(m_header.size());
    if (cols == now)
        return;
    if (cols < now)
        beginRemoveColumns({}, cols, now - 1);
    else
        beginInsertColumns({}, now, cols - 1);
    m_header.resize(cols);
    // Only added columns get the default; columns that stay keep their alignment.
    m_alignments.resize(cols, GridAlignment::General);
    m_captionAlignments.resize(cols, GridAlignment::LeftCenter);
    for (QStringList& row : m_cells)
        row.resize(cols);
    // Colour lists are shortened but not lengthened: backColor() reads a missing entry as no
    // colour, and setBackColor() grows the list when needed.
    for (QList<QColor>& row : m_backColors)
        if (row.size() > cols)
            row.resize(cols);
    if (cols < now)
        endRemoveColumns();
    else
        endInsertColumns();
}

// Empties texts and colours but keeps the rows, columns and alignments, so the views need no
// structural change, only word that the contents differ.
void GridModel::clearAll() {
    for (QString& caption : m_header)
        caption.clear();
    for (QStringList& row : m_cells)
        for (QString& cell : row)
            cell.clear();
    for (QList<QColor>& row : m_backColors)
        row.clear();
    if (!m_header.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_header.size()) - 1);
    if (!m_cells.isEmpty() && !m_header.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_cells.size()) - 1, int(m_header.size()) - 1));
}

QString GridModel::text(int row, int col) const {
    return row == 0 ? m_header[col] : m_cells[row - 1][col];
}

void GridModel::setText(int row, int col, const QString& text) {
    // Fills write most cells with what they hold already: the views hear of changes only.
    if (row == 0) {
        if (m_header[col] == text)
            return;
        m_header[col] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    QString& cell = m_cells[row - 1][col];
    if (cell == text)
        return;
    cell = text;
    // The alignment role is announced too, since under General a new text can turn from words into
    // a number and change sides.
    const QModelIndex changed = index(row - 1, col);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::TextAlignmentRole});
}

// Here before counts data rows from 0, and the row count itself appends. Cells past the last
// column are dropped and missing ones become empty.
void GridModel::insertDataRow(int before, const QStringList& cells) {
    QStringList row = cells.mid(0, m_header.size());
    row.resize(m_header.size());
    beginInsertRows({}, before, before);
    m_cells.insert(before, row);
    m_backColors.insert(before, {});
    endInsertRows();
}

void GridModel::appendDataRows(QList<QStringList> rows) {
    if (rows.isEmpty())
        return;
    const int first = int(m_cells.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    // Grown by half again at least: fills that add a row at a time stay linear.
    const qsizetype needed = first + rows.size();
    if (m_cells.capacity() < needed) {
        // With 100 rows held and one more to add, 101 are needed but room is made for 150.
        const qsizetype capacity = std::max<qsizetype>(needed, first + first / 2);
        m_cells.reserve(capacity);
        m_backColors.reserve(capacity);
    }
    for (QStringList& cells : rows) {
        cells.resize(m_header.size());
        m_cells.append(std::move(cells));
    }
    m_backColors.resize(m_cells.size());
    endInsertRows();
}

void GridModel::removeDataRow(int row) {
    beginRemoveRows({}, row, row);
    m_cells.removeAt(row);
    m_backColors.removeAt(row);
    endRemoveRows();
}

QColor GridModel::backColor(int row, int col) const {
    // A short or empty colour list gives an invalid colour. Row 0 has no list, so callers must
    // pass a data row.
    return m_backColors[row - 1].value(col);
}

void GridModel::setBackColor(int row, int col, const QColor& color) {
    QList<QColor>& colors = m_backColors[row - 1];
    if (colors.size() <= col)
        colors.resize(m_header.size());
    colors[col] = color;
    const QModelIndex changed = index(row - 1, col);
    emit dataChanged(changed, changed, {Qt::BackgroundRole});
}

void GridModel::setAlignment(int col, GridAlignment alignment) {
    m_alignments[col] = alignment;
    // Without data rows there is no last cell to name in the signal.
    if (!m_cells.isEmpty())
        emit dataChanged(index(0, col), index(int(m_cells.size()) - 1, col),
                         {Qt::TextAlignmentRole});
}

void GridModel::setCaptionAlignment(int col, GridAlignment alignment) {
    m_captionAlignments[col] = alignment;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

} // namespace corvalith

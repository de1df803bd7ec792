#pragma once

#include "platform/Grid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

namespace corvalith {

// The cells behind a Grid: the header row as the horizontal header, the data rows as rows.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setDataRows(int rows);
    void setCols(int cols);
    void clearAll();
    // Row 0 is the header row.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    void insertDataRow(int before, const QStringList& cells);
    void appendDataRows(QList<QStringList> rows);
    void removeDataRow(int row);
    // A data cell's own background colour; invalid when it has none.
    QColor backColor(int row, int col) const;
    void setBackColor(int row, int col, const QColor& color);
    GridAlignment alignment(int col) const { return m_alignments.value(col); }
    void setAlignment(int col, GridAlignment alignment);
    GridAlignment captionAlignment(int col) const { return m_captionAlignments.value(col); }
    void setCaptionAlignment(int col, GridAlignment alignment);
    const QStringList& header() const { return m_header; }
    const QList<QStringList>& cells() const { return m_cells; }

private:
    QStringList m_header;
    QList<QStringList> m_cells;
    QList<QList<QColor>> m_backColors; // one list per data row, empty until a colour is set
    QList<GridAlignment> m_alignments;
    QList<GridAlignment> m_captionAlignments;
};

} // namespace corvalith

#pragma once

#include <QMarginsF>

class QTextTableCellFormat;
class QTextTableFormat;

namespace corvalith {

// A table cell's padding as Qt lays it out, in layout units: each side the cell's own where it
// sets one, else the table's padding for all cells. Borders lie outside it.
class TableCellPadding {
public:
    static QMarginsF of(const QTextTableFormat& table, const QTextTableCellFormat& cell);
    static void set(QTextTableCellFormat& cell, const QMarginsF& padding);
};

} // namespace corvalith

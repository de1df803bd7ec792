#include "richtext/document/TableCellPadding.h"

#include <QTextTableCellFormat>
#include <QTextTableFormat>

namespace corvalith {

QMarginsF TableCellPadding::of(const QTextTableFormat& table, const QTextTableCellFormat& cell) {
    const qreal all = table.cellPadding();
    auto side = [&](QTextFormat::Property property) {
        return cell.hasProperty(property) ? cell.doubleProperty(property) : all;
    };
    return QMarginsF(
        side(QTextFormat::TableCellLeftPadding), side(QTextFormat::TableCellTopPadding),
        side(QTextFormat::TableCellRightPadding), side(QTextFormat::TableCellBottomPadding));
}

void TableCellPadding::set(QTextTableCellFormat& cell, const QMarginsF& padding) {
    cell.setLeftPadding(padding.left());
    cell.setTopPadding(padding.top());
    cell.setRightPadding(padding.right());
    cell.setBottomPadding(padding.bottom());
}

} // namespace corvalith

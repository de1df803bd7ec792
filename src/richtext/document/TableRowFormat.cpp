#include "richtext/document/TableRowFormat.h"

#include "richtext/document/RichProperty.h"

#include <QVariantList>

namespace corvalith {

namespace {

QVariant entry(const QTextTableFormat& format, int property, int row) {
    const QVariantList list = format.property(property).toList();
    return row >= 0 && row < list.size() ? list.at(row) : QVariant();
}

void setEntry(QTextTableFormat& format, int property, int row, const QVariant& value,
              const QVariant& empty) {
    QVariantList list = format.property(property).toList();
    while (list.size() <= row)
        list.append(empty);
    list[row] = value;
    format.setProperty(property, list);
}

// The height as the row lists hold it.
int signedHeight(const TableRowFormat& row) {
    using Height = TableRowFormat::Height;
    return row.heightRule == Height::AtLeast   ? row.height
           : row.heightRule == Height::Exactly ? -row.height
                                               : 0;
}

} // namespace

TableRowFormat TableRowFormat::of(const QTextTableFormat& format, int row) {
    TableRowFormat result;
    const int height = entry(format, RichProperty::RowHeights, row).toInt();
    result.heightRule = height > 0   ? Height::AtLeast
                        : height < 0 ? Height::Exactly
                                     : Height::Automatic;
    result.height = height < 0 ? -height : height;
    result.keepOnPage = entry(format, RichProperty::RowKeep, row).toBool();
    const int alignment = entry(format, RichProperty::RowAlignments, row).toInt();
    result.alignment = alignment == Qt::AlignHCenter || alignment == Qt::AlignRight
                           ? Qt::Alignment(alignment)
                           : Qt::Alignment(Qt::AlignLeft);
    result.indent = entry(format, RichProperty::RowIndents, row).toInt();
    return result;
}

void TableRowFormat::applyTo(QTextTableFormat& format, int row) const {
    setEntry(format, RichProperty::RowHeights, row, signedHeight(*this), 0);
    setEntry(format, RichProperty::RowKeep, row, keepOnPage, false);
    setEntry(format, RichProperty::RowAlignments, row, int(alignment), int(Qt::AlignLeft));
    setEntry(format, RichProperty::RowIndents, row, indent, 0);
}

void TableRowFormat::applyAll(QTextTableFormat& format, const std::vector<TableRowFormat>& rows) {
    QVariantList heights, keeps, alignments, indents;
    for (const TableRowFormat& row : rows) {
        heights.append(signedHeight(row));
        keeps.append(row.keepOnPage);
        alignments.append(int(row.alignment));
        indents.append(row.indent);
    }
    format.setProperty(RichProperty::RowHeights, heights);
    format.setProperty(RichProperty::RowKeep, keeps);
    format.setProperty(RichProperty::RowAlignments, alignments);
    format.setProperty(RichProperty::RowIndents, indents);
}

void TableRowFormat::insertRows(QTextTableFormat& format, int row, int count, int like) {
    const TableRowFormat copied = of(format, like);
    for (int property : {int(RichProperty::RowHeights), int(RichProperty::RowKeep),
                         int(RichProperty::RowAlignments), int(RichProperty::RowIndents)}) {
        QVariantList list = format.property(property).toList();
        if (row < list.size()) {
            for (int i = 0; i < count; ++i)
                list.insert(row, QVariant());
            format.setProperty(property, list);
        }
    }
    for (int i = 0; i < count; ++i)
        copied.applyTo(format, row + i);
}

} // namespace corvalith

#include "richtext/editor/TableCommands.h"

#include "platform/Dialogs.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableRowFormat.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/CommandForms.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/FlowWidths.h"

#include <QTextTable>
#include <algorithm>
#include <functional>

namespace corvalith {

namespace {

struct CellRange {
    int row = 0;
    int rows = 1;
    int column = 0;
    int columns = 1;
};

// The selected cells, or the cursor's.
CellRange selectedCells(const QTextCursor& cursor, const QTextTable& table) {
    CellRange range;
    cursor.selectedTableCells(&range.row, &range.rows, &range.column, &range.columns);
    if (range.row < 0) {
        const QTextTableCell cell = table.cellAt(cursor);
        range = {cell.row(), cell.rowSpan(), cell.column(), cell.columnSpan()};
    }
    return range;
}

void changeCells(const QTextCursor& cursor, QTextTable& table,
                 const std::function<void(QTextTableCellFormat&)>& change) {
    const CellRange range = selectedCells(cursor, table);
    QTextCursor edit = table.firstCursorPosition();
    edit.beginEditBlock();
    for (int r = range.row; r < range.row + range.rows; ++r) {
        for (int c = range.column; c < range.column + range.columns; ++c) {
            QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            change(format);
            cell.setFormat(format);
        }
    }
    edit.endEditBlock();
}

void changeRows(const QTextCursor& cursor, QTextTable& table,
                const std::function<void(TableRowFormat&)>& change) {
    const CellRange range = selectedCells(cursor, table);
    QTextTableFormat format = table.format();
    for (int r = range.row; r < range.row + range.rows; ++r) {
        TableRowFormat row = TableRowFormat::of(format, r);
        change(row);
        row.applyTo(format, r);
    }
    // Qt aligns a table as a whole; it follows its first row.
    format.setAlignment(TableRowFormat::of(format, 0).alignment);
    table.setFormat(format);
}

// A new cell's format: that of its neighbour, without the neighbour's spans.
QTextTableCellFormat likeNeighbour(const QTextTableCell& neighbour) {
    QTextTableCellFormat format = neighbour.format().toTableCellFormat();
    format.clearProperty(QTextFormat::TableCellRowSpan);
    format.clearProperty(QTextFormat::TableCellColumnSpan);
    return format;
}

QTextTableCellFormat newCellFormat() {
    QTextTableCellFormat format;
    const qreal border = TextUnits::fromTwips(TableCommands::DefaultBorder);
    format.setBorder(border);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QBrush(Qt::black));
    return format;
}

std::optional<QColor> askColor(const QString& title, const QColor& initial) {
    return Dialogs::instance().chooseColor(initial, title);
}

} // namespace

bool TableCommands::run(RichTextEditor& editor, int number) {
    if (number == EditorCommand::InsertTable) {
        insertTable(editor);
        return true;
    }
    if (number == EditorCommand::TableGrid) {
        editor.setTableGridShown(!editor.tableGridShown());
        return true;
    }
    static const int tableNumbers[] = {
        EditorCommand::InsertRow,   EditorCommand::InsertColumn,
        EditorCommand::SplitCell,   EditorCommand::MergeCells,
        EditorCommand::BorderWidth, EditorCommand::BorderColor,
        EditorCommand::CellColor,   EditorCommand::CellShading,
        EditorCommand::KeepRow,     EditorCommand::RowHeight,
        EditorCommand::RowPosition, EditorCommand::CellVerticalAlignment};
    if (std::find(std::begin(tableNumbers), std::end(tableNumbers), number) ==
        std::end(tableNumbers))
        return false;
    QTextTable* table = editor.textCursor().currentTable();
    if (!table)
        return true; // nothing to act on
    switch (number) {
    case EditorCommand::InsertRow:
        insertRow(editor, *table);
        break;
    case EditorCommand::InsertColumn:
        insertColumn(editor, *table);
        break;
    case EditorCommand::SplitCell: {
        const QTextTableCell cell = table->cellAt(editor.textCursor());
        if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
            table->splitCell(cell.row(), cell.column(), 1, 1);
        break;
    }
    case EditorCommand::MergeCells:
        mergeCells(editor, *table);
        break;
    case EditorCommand::BorderWidth:
        borderWidth(editor, *table);
        break;
    case EditorCommand::BorderColor:
        borderColor(editor, *table);
        break;
    case EditorCommand::CellColor:
        cellColor(editor, *table);
        break;
    case EditorCommand::CellShading:
        shading(editor, *table);
        break;
    case EditorCommand::CellVerticalAlignment:
        verticalAlignment(editor, *table);
        break;
    case EditorCommand::KeepRow:
        keepRow(editor, *table);
        break;
    case EditorCommand::RowHeight:
        rowHeight(editor, *table);
        break;
    case EditorCommand::RowPosition:
        rowPosition(editor, *table);
        break;
    default:
        break;
    }
    return true;
}

void TableCommands::insertTable(RichTextEditor& editor) {
    QTextCursor cursor = editor.textCursor();
    // The files keep no table inside a table.
    if (cursor.currentTable())
        return;
    ValuesForm form;
    form.title = QStringLiteral("Insert Table");
    form.add(ValueField::numberField(QStringLiteral("Rows"), 2, 1, 100))
        .add(ValueField::numberField(QStringLiteral("Columns"), 2, 1, 20));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const int rows = int(answer->number(0));
    const int columns = int(answer->number(1));
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(TextUnits::fromTwips(DefaultGap));
    const qreal width = FlowWidths::textWidth(editor.document()) / columns;
    format.setColumnWidthConstraints(
        QList<QTextLength>(columns, QTextLength(QTextLength::FixedLength, width)));
    cursor.beginEditBlock();
    QTextTable* table = cursor.insertTable(rows, columns, format);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table->cellAt(r, c).setFormat(newCellFormat());
    cursor.endEditBlock();
    editor.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
}

void TableCommands::insertRow(RichTextEditor& editor, QTextTable& table) {
    const CellRange range = selectedCells(editor.textCursor(), table);
    const int source = range.row + range.rows - 1;
    const int row = source + 1;
    QTextCursor edit = table.firstCursorPosition();
    edit.beginEditBlock();
    QTextTableFormat format = table.format();
    TableRowFormat::insertRows(format, row, 1, source);
    table.insertRows(row, 1);
    table.setFormat(format);
    for (int c = 0; c < table.columns(); ++c) {
        QTextTableCell cell = table.cellAt(row, c);
        if (cell.row() == row && cell.column() == c)
            cell.setFormat(likeNeighbour(table.cellAt(source, c)));
    }
    edit.endEditBlock();
}

void TableCommands::insertColumn(RichTextEditor& editor, QTextTable& table) {
    const CellRange range = selectedCells(editor.textCursor(), table);
    const int source = range.column + range.columns - 1;
    const int column = source + 1;
    QTextCursor edit = table.firstCursorPosition();
    edit.beginEditBlock();
    QTextTableFormat format = table.format();
    QList<QTextLength> widths = format.columnWidthConstraints();
    // The new column takes half of its neighbour's width, so the table keeps its width.
    if (source < widths.size() && widths[source].type() == QTextLength::FixedLength) {
        const QTextLength half(QTextLength::FixedLength, widths[source].rawValue() / 2);
        widths[source] = half;
        widths.insert(column, half);
        format.setColumnWidthConstraints(widths);
    }
    table.insertColumns(column, 1);
    table.setFormat(format);
    for (int r = 0; r < table.rows(); ++r) {
        QTextTableCell cell = table.cellAt(r, column);
        if (cell.row() == r && cell.column() == column)
            cell.setFormat(likeNeighbour(table.cellAt(r, source)));
    }
    edit.endEditBlock();
}

void TableCommands::mergeCells(RichTextEditor& editor, QTextTable& table) {
    const CellRange range = selectedCells(editor.textCursor(), table);
    if (range.rows * range.columns > 1)
        table.mergeCells(range.row, range.column, range.rows, range.columns);
}

void TableCommands::borderWidth(RichTextEditor& editor, QTextTable& table) {
    const QTextTableCellFormat current =
        table.cellAt(editor.textCursor()).format().toTableCellFormat();
    ValuesForm form;
    form.title = QStringLiteral("Border Width");
    form.add(ValueField::numberField(QStringLiteral("Width (pt)"),
                                     TextUnits::toTwips(current.topBorder()) / 20.0, 0, 6, 2));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const qreal width = TextUnits::fromTwips(answer->number(0) * 20);
    changeCells(editor.textCursor(), table, [&](QTextTableCellFormat& format) {
        format.setBorder(width);
        format.setBorderStyle(width > 0 ? QTextFrameFormat::BorderStyle_Solid
                                        : QTextFrameFormat::BorderStyle_None);
        // A border given a width without a colour would draw in none.
        for (const QBrush& brush : {format.topBorderBrush(), format.leftBorderBrush(),
                                    format.bottomBorderBrush(), format.rightBorderBrush()})
            if (brush.style() == Qt::NoBrush) {
                format.setBorderBrush(QBrush(Qt::black));
                break;
            }
    });
}

void TableCommands::borderColor(RichTextEditor& editor, QTextTable& table) {
    const QTextTableCellFormat current =
        table.cellAt(editor.textCursor()).format().toTableCellFormat();
    const auto color = askColor(QStringLiteral("Border Color"), current.topBorderBrush().color());
    if (!color)
        return;
    changeCells(editor.textCursor(), table,
                [&](QTextTableCellFormat& format) { format.setBorderBrush(*color); });
}

void TableCommands::cellColor(RichTextEditor& editor, QTextTable& table) {
    const QTextTableCellFormat current =
        table.cellAt(editor.textCursor()).format().toTableCellFormat();
    const auto color =
        askColor(QStringLiteral("Cell Color"), current.hasProperty(QTextFormat::BackgroundBrush)
                                                   ? current.background().color()
                                                   : QColor(Qt::white));
    if (!color)
        return;
    changeCells(editor.textCursor(), table,
                [&](QTextTableCellFormat& format) { format.setBackground(*color); });
}

void TableCommands::shading(RichTextEditor& editor, QTextTable& table) {
    const QTextTableCellFormat current =
        table.cellAt(editor.textCursor()).format().toTableCellFormat();
    ValuesForm form;
    form.title = QStringLiteral("Cell Shading");
    form.add(ValueField::numberField(QStringLiteral("Shading (%)"),
                                     current.intProperty(RichProperty::CellShading), 0, 100));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const int percent = int(answer->number(0));
    changeCells(editor.textCursor(), table, [&](QTextTableCellFormat& format) {
        if (percent > 0)
            format.setProperty(RichProperty::CellShading, percent);
        else
            format.clearProperty(RichProperty::CellShading);
    });
}

void TableCommands::verticalAlignment(RichTextEditor& editor, QTextTable& table) {
    const QTextTableCellFormat current =
        table.cellAt(editor.textCursor()).format().toTableCellFormat();
    const int shown = current.verticalAlignment() == QTextCharFormat::AlignMiddle   ? 1
                      : current.verticalAlignment() == QTextCharFormat::AlignBottom ? 2
                                                                                    : 0;
    ValuesForm form;
    form.title = QStringLiteral("Cell Vertical Alignment");
    form.add(ValueField::choiceField(
        QStringLiteral("Alignment"),
        {QStringLiteral("Top"), QStringLiteral("Centre"), QStringLiteral("Bottom")}, shown));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const QTextCharFormat::VerticalAlignment alignments[] = {
        QTextCharFormat::AlignTop, QTextCharFormat::AlignMiddle, QTextCharFormat::AlignBottom};
    const auto chosen = alignments[answer->choice(0)];
    changeCells(editor.textCursor(), table,
                [&](QTextTableCellFormat& format) { format.setVerticalAlignment(chosen); });
}

void TableCommands::keepRow(RichTextEditor& editor, QTextTable& table) {
    const int row = table.cellAt(editor.textCursor()).row();
    const bool on = !TableRowFormat::of(table.format(), row).keepOnPage;
    changeRows(editor.textCursor(), table,
               [on](TableRowFormat& format) { format.keepOnPage = on; });
}

void TableCommands::rowHeight(RichTextEditor& editor, QTextTable& table) {
    const TableRowFormat current =
        TableRowFormat::of(table.format(), table.cellAt(editor.textCursor()).row());
    ValuesForm form;
    form.title = QStringLiteral("Row Height");
    form.add(ValueField::choiceField(QStringLiteral("Height"),
                                     {QStringLiteral("Automatic"), QStringLiteral("At least"),
                                      QStringLiteral("Exactly")},
                                     int(current.heightRule)))
        .add(CommandForms::inches(QStringLiteral("Height"), current.height, 0, 22 * 1440));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const auto rule = TableRowFormat::Height(answer->choice(0));
    const int height =
        rule == TableRowFormat::Height::Automatic ? 0 : CommandForms::twips(answer->number(1));
    changeRows(editor.textCursor(), table, [&](TableRowFormat& format) {
        format.heightRule = height > 0 ? rule : TableRowFormat::Height::Automatic;
        format.height = height;
    });
}

void TableCommands::rowPosition(RichTextEditor& editor, QTextTable& table) {
    const TableRowFormat current =
        TableRowFormat::of(table.format(), table.cellAt(editor.textCursor()).row());
    const int shown = current.alignment == Qt::AlignHCenter ? 1
                      : current.alignment == Qt::AlignRight ? 2
                                                            : 0;
    const int width = TextUnits::toTwips(FlowWidths::textWidth(editor.document()));
    ValuesForm form;
    form.title = QStringLiteral("Table Row Position");
    form
        .add(ValueField::choiceField(
            QStringLiteral("Position"),
            {QStringLiteral("Left"), QStringLiteral("Centre"), QStringLiteral("Right")}, shown))
        .add(CommandForms::inches(QStringLiteral("Indent"), current.indent, 0, width));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment alignment = alignments[answer->choice(0)];
    const int indent = CommandForms::twips(answer->number(1));
    changeRows(editor.textCursor(), table, [&](TableRowFormat& format) {
        format.alignment = alignment;
        format.indent = indent;
    });
}

} // namespace corvalith

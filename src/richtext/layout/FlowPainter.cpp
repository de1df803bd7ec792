#include "richtext/layout/FlowPainter.h"

#include "richtext/document/ListMarkers.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TextUnits.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

namespace corvalith {

namespace {

QRectF blockRect(const QTextDocument& flow, const QTextBlock& block) {
    return flow.documentLayout()->blockBoundingRect(block);
}

void collectTables(QTextFrame* frame, std::vector<QTextTable*>& tables) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.push_back(table);
        collectTables(child, tables);
    }
}

// The cell's box as far as its lines and the table's column widths tell it.
QRectF cellBox(const QTextDocument& flow, const QTextTable& table, const QTextTableCell& cell) {
    const QTextTableFormat format = table.format();
    const QMarginsF padding = TableCellPadding::of(format, cell.format().toTableCellFormat());
    const QRectF first = blockRect(flow, cell.firstCursorPosition().block());
    const QRectF last = blockRect(flow, cell.lastCursorPosition().block());
    const QList<QTextLength> widths = format.columnWidthConstraints();
    qreal width = 0;
    for (int c = cell.column(); c < cell.column() + cell.columnSpan(); ++c)
        width += c < widths.size() && widths[c].type() == QTextLength::FixedLength
                     ? widths[c].rawValue()
                     : first.width() + padding.left() + padding.right();
    return QRectF(first.left() - padding.left(), first.top() - padding.top(), width,
                  last.bottom() - first.top() + padding.top() + padding.bottom());
}

} // namespace

void FlowPainter::paint(QPainter& painter, const QTextDocument& flow, const QRectF& clip,
                        const Extras& extras) {
    paintCells(painter, flow, clip, false);
    QAbstractTextDocumentLayout::PaintContext context;
    // Lines that only touch the clip belong to the neighbouring page: Qt would draw them, and
    // a PDF would hold their text though the painter's clip hides it.
    context.clip = clip.adjusted(0, 0.05, 0, -0.05);
    context.selections = extras.selections;
    context.cursorPosition = extras.cursorPosition;
    context.palette = extras.palette;
    flow.documentLayout()->draw(&painter, context);
    paintMarkers(painter, flow, clip);
    if (extras.tableGrid)
        paintCells(painter, flow, clip, true);
}

void FlowPainter::paintMarkers(QPainter& painter, const QTextDocument& flow, const QRectF& clip) {
    bool any = false;
    for (QTextBlock block = flow.begin(); block.isValid() && !any; block = block.next())
        any = block.blockFormat().hasProperty(RichProperty::ListKind);
    if (!any)
        return;
    const ListMarkers markers(flow);
    for (QTextBlock block = flow.begin(); block.isValid(); block = block.next()) {
        const QString marker = markers.markerOf(block);
        const QTextLayout* layout = block.layout();
        if (marker.isEmpty() || !layout || layout->lineCount() == 0)
            continue;
        const QRectF rect = blockRect(flow, block);
        if (rect.bottom() < clip.top() || rect.top() > clip.bottom())
            continue;
        const QTextLine line = layout->lineAt(0);
        QTextCharFormat format = block.charFormat();
        if (block.begin() != block.end())
            format = block.begin().fragment().charFormat();
        // Laid out like the text, at the layout's resolution, so it scales with the page.
        QTextLayout text(marker, format.font().resolve(flow.defaultFont()));
        text.beginLayout();
        QTextLine markerLine = text.createLine();
        text.endLayout();
        if (!markerLine.isValid())
            continue;
        const qreal right = rect.left() + line.x() - TextUnits::fromTwips(MarkerGap);
        const QPointF at(right - markerLine.naturalTextWidth(),
                         rect.top() + line.y() + line.ascent() - markerLine.ascent());
        painter.save();
        painter.setPen(format.hasProperty(QTextFormat::ForegroundBrush)
                           ? format.foreground().color()
                           : QColor(Qt::black));
        text.draw(&painter, at);
        painter.restore();
    }
}

void FlowPainter::paintCells(QPainter& painter, const QTextDocument& flow, const QRectF& clip,
                             bool grid) {
    std::vector<QTextTable*> tables;
    collectTables(flow.rootFrame(), tables);
    for (QTextTable* table : tables) {
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                const QTextTableCellFormat format = cell.format().toTableCellFormat();
                const int percent =
                    std::clamp(format.intProperty(RichProperty::CellShading), 0, 100);
                if (percent == 0 && !grid)
                    continue;
                const QRectF box = cellBox(flow, *table, cell);
                if (!box.intersects(clip))
                    continue;
                if (grid) {
                    painter.save();
                    painter.setPen(QPen(QColor(150, 150, 150), 0, Qt::DotLine));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(box);
                    painter.restore();
                } else {
                    painter.fillRect(box, QColor(0, 0, 0, percent * 255 / 100));
                }
            }
        }
    }
}

} // namespace corvalith

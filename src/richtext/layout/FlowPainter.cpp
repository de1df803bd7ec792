#include "richtext/layout/FlowPainter.h"

#include "richtext/document/ListMarkers.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/FlowBand.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <optional>

namespace corvalith {

namespace {

QRectF blockRect(const QTextDocument& flow, const QTextBlock& block) {
    return flow.documentLayout()->blockBoundingRect(block);
}

// The tables that reach into the band, nested ones too.
void collectTables(QTextFrame* frame, const FlowBand& band, std::vector<QTextTable*>& tables) {
    const QList<QTextFrame*> children = frame->childFrames();
    // Children are in document order: the first that ends in the band or after it.
    auto child = std::partition_point(children.begin(), children.end(), [&](QTextFrame* f) {
        return f->lastPosition() < band.from();
    });
    for (; child != children.end() && (*child)->firstPosition() <= band.to(); ++child) {
        if (auto* table = qobject_cast<QTextTable*>(*child))
            tables.push_back(table);
        collectTables(*child, band, tables);
    }
}

// The top of a table's row: that of its first cell that begins in it, or of the row above
// when every cell comes down from there.
qreal rowTop(const QTextDocument& flow, const QTextTable& table, int row) {
    for (; row >= 0; --row) {
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(row, c);
            if (cell.row() == row)
                return blockRect(flow, cell.firstCursorPosition().block()).top();
        }
    }
    return 0;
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
    const FlowBand band(flow, clip.top(), clip.bottom(), extras.laidOutTo);
    paintCells(painter, flow, band, clip, false);
    QAbstractTextDocumentLayout::PaintContext context;
    // Lines that only touch the clip belong to the neighbouring page: Qt would draw them, and
    // a PDF would hold their text though the painter's clip hides it.
    context.clip = clip.adjusted(0, 0.05, 0, -0.05);
    context.selections = extras.selections;
    context.cursorPosition = extras.cursorPosition;
    context.palette = extras.palette;
    flow.documentLayout()->draw(&painter, context);
    std::optional<ListMarkers> found;
    if (!extras.markers)
        found.emplace(flow);
    paintMarkers(painter, flow, band, clip, extras.markers ? *extras.markers : *found);
    if (extras.tableGrid)
        paintCells(painter, flow, band, clip, true);
}

void FlowPainter::paintMarkers(QPainter& painter, const QTextDocument& flow, const FlowBand& band,
                               const QRectF& clip, const ListMarkers& markers) {
    if (markers.isEmpty())
        return;
    for (QTextBlock block = band.first(); band.contains(block); block = block.next()) {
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

void FlowPainter::paintCells(QPainter& painter, const QTextDocument& flow, const FlowBand& band,
                             const QRectF& clip, bool grid) {
    std::vector<QTextTable*> tables;
    collectTables(flow.rootFrame(), band, tables);
    for (QTextTable* table : tables) {
        // The first row that begins below the clip's top, and the one before it, whose cells
        // may reach into the clip; cells merged down from rows above start there too.
        int first = 0;
        for (int low = 0, high = table->rows(); low < high;) {
            const int middle = (low + high) / 2;
            if (rowTop(flow, *table, middle) <= clip.top())
                low = first = middle + 1;
            else
                high = middle;
        }
        first = std::max(first - 1, 0);
        for (int r = first; r < table->rows(); ++r) {
            if (r > first && rowTop(flow, *table, r) > clip.bottom())
                break;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.column() != c || (cell.row() != r && r != first))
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

#include "richtext/rtf/RtfFlowWriter.h"

#include "richtext/document/ListMarkers.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TableRowFormat.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfStyleTables.h"
#include "richtext/rtf/RtfTextEncoder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <array>
#include <cmath>

namespace corvalith {

namespace {

QByteArray number(int value) {
    return QByteArray::number(value);
}

QByteArray twips(qreal units) {
    return number(TextUnits::toTwips(units));
}

QByteArray border(const char* side, qreal width, int color) {
    QByteArray out = QByteArray(side) + "\\brdrs\\brdrw" + twips(width);
    if (color > 0)
        out += "\\brdrcf" + number(color);
    return out;
}

// The padding words of a row and of a cell, by side: left, top, right, bottom. A cell's left
// and top are written as Word and LibreOffice write and read them, each in the other's word.
struct PaddingWords {
    const char* value;
    const char* unit;
};
constexpr PaddingWords RowPaddingWords[] = {{"\\trpaddl", "\\trpaddfl3"},
                                            {"\\trpaddt", "\\trpaddft3"},
                                            {"\\trpaddr", "\\trpaddfr3"},
                                            {"\\trpaddb", "\\trpaddfb3"}};
constexpr PaddingWords CellPaddingWords[] = {{"\\clpadt", "\\clpadft3"},
                                             {"\\clpadl", "\\clpadfl3"},
                                             {"\\clpadr", "\\clpadfr3"},
                                             {"\\clpadb", "\\clpadfb3"}};

// Twips by side, in the order of the words above.
std::array<int, 4> paddingTwips(const QTextTableFormat& table, const QTextTableCell& cell) {
    const QMarginsF padding = TableCellPadding::of(table, cell.format().toTableCellFormat());
    return {TextUnits::toTwips(padding.left()), TextUnits::toTwips(padding.top()),
            TextUnits::toTwips(padding.right()), TextUnits::toTwips(padding.bottom())};
}

QTextFrame* nextFrame(QTextFrame::iterator it) {
    ++it;
    return it.atEnd() ? nullptr : it.currentFrame();
}

} // namespace

RtfFlowWriter::RtfFlowWriter(RtfStyleTables& tables, const RichDocument& document)
    : m_tables(tables), m_document(document), m_runs(tables, document, *this) {}

void RtfFlowWriter::write(QByteArray& out, const QTextDocument& flow, QByteArrayView lead) {
    const ListMarkers markers(flow);
    const ListMarkers* outerMarkers = m_markers;
    const QByteArray outerLead = m_lead;
    m_markers = &markers;
    m_lead = lead.toByteArray();
    QTextFrame* root = flow.rootFrame();
    auto first = root->begin();
    // Qt puts an empty paragraph before a table or frame that opens a flow; it is no paragraph
    // of the document's.
    if (!first.atEnd() && !first.currentFrame() && first.currentBlock().length() == 1 &&
        nextFrame(first))
        ++first;
    for (auto it = first; !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                writeTable(out, table);
            } else {
                const QTextFrameFormat format = child->frameFormat();
                writeFrameContents(out, child, Place{false, false, &format});
            }
        } else {
            writeBlock(out, it.currentBlock(), Place{});
        }
    }
    m_markers = outerMarkers;
    m_lead = outerLead;
}

void RtfFlowWriter::writeFrameContents(QByteArray& out, QTextFrame* frame, const Place& place) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(child);
            if (table && !place.inTable)
                writeTable(out, table);
            else
                writeFrameContents(out, child, place);
        } else {
            writeBlock(out, it.currentBlock(), place);
        }
    }
}

void RtfFlowWriter::writeBlock(QByteArray& out, const QTextBlock& block, const Place& place) {
    out += "\\pard\\plain";
    out += paragraphProperties(block, place);
    out += ' ';
    const QString marker = m_markers ? m_markers->markerOf(block) : QString();
    if (!marker.isEmpty()) {
        out += "{\\listtext\\pard\\plain ";
        RtfTextEncoder::append(out, marker);
        out += "\\tab}";
    }
    if (!m_lead.isEmpty()) {
        out += m_lead;
        m_lead.clear();
    }
    m_runs.writeRuns(out, block);
    out +=
        "\\plain" + m_runs.characterProperties(block.charFormat(), block.document()->defaultFont());
    out += place.endsCell ? "\\cell\n" : "\\par\n";
}

QByteArray RtfFlowWriter::paragraphProperties(const QTextBlock& block, const Place& place) {
    const QTextBlockFormat format = block.blockFormat();
    QByteArray out;
    if (place.inTable)
        out += "\\intbl";
    const int style = m_tables.paragraphStyle(format.stringProperty(RichProperty::StyleName));
    if (style > 0)
        out += "\\s" + number(style);
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (alignment & Qt::AlignRight)
        out += "\\qr";
    else if (alignment & Qt::AlignJustify)
        out += "\\qj";
    if (format.leftMargin() != 0)
        out += "\\li" + twips(format.leftMargin());
    if (format.rightMargin() != 0)
        out += "\\ri" + twips(format.rightMargin());
    if (format.textIndent() != 0)
        out += "\\fi" + twips(format.textIndent());
    if (format.topMargin() != 0)
        out += "\\sb" + twips(format.topMargin());
    if (format.bottomMargin() != 0)
        out += "\\sa" + twips(format.bottomMargin());
    if (format.hasProperty(QTextFormat::LineHeightType)) {
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            out += "\\sl" + number(int(std::lround(format.lineHeight() * 2.4))) + "\\slmult1";
            break;
        case QTextBlockFormat::FixedHeight:
            out += "\\sl-" + twips(format.lineHeight()) + "\\slmult0";
            break;
        case QTextBlockFormat::MinimumHeight:
            out += "\\sl" + twips(format.lineHeight()) + "\\slmult0";
            break;
        default:
            break;
        }
    }
    if (format.boolProperty(RichProperty::KeepTogether))
        out += "\\keep";
    if (format.boolProperty(RichProperty::KeepWithNext))
        out += "\\keepn";
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out += "\\pagebb";
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        if (tab.type == QTextOption::RightTab)
            out += "\\tqr";
        else if (tab.type == QTextOption::CenterTab)
            out += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab)
            out += "\\tqdec";
        out += "\\tx" + twips(tab.position);
    }
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        out += "\\cbpat" + number(m_tables.color(format.background().color()));
    if (const auto numbering = ParagraphNumbering::of(format))
        out += "\\ls" + number(m_tables.list(*numbering)) + "\\ilvl" + number(numbering->level);
    if (place.frame) {
        const QTextFrameFormat& frame = *place.frame;
        out += "\\absw" + twips(frame.width().rawValue()) + "\\pvpara";
        if (frame.position() == QTextFrameFormat::FloatLeft)
            out += "\\phmrg\\posxl";
        else if (frame.position() == QTextFrameFormat::FloatRight)
            out += "\\phmrg\\posxr";
        else
            out += "\\phcol\\posx0";
        if (frame.border() > 0)
            out += "\\box" + border("", frame.border(), 0);
    } else if (format.boolProperty(RichProperty::BoxBorder)) {
        out += "\\box\\brdrs\\brdrw15";
    }
    return out;
}

void RtfFlowWriter::writeTable(QByteArray& out, QTextTable* table) {
    const QTextTableFormat format = table->format();
    const int rows = table->rows();
    const int columns = table->columns();
    const PageSetup& page = m_document.page();
    const int textWidth = std::max(page.width - page.left - page.right, 1440);
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    std::vector<int> widths;
    for (int c = 0; c < columns; ++c) {
        int width = textWidth / columns;
        if (c < constraints.size()) {
            const QTextLength length = constraints[c];
            if (length.type() == QTextLength::FixedLength)
                width = TextUnits::toTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                width = int(std::lround(textWidth * length.rawValue() / 100));
        }
        widths.push_back(std::max(width, 1));
    }
    for (int r = 0; r < rows; ++r) {
        const TableRowFormat row = TableRowFormat::of(format, r);
        // The row's padding is its first cell's; other cells write theirs where it differs.
        // \trgaph is for readers that know no padding words.
        const std::array<int, 4> rowPadding = paddingTwips(format, table->cellAt(r, 0));
        out += "\\trowd\\trgaph" + number(rowPadding[0]) + "\\trleft" + number(row.indent);
        for (size_t side = 0; side < rowPadding.size(); ++side)
            out +=
                RowPaddingWords[side].value + number(rowPadding[side]) + RowPaddingWords[side].unit;
        if (row.alignment == Qt::AlignHCenter)
            out += "\\trqc";
        else if (row.alignment == Qt::AlignRight)
            out += "\\trqr";
        if (row.heightRule != TableRowFormat::Height::Automatic)
            out +=
                "\\trrh" + number(row.heightRule == TableRowFormat::Height::Exactly ? -row.height
                                                                                    : row.height);
        if (row.keepOnPage)
            out += "\\trkeep";
        std::vector<QTextTableCell> cells;
        int right = row.indent;
        for (int c = 0; c < columns;) {
            const QTextTableCell cell = table->cellAt(r, c);
            const int span = std::max(cell.columnSpan(), 1);
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            if (cell.row() != r)
                out += "\\clvmrg";
            else if (cell.rowSpan() > 1)
                out += "\\clvmgf";
            const auto vertical = cellFormat.verticalAlignment();
            if (vertical == QTextCharFormat::AlignMiddle)
                out += "\\clvertalc";
            else if (vertical == QTextCharFormat::AlignBottom)
                out += "\\clvertalb";
            const struct {
                const char* word;
                qreal width;
                QBrush brush;
            } sides[] = {{"\\clbrdrt", cellFormat.topBorder(), cellFormat.topBorderBrush()},
                         {"\\clbrdrl", cellFormat.leftBorder(), cellFormat.leftBorderBrush()},
                         {"\\clbrdrb", cellFormat.bottomBorder(), cellFormat.bottomBorderBrush()},
                         {"\\clbrdrr", cellFormat.rightBorder(), cellFormat.rightBorderBrush()}};
            for (const auto& side : sides) {
                if (side.width > 0)
                    out += border(
                        side.word, side.width,
                        side.brush.style() != Qt::NoBrush ? m_tables.color(side.brush.color()) : 0);
            }
            if (cellFormat.hasProperty(QTextFormat::BackgroundBrush) &&
                cellFormat.background().style() != Qt::NoBrush)
                out += "\\clcbpat" + number(m_tables.color(cellFormat.background().color()));
            if (cellFormat.hasProperty(RichProperty::CellShading))
                out +=
                    "\\clshdng" + number(cellFormat.intProperty(RichProperty::CellShading) * 100);
            const std::array<int, 4> padding = paddingTwips(format, cell);
            for (size_t side = 0; side < padding.size(); ++side) {
                if (padding[side] != rowPadding[side])
                    out += CellPaddingWords[side].unit + QByteArray(CellPaddingWords[side].value) +
                           number(padding[side]);
            }
            for (int k = 0; k < span && c + k < columns; ++k)
                right += widths[size_t(c + k)];
            out += "\\cellx" + number(right);
            cells.push_back(cell);
            c += span;
        }
        out += '\n';
        for (const QTextTableCell& cell : cells) {
            if (cell.row() != r) {
                out += "\\pard\\plain\\intbl\\cell\n";
                continue;
            }
            std::vector<QTextBlock> blocks;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentFrame()) {
                    // A table inside a cell is written as its paragraphs.
                    for (QTextBlock b = it.currentFrame()->firstCursorPosition().block();
                         b.isValid() && b.position() < it.currentFrame()->lastPosition();
                         b = b.next())
                        blocks.push_back(b);
                } else {
                    blocks.push_back(it.currentBlock());
                }
            }
            for (size_t i = 0; i < blocks.size(); ++i)
                writeBlock(out, blocks[i], Place{true, i + 1 == blocks.size(), nullptr});
            if (blocks.empty())
                out += "\\pard\\plain\\intbl\\cell\n";
        }
        out += "\\row\n";
    }
}

} // namespace corvalith

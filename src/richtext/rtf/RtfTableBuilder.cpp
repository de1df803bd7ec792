#include "richtext/rtf/RtfTableBuilder.h"

#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfParameter.h"
#include "richtext/rtf/RtfReadLimits.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <set>

namespace corvalith {

namespace {

constexpr int MaxRowWidth = 2 * RtfParameter::MaxTwips;

// A cell as laid out: where it starts and how far it spans.
struct Placed {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    const RtfRowDefinition::Cell* definition = nullptr;
    std::vector<RtfParagraph>* paragraphs = nullptr;
};

// The cells' right edges from the row's left: rising a twip at least, and those pressed against
// the widest row's bound making room to its left, never past it, so that they read back as they
// are written.
std::vector<int> rightEdges(const std::vector<RtfRowDefinition::Cell>& cells, int left) {
    std::vector<int> edges;
    int previous = 0;
    for (const RtfRowDefinition::Cell& cell : cells) {
        const qint64 right = qint64(cell.right) - left;
        previous = std::max(int(std::clamp<qint64>(right, 0, MaxRowWidth)), previous + 1);
        edges.push_back(previous);
    }
    int next = MaxRowWidth + 1;
    for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge)
        next = *edge = std::min(*edge, next - 1);
    return edges;
}

QMarginsF units(const QMarginsF& twips) {
    return QMarginsF(TextUnits::fromTwips(twips.left()), TextUnits::fromTwips(twips.top()),
                     TextUnits::fromTwips(twips.right()), TextUnits::fromTwips(twips.bottom()));
}

} // namespace

bool RtfTableBuilder::isEmpty() const {
    return m_rows.empty() && m_cells.empty() && !m_cellOpen;
}

void RtfTableBuilder::addParagraph(RtfParagraph paragraph) {
    m_cell.paragraphs.push_back(std::move(paragraph));
    m_cellOpen = true;
}

void RtfTableBuilder::endCell() {
    m_cells.push_back(std::move(m_cell));
    m_cell = Cell();
    m_cellOpen = false;
}

void RtfTableBuilder::endRow(const RtfRowDefinition& definition) {
    if (m_cellOpen)
        endCell();
    m_rows.push_back(Row{definition, std::move(m_cells)});
    RtfReadLimits::checkRows(qsizetype(m_rows.size()));
    m_cells.clear();
}

void RtfTableBuilder::build(QTextCursor& cursor, const RtfRowDefinition& openRow) {
    if (m_cellOpen || !m_cells.empty())
        endRow(openRow);
    if (m_rows.empty())
        return;

    // Each row's cells: merged cells joined, one definition per cell, edges relative to the row.
    struct Laid {
        std::vector<RtfRowDefinition::Cell> cells;
        std::vector<std::vector<RtfParagraph>> contents;
    };
    std::vector<Laid> rows;
    std::set<int> edges{0};
    size_t widest = 0;
    for (Row& row : m_rows) {
        Laid laid;
        std::vector<RtfRowDefinition::Cell> definitions = row.definition.cells;
        if (definitions.empty()) {
            // An inch a cell, as many as a defined row may have.
            const size_t count =
                std::clamp<size_t>(row.cells.size(), 1, size_t(RtfRowDefinition::MaxCells));
            for (size_t i = 0; i < count; ++i) {
                RtfRowDefinition::Cell cell;
                cell.right = row.definition.left + 1440 * int(i + 1);
                definitions.push_back(cell);
            }
        }
        const std::vector<int> rights = rightEdges(definitions, row.definition.left);
        for (size_t i = 0; i < definitions.size(); ++i) {
            RtfRowDefinition::Cell cell = definitions[i];
            cell.right = rights[i];
            std::vector<RtfParagraph> content;
            if (i < row.cells.size())
                content = std::move(row.cells[i].paragraphs);
            if (cell.mergesLeft && !laid.cells.empty()) {
                laid.cells.back().right = cell.right;
                continue;
            }
            laid.cells.push_back(cell);
            laid.contents.push_back(std::move(content));
        }
        // Cells beyond the defined ones join the last.
        for (size_t i = definitions.size(); i < row.cells.size(); ++i) {
            for (RtfParagraph& paragraph : row.cells[i].paragraphs)
                laid.contents.back().push_back(std::move(paragraph));
        }
        for (const auto& cell : laid.cells)
            edges.insert(cell.right);
        widest = std::max(widest, laid.cells.size());
        rows.push_back(std::move(laid));
    }

    // Too many distinct edges: one column per cell instead, as wide as the widest row has them.
    const bool byEdges = edges.size() <= size_t(MaxColumns) + 1;
    std::vector<int> edgeList(edges.begin(), edges.end());
    const int columns = byEdges ? int(edgeList.size()) - 1 : int(widest);
    auto columnOf = [&](int edge) {
        return int(std::lower_bound(edgeList.begin(), edgeList.end(), edge) - edgeList.begin());
    };

    std::vector<Placed> placed;
    std::map<int, size_t> openMerges; // start column -> index in placed
    for (size_t r = 0; r < rows.size(); ++r) {
        Laid& laid = rows[r];
        std::map<int, size_t> stillOpen;
        int left = 0;
        for (size_t i = 0; i < laid.cells.size(); ++i) {
            const RtfRowDefinition::Cell& cell = laid.cells[i];
            const int column = byEdges ? columnOf(left) : int(i);
            const int span = byEdges ? columnOf(cell.right) - column : 1;
            left = cell.right;
            const auto open = openMerges.find(column);
            if (cell.mergesUp && open != openMerges.end() &&
                placed[open->second].columnSpan == span) {
                ++placed[open->second].rowSpan;
                stillOpen[column] = open->second;
                continue;
            }
            placed.push_back(Placed{int(r), column, 1, span, &cell, &laid.contents[i]});
            if (cell.startsVerticalMerge)
                stillOpen[column] = placed.size() - 1;
        }
        openMerges = std::move(stillOpen);
    }

    const RtfRowDefinition& first = m_rows.front().definition;
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    // Each defined cell carries its own padding; this is for cells a short row leaves empty.
    format.setCellPadding(TextUnits::fromTwips(first.gap));
    QList<QTextLength> widths;
    for (int c = 0; c < columns; ++c) {
        int width = 1440;
        if (byEdges) {
            width = edgeList[size_t(c) + 1] - edgeList[size_t(c)];
        } else {
            for (const Laid& laid : rows) {
                if (size_t(c) < laid.cells.size() && laid.cells.size() == widest)
                    width = laid.cells[size_t(c)].right - (c ? laid.cells[size_t(c) - 1].right : 0);
            }
        }
        widths.append(QTextLength(QTextLength::FixedLength, TextUnits::fromTwips(width)));
    }
    format.setColumnWidthConstraints(widths);
    std::vector<TableRowFormat> rowFormats;
    rowFormats.reserve(m_rows.size());
    for (const Row& row : m_rows)
        rowFormats.push_back(row.definition.row);
    TableRowFormat::applyAll(format, rowFormats);
    format.setAlignment(first.row.alignment);
    // The table begins where its first row does: Word's rows begin a gap left of the margin, so
    // that the first cell's text lines up with the text around the table.
    if (first.row.alignment == Qt::AlignLeft)
        format.setLeftMargin(TextUnits::fromTwips(first.left));

    QTextTable* table = cursor.insertTable(int(m_rows.size()), columns, format);
    // Formats first: a cell's format also holds its spans, which merging then sets.
    for (const Placed& cell : placed) {
        QTextTableCellFormat cellFormat = cell.definition->format;
        const RtfRowDefinition& row = m_rows[size_t(cell.row)].definition;
        TableCellPadding::set(cellFormat, units(row.paddingOf(*cell.definition)));
        table->cellAt(cell.row, cell.column).setFormat(cellFormat);
    }
    for (const Placed& cell : placed) {
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    for (const Placed& cell : placed) {
        QTextCursor inCell = table->cellAt(cell.row, cell.column).firstCursorPosition();
        bool first = true;
        for (const RtfParagraph& paragraph : *cell.paragraphs) {
            paragraph.insert(inCell,
                             first ? RtfParagraph::Into::CellStart : RtfParagraph::Into::NewBlock);
            first = false;
        }
    }
    cursor.setPosition(table->lastPosition() + 1);
    m_rows.clear();
}

} // namespace corvalith

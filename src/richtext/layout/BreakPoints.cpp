/*
 * Works out where a laid-out flow may be cut into pages, from the positions of its lines.
 * Paragraphs are read first and give lines, keeps, forced tops and footnote marks; tables then add
 * the heads of their rows as further lines and their kept rows as keeps. The constructor sorts
 * these spans, derives the candidates from their tops and sweeps over both to learn what each
 * candidate would cut. Later queries only look the answers up. Positions are taken from the layout
 * as they stand, so it must already have reached the last paragraph read.
 */
#include "richtext/layout/BreakPoints.h"

#include "richtext/document/RichProperty.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TableRowFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace corvalith {

namespace {

// Tolerance in layout units: tops at 100 and 100.004 are one candidate, and a line ending at
// 100.004 is not cut by a break at 100.
constexpr qreal Epsilon = 0.01;

struct LineSpan {
    qreal top = 0;
    qreal bottom = 0;
};

// The first and last line of a block in the flow's layout; none for a hidden block.
std::pair<LineSpan, LineSpan> endLines(const QTextDocument& flow, const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    // Without lines both spans stay zero; callers take a bottom of 0 to mean there is nothing to
    // place.
    if (!layout || layout->lineCount() == 0)
        return {};
    const qreal origin = flow.documentLayout()->blockBoundingRect(block).top();
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return {{origin + first.y(), origin + first.y() + first.height()},
            {origin + last.y(), origin + last.y() + last.height()}};
}

// The tables that begin between the positions, nested ones too.
void collectTables(QTextFrame* frame, int from, int to, std::vector<QTextTable*>& tables) {
    const QList<QTextFrame*> children = frame->childFrames();
    // The binary search relies on child frames being in document order, and skips those that end
    // before the range.
    auto child = std::partition_point(children.begin(), children.end(),
                                      [&](QTextFrame* f) { return f->lastPosition() < from; });
    for (; child != children.end() && (*child)->firstPosition() <= to; ++child) {
        // A table that begins before the range is not collected itself, but the descent below
        // still finds nested tables that begin inside the range.
        if (auto* table = qobject_cast<QTextTable*>(*child);
            table && table->firstPosition() >= from)
            tables.push_back(table);
        collectTables(*child, from, to, tables);
    }
}

const QTextDocument& laidOut(const QTextDocument& body) {
    // Asking for the size makes the layout finish the whole document. It happens in the
    // constructor's argument so that it precedes any reading of positions.
    body.documentLayout()->documentSize();
    return body;
}

} // namespace

BreakPoints::BreakPoints(const QTextDocument& body)
    : BreakPoints(laidOut(body), 0, std::numeric_limits<int>::max()) {}

BreakPoints::BreakPoints(const QTextDocument& body, int from, int to) {
    QTextBlock block = from <= 0 ? body.begin() : body.findBlock(from);
    QTextBlock last;
    for (; block.isValid() && block.position() <= to; block = block.next()) {
        addBlock(body, block, to);
        last = block;
    }
    addTables(body, from, to);
    // A valid block here means the body goes on after the part, so only what lies above the last
    // paragraph read is final. At the end of the body the limit stays at its maximum.
    if (block.isValid() && last.isValid())
        m_settled = body.documentLayout()->blockBoundingRect(last).top();

    std::sort(m_lines.begin(), m_lines.end(),
              [](const Span& a, const Span& b) { return a.top < b.top; });
    for (const Span& line : m_lines) {
        m_candidates.push_back(line.top);
        m_end = std::max(m_end, line.bottom);
    }
    // The lowest bottom is a candidate as well; a body without lines has 0 as its only one.
    m_candidates.push_back(m_end);
    std::sort(m_candidates.begin(), m_candidates.end());
    m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end(),
                                   [](qreal a, qreal b) { return b - a < Epsilon; }),
                       m_candidates.end());
    std::sort(m_forced.begin(), m_forced.end());
    std::sort(m_marks.begin(), m_marks.end(),
              [](const Mark& a, const Mark& b) { return a.lineBottom < b.lineBottom; });

    // What lies above each candidate: the lowest bottom of the lines that start above it.
    m_above.resize(m_candidates.size());
    size_t next = 0;
    qreal lowest = 0;
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        while (next < m_lines.size() && m_lines[next].top < m_candidates[i] - Epsilon)
            lowest = std::max(lowest, m_lines[next++].bottom);
        m_above[i] = lowest;
    }
    m_cutsLine = inside(m_candidates, m_lines);
    // Lines are included with the keeps because overlapping spans of either kind are swept
    // together.
    std::vector<Span> all = m_lines;
    all.insert(all.end(), m_keeps.begin(), m_keeps.end());
    m_cutsKeep = inside(m_candidates, std::move(all));
}

bool BreakPoints::allowed(size_t i, bool strict) const {
    return !m_cutsLine[i] && !(strict && m_cutsKeep[i]);
}

// A point is inside when some span starts above it and ends below it, both by more than the
// tolerance. With spans 0–20, 20–40 and 25–60, point 20 is free but 25 lies inside 20–40. A span's
// own top is never inside that span, so a kept paragraph can still begin a page.
std::vector<bool> BreakPoints::inside(const std::vector<qreal>& points, std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.top < b.top; });
    std::vector<bool> result(points.size(), false);
    size_t next = 0;
    qreal lowest = -std::numeric_limits<qreal>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        while (next < spans.size() && spans[next].top < points[i] - Epsilon)
            lowest = std::max(lowest, spans[next++].bottom);
        result[i] = lowest > points[i] + Epsilon;
    }
    return result;
}

void BreakPoints::addBlock(const QTextDocument& body, const QTextBlock& block, int to) {
    const QTextLayout* layout = block.layout();
    if (!block.isVisible() || !layout || layout->lineCount() == 0)
        return;
    const qreal origin = body.documentLayout()->blockBoundingRect(block).top();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        m_lines.push_back({origin + line.y(), origin + line.y() + line.height()});
    }
    const auto [first, last] = endLines(body, block);
    const QTextBlockFormat format = block.blockFormat();
    if (format.boolProperty(RichProperty::KeepTogether))
        m_keeps.push_back({first.top, last.bottom});
    if (format.boolProperty(RichProperty::KeepWithNext)) {
        // Not past the part: the layout may not have reached what follows it.
        for (QTextBlock next = block.next(); next.isValid() && next.position() <= to;
             next = next.next()) {
            const auto [nextFirst, nextLast] = endLines(body, next);
            if (nextFirst.bottom > 0) {
                m_keeps.push_back({last.top, nextFirst.bottom});
                break;
            }
        }
    }
    // A page break before a paragraph directly in a table cell is not recorded as forced.
    const bool inTable = qobject_cast<QTextTable*>(body.frameAt(block.position())) != nullptr;
    if (!inTable && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        m_forced.push_back(first.top);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().hasProperty(RichProperty::FootnoteId))
            continue;
        // Fragment positions count from the start of the document, the layout's from the start of
        // the block.
        const QTextLine line = layout->lineForTextPosition(fragment.position() - block.position());
        if (line.isValid())
            m_marks.push_back({origin + line.y() + line.height(),
                               fragment.charFormat().intProperty(RichProperty::FootnoteId)});
    }
}

void BreakPoints::addTables(const QTextDocument& body, int from, int to) {
    std::vector<QTextTable*> tables;
    collectTables(body.rootFrame(), from, to, tables);
    for (QTextTable* table : tables) {
        const QTextTableFormat format = table->format();
        for (int r = 0; r < table->rows(); ++r) {
            qreal top = std::numeric_limits<qreal>::max();
            qreal firstBottom = 0;
            qreal bottom = 0;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // A merged cell is returned for every grid place it covers. Skipping the repeated
                // columns handles it once per row, while its repeats in lower rows are needed to
                // find where it ends.
                if (!cell.isValid() || cell.column() != c)
                    continue;
                const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                const QMarginsF padding = TableCellPadding::of(format, cellFormat);
                if (cell.row() == r) {
                    const auto [first, ignored] =
                        endLines(body, cell.firstCursorPosition().block());
                    if (first.bottom > 0) {
                        // The head starts at the cell's outer edge. With first lines at 104–120,
                        // padding 4 and no border it spans 100–120, so 104 is refused and the
                        // break falls at 100, above the padding.
                        top = std::min(top, first.top - padding.top() - cellFormat.topBorder());
                        firstBottom = std::max(firstBottom, first.bottom);
                    }
                }
                // A cell counts towards the bottom only in its last row: one starting in row 1
                // with a span of 3 ends in row 3.
                if (cell.row() + cell.rowSpan() - 1 == r) {
                    const auto [ignored, last] = endLines(body, cell.lastCursorPosition().block());
                    bottom = std::max(bottom,
                                      last.bottom + padding.bottom() + cellFormat.bottomBorder());
                }
            }
            // No cell beginning in this row has a line, so the top was never set and there is no
            // span to add.
            if (firstBottom == 0)
                continue;
            // A row breaks below its head: its top, padding and the first lines of its cells.
            m_lines.push_back({top, firstBottom});
            // The bottom is still 0 when no cell ends in this row; such a row gets no keep.
            if (TableRowFormat::of(format, r).keepOnPage && bottom > top)
                m_keeps.push_back({top, bottom});
        }
    }
}

} // namespace corvalith

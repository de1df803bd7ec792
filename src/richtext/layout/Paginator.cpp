/*
 * Turns one continuous layout of the body into pages by walking the break candidates downwards and
 * ending a page at the lowest one that fits together with its footnotes. The constructor sets the
 * widths and measures headers, footers and notes, then cuts the whole body or leaves that to
 * extend(), which lays out a further stretch and cuts the pages it settles. Between calls m_start
 * holds the height in the body where the next page begins, and m_reached the last character looked
 * at; dropFrom() takes pages back after a change, for extend() to cut anew.
 */
#include "richtext/layout/Paginator.h"

#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/BreakPoints.h"
#include "richtext/layout/FlowBand.h"
#include "richtext/layout/FlowWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace corvalith {

namespace {

// Slack for comparing positions that are sums of floating point lengths, so that a line ending
// right on a break counts as above it.
constexpr qreal Epsilon = 0.01;

qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

// Qt gives an empty document the height of a line; here it counts as nothing, so that an empty
// header or footer does not push the body.
qreal heightOf(const QTextDocument* flow) {
    return flow->isEmpty() ? 0 : flow->documentLayout()->documentSize().height();
}

} // namespace

Paginator::Paginator(const RichDocument& document, Extent extent) : m_document(document) {
    // The order matters: heights depend on the widths set here, and frame() reads m_sheet.
    FlowWidths::apply(document);
    const PageSetup& page = document.page();
    m_sheet = QSizeF(units(page.width), units(page.height));
    m_firstFrame = frame(true);
    m_frame = frame(false);
    m_noteHeights.resize(size_t(document.footnoteCount()), 0);
    // At least 1, since a sum of 0 stands for no footnotes when cut() adds the gap above them.
    for (int id = 0; id < document.footnoteCount(); ++id)
        m_noteHeights[size_t(id)] = std::max(heightOf(document.footnote(id)), qreal(1));
    if (extent == Extent::Whole) {
        const QTextDocument& body = *document.body();
        cut(BreakPoints(body), true);
        m_reached = body.characterCount() - 1;
    }
}

bool Paginator::extend(int characters) {
    if (m_complete)
        return true;
    const QTextDocument& body = *m_document.body();
    const int last = body.characterCount() - 1;
    // Goes on by at least one character, so that repeated calls reach the end, and then to the end
    // of the paragraph or table there.
    const int to = FlowBand::itemEnd(body, std::min(m_reached + std::max(characters, 1), last));
    QAbstractTextDocumentLayout* layout = body.documentLayout();
    // Both calls are made for the layout they force; what they return is not used.
    if (to >= last)
        layout->documentSize();
    else // the layout places the paragraphs before this one whole
        layout->blockBoundingRect(body.findBlock(to + 1));
    // From the paragraph above the next page's start: a line or a keep may reach across it.
    int from = 0;
    if (!m_pages.empty()) {
        const QTextBlock block = FlowBand::blockAt(body, m_start - 1, to);
        const QTextBlock above = block.previous();
        from = FlowBand::itemStart(body, (above.isValid() ? above : block).position());
    }
    m_reached = to;
    cut(BreakPoints(body, from, to), to >= last);
    return m_complete;
}

void Paginator::dropFrom(int position) {
    if (position > m_reached)
        return; // no page has looked so far
    const QTextDocument& body = *m_document.body();
    QTextBlock block = body.findBlock(std::max(position, 0));
    if (block.previous().isValid())
        block = block.previous(); // it may be kept with the next
    const QTextBlock first = body.findBlock(FlowBand::itemStart(body, block.position()));
    const qreal top = body.documentLayout()->blockBoundingRect(first).top();
    // A page that ends at the item's top stays; one that ends below it may hold changed lines.
    while (!m_pages.empty() && m_pages.back().bottom > top + Epsilon)
        m_pages.pop_back();
    if (!m_pages.empty())
        m_start = m_pages.back().bottom;
    // Outside tables, a change at 500 whose preceding paragraph starts at 430 leaves 429 reached;
    // at the body's start it is -1, as in a new paginator.
    m_reached = first.position() - 1;
    m_complete = false;
}

void Paginator::extendTo(int position) {
    const QTextDocument& body = *m_document.body();
    while (!m_complete) {
        // Being laid out is not enough: the pages cut must also take in the bottom of the
        // position's paragraph, as the page that holds it may not be settled yet.
        if (position <= m_reached && !m_pages.empty()) {
            const QTextBlock block = body.findBlock(position);
            if (!block.isValid() ||
                body.documentLayout()->blockBoundingRect(block).bottom() <= m_pages.back().bottom)
                return;
        }
        // With 4095 reached, position 10000 asks for 5905 more; a position already reached, but on
        // no page yet, asks for 4096.
        extend(std::max(position - m_reached, 4096));
    }
}

const QTextDocument* Paginator::header(const Page& page) const {
    return m_document.part(page.first && m_document.firstPageDiffers()
                               ? RichDocument::Part::FirstHeader
                               : RichDocument::Part::Header);
}

const QTextDocument* Paginator::footer(const Page& page) const {
    return m_document.part(page.first && m_document.firstPageDiffers()
                               ? RichDocument::Part::FirstFooter
                               : RichDocument::Part::Footer);
}

Paginator::SheetFrame Paginator::frame(bool first) const {
    Page probe;
    probe.first = first;
    const PageSetup& page = m_document.page();
    const qreal textWidth = FlowWidths::textWidth(m_document);
    const qreal headerHeight = heightOf(header(probe));
    const qreal footerHeight = heightOf(footer(probe));
    SheetFrame frame;
    frame.header = QRectF(units(page.left), units(HeaderDistance), textWidth, headerHeight);
    frame.footer = QRectF(units(page.left), m_sheet.height() - units(FooterDistance) - footerHeight,
                          textWidth, footerHeight);
    // With a top margin of 1440 twips, a header 600 high ends at 1320 and leaves the body at 1440;
    // one 900 high moves it to 1740.
    qreal top = units(page.top);
    if (headerHeight > 0)
        top = std::max(top, frame.header.bottom() + units(PartGap));
    qreal bottom = m_sheet.height() - units(page.bottom);
    if (footerHeight > 0)
        bottom = std::min(bottom, frame.footer.top() - units(PartGap));
    // Whatever the margins and parts leave, a page holds half an inch of body.
    bottom = std::max(bottom, top + units(720));
    frame.body = QRectF(units(page.left), top, textWidth, bottom - top);
    return frame;
}

void Paginator::cut(const BreakPoints& points, bool last) {
    const std::vector<qreal>& candidates = points.candidates();
    const auto& marks = points.marks();
    if (m_pages.empty())
        m_start = candidates.empty() ? 0 : std::min(candidates.front(), qreal(0));
    qreal start = m_start;
    size_t next = 0;     // the first candidate below the page's start
    size_t nextMark = 0; // the first mark below the page's start
    size_t nextForced = 0;
    // The points of a step may begin above the page's start; marks up there belong to earlier
    // pages.
    while (nextMark < marks.size() && marks[nextMark].lineBottom <= start + Epsilon)
        ++nextMark;
    for (;;) {
        const bool first = m_pages.empty();
        const SheetFrame& sheet = first ? m_firstFrame : m_frame;
        const qreal room = sheet.body.height();
        while (next < candidates.size() && candidates[next] <= start + Epsilon)
            ++next;
        while (nextForced < points.forced().size() &&
               points.forced()[nextForced] <= start + Epsilon)
            ++nextForced;
        const qreal limit =
            nextForced < points.forced().size() ? points.forced()[nextForced] : points.end();

        // The lowest candidate that fits, strictly allowed if any is, else one that cuts no line.
        qreal notes = 0;
        size_t mark = nextMark;
        std::optional<size_t> strict;
        std::optional<size_t> relaxed;
        bool reachesLimit = false;
        std::optional<qreal> overflow; // the first candidate that does not fit
        for (size_t i = next; i < candidates.size() && candidates[i] <= limit + Epsilon; ++i) {
            for (; mark < marks.size() && marks[mark].lineBottom <= candidates[i] + Epsilon;
                 ++mark) {
                const int id = marks[mark].footnote;
                if (id >= 0 && id < int(m_noteHeights.size()))
                    notes += (notes == 0 ? units(NoteGap) : 0) + m_noteHeights[size_t(id)];
            }
            // With room for 700, content 660 high fits alone, but a first note of 40 and a gap of
            // 9 make 709: the page must end higher up, and a mark below that end takes its note to
            // the next page.
            if (points.contentAbove(i) - start + notes > room + Epsilon) {
                overflow = candidates[i];
                break;
            }
            // A forced break or the end of the points is taken without asking allowed().
            if (candidates[i] >= limit - Epsilon) {
                reachesLimit = true;
                strict = i;
                break;
            }
            if (points.allowed(i, true))
                strict = i;
            if (points.allowed(i, false))
                relaxed = i;
        }
        // Of a part of the body, only a page that what follows the part cannot change.
        const bool settled =
            last || (overflow && *overflow <= points.settled()) ||
            (reachesLimit && limit < points.end() - Epsilon && limit <= points.settled() + Epsilon);
        // The unsettled page is not kept: m_start stays at its top, and the next extend() cuts it
        // with more of the body known.
        if (!settled)
            break;
        // Where reachesLimit is set, strict is too. A strict candidate wins over a relaxed one
        // further down: 500 over 640.
        qreal end;
        if (reachesLimit || strict)
            end = candidates[*strict];
        else if (relaxed)
            end = candidates[*relaxed];
        else // a line taller than the page: cut it
            end = std::min(start + room, points.end());
        // With nothing below the start, end would equal start; the page then takes its full room,
        // which also keeps the loop moving.
        if (end <= start + Epsilon)
            end = start + room;

        Page page;
        page.first = first;
        page.top = start;
        page.bottom = end;
        page.body = sheet.body;
        page.header = sheet.header;
        page.footer = sheet.footer;
        qreal noteHeight = 0;
        // nextMark moves on only here, once the end is fixed: marks tried further down are left
        // for the next page.
        while (nextMark < marks.size() && marks[nextMark].lineBottom <= end + Epsilon) {
            const int id = marks[nextMark++].footnote;
            if (id >= 0 && id < m_document.footnoteCount()) {
                page.footnotes.push_back(id);
                noteHeight += m_noteHeights[size_t(id)];
            }
        }
        if (noteHeight > 0) {
            noteHeight += units(NoteGap);
            page.notes = QRectF(sheet.body.left(), sheet.body.bottom() - noteHeight,
                                sheet.body.width(), noteHeight);
        }
        m_pages.push_back(std::move(page));
        start = end;
        if (end >= points.end() - Epsilon) {
            // The end of a partial stretch is not the end of the body.
            m_complete = last;
            break;
        }
    }
    m_start = start;
}

// Finds the first page that begins below y and takes the one before it: with tops at 0, 700 and
// 1400, 699 gives 0 and 700 gives 1. Without pages it gives 0 too, so check for pages before using
// it as an index.
int Paginator::pageAt(qreal y) const {
    const auto after =
        std::upper_bound(m_pages.begin(), m_pages.end(), y,
                         [](qreal value, const Page& page) { return value < page.top; });
    return after == m_pages.begin() ? 0 : int(after - m_pages.begin()) - 1;
}

} // namespace corvalith

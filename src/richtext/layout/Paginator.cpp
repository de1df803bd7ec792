#include "richtext/layout/Paginator.h"

#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/BreakPoints.h"
#include "richtext/layout/FlowWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace corvalith {

namespace {

constexpr qreal Epsilon = 0.01;

qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

qreal heightOf(const QTextDocument* flow) {
    return flow->isEmpty() ? 0 : flow->documentLayout()->documentSize().height();
}

} // namespace

Paginator::Paginator(const RichDocument& document) : m_document(document) {
    FlowWidths::apply(document);
    const PageSetup& page = document.page();
    m_sheet = QSizeF(units(page.width), units(page.height));
    m_firstFrame = frame(true);
    m_frame = frame(false);
    cut();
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

void Paginator::cut() {
    const QTextDocument& body = *m_document.body();
    const BreakPoints points(body);
    const std::vector<qreal>& candidates = points.candidates();
    const auto& marks = points.marks();
    std::vector<qreal> noteHeights(size_t(m_document.footnoteCount()), 0);
    for (int id = 0; id < m_document.footnoteCount(); ++id)
        noteHeights[size_t(id)] = std::max(heightOf(m_document.footnote(id)), qreal(1));

    qreal start = candidates.empty() ? 0 : std::min(candidates.front(), qreal(0));
    size_t next = 0;     // the first candidate below the page's start
    size_t nextMark = 0; // the first mark below the page's start
    size_t nextForced = 0;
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
        for (size_t i = next; i < candidates.size() && candidates[i] <= limit + Epsilon; ++i) {
            for (; mark < marks.size() && marks[mark].lineBottom <= candidates[i] + Epsilon;
                 ++mark) {
                const int id = marks[mark].footnote;
                if (id >= 0 && id < int(noteHeights.size()))
                    notes += (notes == 0 ? units(NoteGap) : 0) + noteHeights[size_t(id)];
            }
            if (points.contentAbove(i) - start + notes > room + Epsilon)
                break;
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
        qreal end;
        if (reachesLimit || strict)
            end = candidates[*strict];
        else if (relaxed)
            end = candidates[*relaxed];
        else // a line taller than the page: cut it
            end = std::min(start + room, points.end());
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
        while (nextMark < marks.size() && marks[nextMark].lineBottom <= end + Epsilon) {
            const int id = marks[nextMark++].footnote;
            if (id >= 0 && id < m_document.footnoteCount()) {
                page.footnotes.push_back(id);
                noteHeight += noteHeights[size_t(id)];
            }
        }
        if (noteHeight > 0) {
            noteHeight += units(NoteGap);
            page.notes = QRectF(sheet.body.left(), sheet.body.bottom() - noteHeight,
                                sheet.body.width(), noteHeight);
        }
        m_pages.push_back(std::move(page));
        if (end >= points.end() - Epsilon)
            break;
        start = end;
    }
}

int Paginator::pageAt(qreal y) const {
    const auto after =
        std::upper_bound(m_pages.begin(), m_pages.end(), y,
                         [](qreal value, const Page& page) { return value < page.top; });
    return after == m_pages.begin() ? 0 : int(after - m_pages.begin()) - 1;
}

} // namespace corvalith

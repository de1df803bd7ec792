/*
 * Puts a sheet together from separately laid out flows. The paginator gives the places on the
 * sheet and the slice of the body; header, body, footnotes and footer then go through paintFlow,
 * which moves the painter to the flow's origin, clips, and hands over to FlowPainter. Document and
 * paginator are held by reference, so they must outlive this object, and the flows must still have
 * the layout that the pages were cut from.
 */
#include "richtext/layout/PagePainter.h"

#include "richtext/document/ListMarkers.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/FieldShading.h"
#include "richtext/layout/FlowBand.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/layout/Paginator.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace corvalith {

namespace {

// The text of a footnote's mark in the body, as the reader sees it: on the page of its mark,
// the slice from top to bottom.
QString markText(const QTextDocument& body, const Paginator& pages, const Paginator::Page& page,
                 int id) {
    const FlowBand band(body, page.top, page.bottom, pages.reached());
    for (QTextBlock block = band.first(); band.contains(block); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // intProperty() gives 0 for a property that is not set, so without hasProperty() plain
            // text would pass for the mark of footnote 0.
            if (format.hasProperty(RichProperty::FootnoteId) &&
                format.intProperty(RichProperty::FootnoteId) == id)
                return it.fragment().text();
        }
    }
    // No mark with this id in the band: ids count from 0, so id 2 shows as 3.
    return QString::number(id + 1);
}

} // namespace

PagePainter::PagePainter(const RichDocument& document, const Paginator& pages)
    : m_document(document), m_pages(pages) {}

// Defined here, where ListMarkers is a complete type, as unique_ptr needs to delete it.
PagePainter::~PagePainter() = default;

void PagePainter::paint(QPainter& painter, int index, const Screen* screen) const {
    // at() throws for an index outside the pages; a negative one turns into a huge size_t and
    // throws too.
    const Paginator::Page& page = m_pages.pages().at(size_t(index));
    const QRectF sheet(QPointF(0, 0), m_pages.sheetSize());
    painter.save();
    if (screen)
        painter.fillRect(sheet, Qt::white);
    if (const auto& background = m_document.background())
        painter.drawImage(sheet, background->image());

    // A flow is cut above and below only, the sheet wide: list markers stand in the left
    // margin, and a table's outer borders lie half outside its columns, which may fill the text
    // width (a table from a word processor may reach into both margins).
    auto across = [&](const QRectF& place, qreal top, qreal height) {
        // In the flow's coordinates the sheet's left edge is at -place.left(): a flow placed at x
        // 96 is clipped from -96 on.
        return QRectF(-place.left(), top, sheet.width(), height);
    };
    if (const QTextDocument* header = m_pages.header(page); !header->isEmpty())
        paintFlow(painter, *header, page.header, across(page.header, 0, page.header.height()), {},
                  screen);

    FlowPainter::Extras body = screen ? screen->body : FlowPainter::Extras{};
    if (!m_bodyMarkers)
        m_bodyMarkers = std::make_unique<ListMarkers>(*m_document.body());
    body.markers = m_bodyMarkers.get();
    body.laidOutTo = m_pages.reached();
    const qreal height = page.bottom - page.top;
    // The place is where the whole flow's origin goes, not the slice's: with the frame's top at 96
    // and a slice from 1000, the flow starts at -904, and its line at 1000 lands at 96.
    const QRectF place(page.body.left(), page.body.top() - page.top, page.body.width(), height);
    paintFlow(painter, *m_document.body(), place, across(place, page.top, height), body, screen);

    paintNotes(painter, index, screen);
    if (const QTextDocument* footer = m_pages.footer(page); !footer->isEmpty())
        paintFlow(painter, *footer, page.footer, across(page.footer, 0, page.footer.height()), {},
                  screen);
    painter.restore();
}

void PagePainter::paintFlow(QPainter& painter, const QTextDocument& flow, const QRectF& place,
                            QRectF clip, FlowPainter::Extras extras, const Screen* screen) const {
    if (screen && !screen->exposed.isEmpty()) {
        // The exposed part is in the sheet's coordinates and the clip in the flow's, hence the
        // shift; a flow outside that part is skipped.
        clip &= screen->exposed.translated(-place.topLeft());
        if (clip.isEmpty())
            return;
    }
    if (screen && screen->shadeFields) {
        const FlowBand band(flow, clip.top(), clip.bottom(), extras.laidOutTo);
        // The fields come first in the list, as Qt draws selections in order: the user's selection
        // then lies over the shading.
        extras.selections = FieldShading::of(flow, band.from(), band.to()) + extras.selections;
    }
    // Paper is white whatever the screen's colours: its text is black unless formatted.
    extras.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(place.topLeft());
    painter.setClipRect(clip);
    FlowPainter::paint(painter, flow, clip, extras);
    painter.restore();
}

void PagePainter::paintNotes(QPainter& painter, int index, const Screen* screen) const {
    const Paginator::Page& page = m_pages.pages().at(size_t(index));
    if (page.footnotes.empty())
        return;
    const qreal gap = TextUnits::fromTwips(Paginator::NoteGap);
    const qreal indent = TextUnits::fromTwips(FlowWidths::NoteIndent);
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    const qreal rule = page.notes.top() + gap / 2;
    painter.drawLine(QPointF(page.notes.left(), rule),
                     QPointF(page.notes.left() + TextUnits::fromTwips(2880), rule));
    painter.restore();
    // The notes begin below the gap that Paginator added once to their height; the rule stands
    // halfway down it.
    qreal y = page.notes.top() + gap;
    for (const int id : page.footnotes) {
        const QTextDocument* note = m_document.footnote(id);
        if (!note)
            continue;
        const qreal height = note->documentLayout()->documentSize().height();
        QFont font = note->defaultFont();
        font.setPointSizeF(font.pointSizeF() * 0.75);
        QTextLayout number(markText(*m_document.body(), m_pages, page, id), font);
        number.beginLayout();
        number.createLine();
        number.endLayout();
        painter.save();
        painter.setPen(Qt::black);
        number.draw(&painter, QPointF(page.notes.left(), y));
        painter.restore();
        // Unlike the other flows, a note is clipped to its own column, beside the indent that
        // holds its number.
        paintFlow(painter, *note,
                  QRectF(page.notes.left() + indent, y, page.notes.width() - indent, height),
                  QRectF(0, 0, page.notes.width() - indent, height), {}, screen);
        y += height;
    }
}

} // namespace corvalith

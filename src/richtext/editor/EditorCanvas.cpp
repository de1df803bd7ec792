/*
 * Paints a document's body in a scrolling viewport, as one continuous flow or as separate sheets,
 * and draws the cursor and selection of a QTextEdit that receives the keys. Changes in the text
 * drop the cached layout, or mark where it stops being valid, and start zero-interval timers that
 * refresh the scroll range and lay a long body out in steps. The page view reaches its pages
 * through sheets(), which first applies a pending change. Points are converted between body layout
 * units and viewport pixels by toViewport() and toBody(), which have to mirror each other.
 */
#include "richtext/editor/EditorCanvas.h"

#include "richtext/document/ListMarkers.h"
#include "richtext/document/RichDocument.h"
#include "richtext/layout/FieldShading.h"
#include "richtext/layout/FlowBand.h"
#include "richtext/layout/FlowPainter.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/layout/PagePainter.h"
#include "richtext/layout/Paginator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace corvalith {

EditorCanvas::EditorCanvas(QTextEdit* edit, QWidget* parent)
    : QAbstractScrollArea(parent), m_edit(edit) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    // The flash time covers a full on and off cycle, so each phase takes half: 1000 ms gives a 500
    // ms interval.
    m_blink.setInterval(QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2
                                                            : 500);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_cursorOn = !m_cursorOn;
        viewport()->update(cursorRect());
    });
    // Starting a running timer only restarts it, so several changes in one pass of the event loop
    // lead to one refresh.
    m_relayout.setSingleShot(true);
    m_relayout.setInterval(0);
    connect(&m_relayout, &QTimer::timeout, this, [this] {
        updateScrollBars();
        viewport()->update();
    });
    // Single shot as well: layoutStep() starts it again while work is left, and input and painting
    // get their turn between steps.
    m_layoutSteps.setSingleShot(true);
    m_layoutSteps.setInterval(0);
    connect(&m_layoutSteps, &QTimer::timeout, this, &EditorCanvas::layoutStep);
    // The whole viewport is repainted, which also removes the cursor from its old place.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] {
        restartBlink();
        viewport()->update();
    });
    connect(m_edit, &QTextEdit::selectionChanged, viewport(), qOverload<>(&QWidget::update));
}

// Defined here because the unique_ptr members need the complete types of Paginator, PagePainter
// and ListMarkers to delete them.
EditorCanvas::~EditorCanvas() = default;

// The previous document must still exist when this is called, since its flows are disconnected
// first. Null is accepted and leaves an empty canvas.
void EditorCanvas::setDocument(const RichDocument* document) {
    if (m_document)
        for (QTextDocument* flow : m_document->flows())
            disconnect(flow, nullptr, this, nullptr);
    m_document = document;
    dropLayout();
    // layoutChanged() keeps these two for a steady scroll range, so they are cleared here or the
    // new document would inherit the old one's size.
    m_laidOutHeight = 0;
    m_knownPages = 0;
    if (m_document) {
        followFlows();
        FlowWidths::apply(*m_document);
    }
    layoutChanged();
}

// Old connections are cut before followFlows() makes new ones; otherwise a flow would report each
// change twice.
void EditorCanvas::documentChanged() {
    if (!m_document)
        return;
    // Footnotes may have been added: follow every flow.
    for (QTextDocument* flow : m_document->flows())
        disconnect(flow, nullptr, this, nullptr);
    followFlows();
    FlowWidths::apply(*m_document);
    layoutChanged();
}

// The body reports where it changed, so bodyChanged() can keep the pages before that point. The
// other flows connect to the signal without a position, and a change in them discards the whole
// layout.
void EditorCanvas::followFlows() {
    QTextDocument* body = m_document->body();
    connect(body, &QTextDocument::contentsChange, this,
            [this](int from, int, int) { bodyChanged(from); });
    for (QTextDocument* flow : m_document->flows())
        if (flow != body)
            connect(flow, &QTextDocument::contentsChanged, this, &EditorCanvas::layoutChanged);
}

void EditorCanvas::bodyChanged(int from) {
    if (!m_pages || !longBody()) {
        layoutChanged();
        return;
    }
    // What lies before the change stands: the pages are cut again from it, once the layout
    // has taken it in (it hears of the change after this).
    m_sheetPainter.reset();
    // A change can shift the numbering of later list items, so the markers are built again at the
    // next normal paint.
    m_markers.reset();
    // Several changes may arrive before sheets() cuts the pages, and the earliest one counts:
    // changes at 80000 and then 60000 leave 60000.
    m_changedFrom = std::min(m_changedFrom, from);
    // The steps for the normal view resume at the change too: laid out to 120000 and changed at
    // 60000, the next step aims at 110000.
    m_laidOutTo = std::min(m_laidOutTo, from);
    m_relayout.start();
    m_layoutSteps.start();
}

void EditorCanvas::dropLayout() {
    m_sheetPainter.reset(); // before the pages it paints
    m_pages.reset();
    m_markers.reset();
    // Without pages there is nothing left to cut from a position, so a pending change is
    // forgotten.
    m_changedFrom = NoChange;
}

// Also false without a document, which lets layoutChanged() run after setDocument(nullptr).
bool EditorCanvas::longBody() const {
    return m_document && m_document->body()->characterCount() >= StepwiseLayoutFrom;
}

// Leaves m_laidOutHeight and m_knownPages alone, so the scroll range need not collapse while the
// steps run again.
void EditorCanvas::layoutChanged() {
    dropLayout();
    m_laidOutTo = 0;
    m_relayout.start();
    if (longBody())
        m_layoutSteps.start();
}

qreal EditorCanvas::bodyHeight() {
    QTextDocument* body = m_document->body();
    const int length = body->characterCount();
    // Asking for the document size makes Qt's text layout finish the whole body, so a long one is
    // asked only once the steps have reached its end. Until then the height gathered so far stands
    // in.
    if (length < StepwiseLayoutFrom || m_laidOutTo >= length)
        return body->documentLayout()->documentSize().height();
    return m_laidOutHeight;
}

void EditorCanvas::layoutStep() {
    if (!m_document)
        return;
    FlowWidths::apply(*m_document);
    bool more = false;
    if (m_pageView) {
        Paginator& paginator = sheets();
        // The screen shows the last page cut so far, or the grey below it: it gets the next.
        const bool onScreen =
            int(paginator.pages().size()) <= visiblePages(viewport()->rect()).second + 1;
        // Whether the last page is in sight was settled above, before extend() adds pages: with 3
        // pages cut and index 2 visible, 3 <= 2 + 1 asks for a repaint.
        more = !paginator.extend(LayoutStep);
        if (!more)
            m_knownPages = int(paginator.pages().size());
        updateScrollBars();
        if (onScreen)
            viewport()->update();
    } else {
        QTextDocument* body = m_document->body();
        // A body of 120000 characters is reached in three steps: 50000, 100000 and 120000.
        m_laidOutTo = std::min(m_laidOutTo + LayoutStep, body->characterCount());
        // Lays the body out as far as that block; what lies before it is laid out already.
        const QRectF reached =
            body->documentLayout()->blockBoundingRect(body->findBlock(m_laidOutTo));
        // The height never falls during the steps, so after an edit the range does not shrink
        // under the reader. At the end bodyHeight() takes the real size instead.
        m_laidOutHeight = std::max(m_laidOutHeight, reached.bottom());
        more = m_laidOutTo < body->characterCount();
        updateScrollBars();
    }
    if (more)
        m_layoutSteps.start();
}

bool EditorCanvas::layingOut() const {
    return m_layoutSteps.isActive() || m_relayout.isActive();
}

void EditorCanvas::setPageView(bool on) {
    if (m_pageView == on)
        return;
    m_pageView = on;
    // The other view's layout may be still to do.
    if (longBody())
        m_layoutSteps.start();
    updateScrollBars();
    viewport()->update();
    // The same scroll value shows another part of the text in the other view, so the view is
    // brought back to the cursor.
    ensureCursorVisible();
}

// Values outside 25 to 400 are pulled to the nearest limit. Zoom only scales the painting and the
// scroll range, so the pages stay valid.
void EditorCanvas::setZoom(int percent) {
    m_zoom = std::clamp(percent, 25, 400);
    updateScrollBars();
    viewport()->update();
    ensureCursorVisible();
}

void EditorCanvas::setTableGrid(bool on) {
    m_tableGrid = on;
    viewport()->update();
}

// Pending changes are applied here, on demand, and not in bodyChanged(), where the layout has not
// yet taken them in. The result may hold only the first pages of a long body; pages() is the one
// that completes them.
Paginator& EditorCanvas::sheets() {
    if (m_pages && m_changedFrom != NoChange) {
        // exchange() clears the mark as it is read, so the same change is not cut twice.
        m_pages->dropFrom(std::exchange(m_changedFrom, NoChange));
        // A change near the start can drop every page; this cuts until there is one to show or the
        // text ends.
        while (m_pages->pages().empty() && !m_pages->extend(LayoutStep)) {
        }
    }
    if (!m_pages) {
        // Used when no document is set. Being static, it outlives this call and the pages built on
        // it.
        static const RichDocument empty;
        if (longBody()) {
            m_pages = std::make_unique<Paginator>(*m_document, Paginator::Extent::Stepwise);
            while (m_pages->pages().empty() && !m_pages->extend(LayoutStep)) {
            }
        } else {
            m_pages = std::make_unique<Paginator>(m_document ? *m_document : empty);
        }
    }
    return *m_pages;
}

// Pages the rest of the body in one go, which can take a while for a long one.
const Paginator& EditorCanvas::pages() {
    Paginator& paginator = sheets();
    if (!paginator.complete()) {
        paginator.extendTo(std::numeric_limits<int>::max());
        // The page count is final only now, and the range depends on it.
        updateScrollBars();
    }
    return paginator;
}

// Needs a document, as it is dereferenced without a test; paintEvent() returns before this when
// there is none.
const PagePainter& EditorCanvas::sheetPainter() {
    if (!m_sheetPainter)
        m_sheetPainter = std::make_unique<PagePainter>(*m_document, sheets());
    return *m_sheetPainter;
}

// With sheets 1000 high the pitch is 1016. At 100 percent, scrolled to 2000 with 600 pixels
// exposed, the first is floor(1984 / 1016) = 1 and the last floor(2600 / 1016) = 2. With no pages
// the result is {0, -1}, so a loop over it does nothing.
std::pair<int, int> EditorCanvas::visiblePages(const QRect& exposed) {
    const Paginator& paginator = sheets();
    const qreal pitch = paginator.sheetSize().height() + PageGap;
    const qreal top = (verticalScrollBar()->value() + exposed.top()) / scale();
    const qreal bottom = (verticalScrollBar()->value() + exposed.bottom() + 1) / scale();
    const int last = int(paginator.pages().size()) - 1;
    return {std::clamp(int(std::floor((top - PageGap) / pitch)), 0, std::max(last, 0)),
            std::min(int(std::floor(bottom / pitch)), last)};
}

QSizeF EditorCanvas::contentSize() {
    if (!m_document)
        return {};
    if (m_pageView) {
        const Paginator& paginator = sheets();
        // While the pages are cut again, the range keeps the count they had.
        const qreal count = qreal(
            std::max(paginator.pages().size(), paginator.complete() ? 0 : size_t(m_knownPages)));
        // One gap lies above the first sheet and one below each: three sheets 1000 high take 3 *
        // 1016 + 16 = 3064.
        return {paginator.sheetSize().width() + 2 * PageGap,
                count * (paginator.sheetSize().height() + PageGap) + PageGap};
    }
    // The height depends on where lines wrap, so the width is applied before measuring.
    FlowWidths::apply(*m_document);
    return {FlowWidths::textWidth(*m_document) + 2 * Gutter, bodyHeight() + 2 * Gutter};
}

// The range is what does not fit, in pixels: a height of 3064 at 50 percent is 1532, and a view of
// 600 leaves 932. Content smaller than the view gives 0.
void EditorCanvas::updateScrollBars() {
    const QSizeF size = contentSize() * scale();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.width())) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.height())) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
}

QPointF EditorCanvas::pageOrigin(int page) {
    const Paginator& paginator = sheets();
    const qreal viewWidth = viewport()->width() / scale();
    // Centres the sheet, but keeps the gap on the left when it is wider than the view: a view 500
    // units wide and a sheet of 800 give -150, raised to 16.
    const qreal x = std::max<qreal>(PageGap, (viewWidth - paginator.sheetSize().width()) / 2);
    return {x, PageGap + page * (paginator.sheetSize().height() + PageGap)};
}

QPointF EditorCanvas::toViewport(const QPointF& bodyPoint) {
    QPointF content;
    if (m_pageView) {
        const Paginator& paginator = sheets();
        if (paginator.pages().empty())
            return {};
        const int index = paginator.pageAt(bodyPoint.y());
        const Paginator::Page& page = paginator.pages()[size_t(index)];
        // The page shows a slice of the body beginning at page.top: with a slice from 900, a point
        // at 950 lies 50 below the top of the sheet's body area.
        content = pageOrigin(index) + page.body.topLeft() +
                  QPointF(bodyPoint.x(), bodyPoint.y() - page.top);
    } else {
        content = bodyPoint + QPointF(Gutter, Gutter);
    }
    // Scroll values are pixels, so they are subtracted after scaling.
    return content * scale() -
           QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

std::optional<QPointF> EditorCanvas::toBody(const QPoint& viewportPoint) {
    if (!m_document)
        return std::nullopt;
    const QPointF content = (QPointF(viewportPoint) + QPointF(horizontalScrollBar()->value(),
                                                              verticalScrollBar()->value())) /
                            scale();
    if (!m_pageView)
        return content - QPointF(Gutter, Gutter);
    const Paginator& paginator = sheets();
    if (paginator.pages().empty())
        return std::nullopt;
    const qreal pitch = paginator.sheetSize().height() + PageGap;
    // Taking off half a gap splits the space between two sheets: with sheets 1000 high the first
    // gap runs from 1016 to 1032, and points from 1024 on belong to the second sheet.
    const int index = std::clamp(int((content.y() - PageGap / 2.0) / pitch), 0,
                                 int(paginator.pages().size()) - 1);
    const Paginator::Page& page = paginator.pages()[size_t(index)];
    const QPointF onSheet = content - pageOrigin(index);
    // Above or below the body's slice: its first or last line.
    const qreal y = std::clamp(onSheet.y() - page.body.top(), 0.0,
                               std::max<qreal>(page.bottom - page.top - 1, 0));
    // y was held one unit short of the slice's bottom, so the point stays within this page's part
    // of the body.
    return QPointF(onSheet.x() - page.body.left(), page.top + y);
}

int EditorCanvas::positionAt(const QPoint& viewportPoint) {
    const auto point = toBody(viewportPoint);
    if (!point || !m_document)
        return -1;
    // The fuzzy hit takes the nearest position, so a click beside a line or below the text still
    // places the cursor.
    return m_document->body()->documentLayout()->hitTest(*point, Qt::FuzzyHit);
}

// Callers must have checked that there is a document.
std::optional<QRectF> EditorCanvas::cursorLine() {
    const QTextCursor cursor = m_edit->textCursor();
    const QTextBlock block = cursor.block();
    // Lays the body out as far as the cursor's paragraph.
    const QRectF blockRect = m_document->body()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return std::nullopt;
    const int inBlock = cursor.position() - block.position();
    // The line's coordinates are relative to its paragraph, hence the position within the block
    // here and the block's corner added below.
    QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    return QRectF(blockRect.left() + line.cursorToX(inBlock), blockRect.top() + line.y(), 0,
                  line.height());
}

QRect EditorCanvas::cursorRect() {
    if (!m_document)
        return {};
    const auto line = cursorLine();
    if (!line)
        return {};
    const QPointF at = toViewport(line->topLeft());
    // The margins around the cursor are pixels added after scaling, so they are the same at any
    // zoom.
    return QRectF(at.x() - 3, at.y() - 2, 6, line->height() * scale() + 4).toAlignedRect();
}

void EditorCanvas::ensureCursorVisible() {
    // Hidden, the viewport has no size of its own yet: scrolling to fit it would leave a window
    // that opens later scrolled away from its text.
    if (!m_document || !isVisible())
        return;
    const QTextCursor cursor = m_edit->textCursor();
    if (m_pageView && !sheets().complete()) {
        // Beyond what the steps have paged: the pages reach the cursor now.
        sheets().extendTo(cursor.position());
        // The range has to grow before the scrolling below, since a scroll bar limits its value to
        // its range.
        updateScrollBars();
    }
    const auto line = cursorLine();
    if (!line)
        return;
    if (!m_pageView && m_laidOutTo < cursor.position()) {
        // Beyond what the steps have laid out: the layout and the range reach the cursor now.
        const QTextBlock block = cursor.block();
        // cursorLine() made the layout reach this paragraph, so all of it counts as laid out.
        m_laidOutTo = block.position() + block.length();
        m_laidOutHeight = std::max(m_laidOutHeight, line->bottom());
        updateScrollBars();
    }
    const QPointF at = toViewport(line->topLeft());
    const qreal height = line->height() * scale();
    QScrollBar* vertical = verticalScrollBar();
    // Scrolls just far enough, plus 10 pixels. A line at -30.5 moves the value by -31 - 10 = -41;
    // one ending at 620 in a view of 600 moves it by 620 - 600 + 10 = 30.
    if (at.y() < 0)
        vertical->setValue(vertical->value() + int(std::floor(at.y())) - 10);
    else if (at.y() + height > viewport()->height())
        vertical->setValue(vertical->value() + int(std::ceil(at.y() + height)) -
                           viewport()->height() + 10);
    QScrollBar* horizontal = horizontalScrollBar();
    if (at.x() < 0)
        horizontal->setValue(horizontal->value() + int(std::floor(at.x())) - 10);
    else if (at.x() > viewport()->width())
        horizontal->setValue(horizontal->value() + int(std::ceil(at.x())) - viewport()->width() +
                             10);
}

void EditorCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // Only what was exposed: a blinking cursor repaints its own few pixels.
    const QRect exposed = event->rect();
    if (!m_document) {
        painter.fillRect(exposed, palette().base());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_pageView)
        paintPages(painter, exposed);
    else
        paintNormal(painter, exposed);
}

void EditorCanvas::paintNormal(QPainter& painter, const QRect& exposed) {
    painter.fillRect(exposed, Qt::white);
    const QTextDocument& body = *m_document->body();
    // The order matters: scrolling in pixels, then zoom, then the gutter in layout units. After it
    // the painter works in body coordinates.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.scale(scale(), scale());
    painter.translate(Gutter, Gutter);
    // The exposed part in body units: scrolled by 200 at 200 percent, pixel row 0 becomes 200 / 2
    // - 48 = 52.
    const QRectF clip = painter.transform().inverted().mapRect(QRectF(exposed));
    FlowPainter::Extras extras;
    // Of the paragraphs in sight only, as far as the steps have laid the body out.
    extras.laidOutTo =
        m_laidOutTo < body.characterCount() && longBody() ? m_laidOutTo : FlowBand::Everything;
    // Limits the work to paragraphs in the exposed strip, which keeps a cursor blink cheap in a
    // long text.
    const FlowBand band(body, clip.top(), clip.bottom(), extras.laidOutTo);
    extras.selections = FieldShading::of(body, band.from(), band.to());
    const QTextCursor cursor = m_edit->textCursor();
    if (cursor.hasSelection()) {
        QTextCharFormat selected;
        selected.setBackground(palette().highlight());
        selected.setForeground(palette().highlightedText());
        extras.selections.append({cursor, selected});
    }
    // -1 stands for no cursor, without focus or in the blink's dark phase.
    extras.cursorPosition = hasFocus() && m_cursorOn ? cursor.position() : -1;
    extras.palette.setColor(QPalette::Text, Qt::black);
    extras.tableGrid = m_tableGrid;
    // Built at the first paint after a change and kept for the repaints that follow.
    if (!m_markers)
        m_markers = std::make_unique<ListMarkers>(body);
    extras.markers = m_markers.get();
    FlowPainter::paint(painter, body, clip, extras);
}

void EditorCanvas::paintPages(QPainter& painter, const QRect& exposed) {
    painter.fillRect(exposed, QColor(0x9A, 0x9E, 0xA6));
    // Fetched before the next line, whose local variable hides the method sheets().
    const Paginator& paginator = sheets();
    const PagePainter& sheets = sheetPainter();
    PagePainter::Screen screen;
    const QTextCursor cursor = m_edit->textCursor();
    if (cursor.hasSelection()) {
        QTextCharFormat selected;
        selected.setBackground(palette().highlight());
        selected.setForeground(palette().highlightedText());
        screen.body.selections.append({cursor, selected});
    }
    screen.body.cursorPosition = hasFocus() && m_cursorOn ? cursor.position() : -1;
    screen.body.tableGrid = m_tableGrid;
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QSizeF sheet = paginator.sheetSize();
    const auto [first, last] = visiblePages(exposed);
    for (int i = first; i <= last; ++i) {
        const QRectF onScreen(pageOrigin(i) * scale() - scroll, sheet * scale());
        // The 3 pixels make room for the shadow, which may be exposed when the sheet itself is
        // not.
        if (!onScreen.adjusted(0, 0, 3, 3).intersects(exposed))
            continue;
        // Each sheet sets its own origin, scale and clip, which restore() undoes before the next
        // one.
        painter.save();
        painter.fillRect(onScreen.translated(3, 3), QColor(0, 0, 0, 70));
        painter.translate(onScreen.topLeft());
        painter.scale(scale(), scale());
        painter.setClipRect(QRectF(QPointF(), sheet));
        // The exposed part in the sheet's units: at 200 percent, with the sheet at pixel 100 and
        // exposure from pixel 300, it starts at (300 - 100) / 2 = 100.
        screen.exposed = QRectF(QRectF(exposed).translated(-onScreen.topLeft()).topLeft() / scale(),
                                QSizeF(exposed.size()) / scale());
        sheets.paint(painter, i, &screen);
        painter.restore();
    }
}

void EditorCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Starting the timer again gives the cursor a full visible phase after each move, so it does not
// vanish while typing.
void EditorCanvas::restartBlink() {
    m_cursorOn = true;
    if (hasFocus())
        m_blink.start();
}

// sendEvent() returns after the text has handled the key, so the cursor is already at its new
// place when the view scrolls to it.
void EditorCanvas::keyPressEvent(QKeyEvent* event) {
    QApplication::sendEvent(m_edit, event);
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
}

void EditorCanvas::keyReleaseEvent(QKeyEvent* event) {
    QApplication::sendEvent(m_edit, event);
}

void EditorCanvas::inputMethodEvent(QInputMethodEvent* event) {
    QApplication::sendEvent(m_edit, event);
    ensureCursorVisible();
    viewport()->update();
}

QVariant EditorCanvas::inputMethodQuery(Qt::InputMethodQuery query) const {
    return m_edit->inputMethodQuery(query);
}

// Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press, which then reaches
// keyPressEvent().
bool EditorCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The editing keys (copy, undo, word moves) are the text's, not the window's shortcuts.
        QApplication::sendEvent(m_edit, event);
        if (event->isAccepted())
            return true;
    }
    return QAbstractScrollArea::event(event);
}

bool EditorCanvas::focusNextPrevChild(bool) {
    return false; // Tab is typed into the text
}

void EditorCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int position = positionAt(event->position().toPoint());
    if (position < 0)
        return;
    QTextCursor cursor = m_edit->textCursor();
    // Shift keeps the anchor and so extends the selection to the click.
    cursor.setPosition(position, event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor
                                                                        : QTextCursor::MoveAnchor);
    m_edit->setTextCursor(cursor);
    setFocus(Qt::MouseFocusReason);
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button of its own; the held ones are in buttons().
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int position = positionAt(event->position().toPoint());
    if (position < 0)
        return;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    // Scrolls along when the selection is dragged past the edge of the view.
    ensureCursorVisible();
}

void EditorCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const int position = positionAt(event->position().toPoint());
    if (position < 0)
        return;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    cursor.select(QTextCursor::WordUnderCursor);
    m_edit->setTextCursor(cursor);
}

void EditorCanvas::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

// Stops the timer as well, so an unfocused canvas does not keep repainting for a cursor it does
// not show.
void EditorCanvas::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    m_cursorOn = false;
    viewport()->update();
}

} // namespace corvalith

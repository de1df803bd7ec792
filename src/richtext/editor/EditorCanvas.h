#pragma once

#include <QAbstractScrollArea>
#include <QTimer>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

class QTextEdit;

namespace corvalith {

class ListMarkers;
class PagePainter;
class Paginator;
class RichDocument;

// What an editor shows, at its zoom: the body wrapped at the page's text width (normal view) or
// the sheets as they print (page view), with the merge fields shaded. Typing and the keyboard go
// to the editor's QTextEdit, which keeps the cursor, the selection and the undo history; the
// mouse places its cursor.
class EditorCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int Gutter = 48; // layout units around the body in normal view
    static constexpr int PageGap = 16;
    // A body this long is laid out, and paged for the page view, in steps of this many
    // characters after it is shown, the scroll range growing with each step, so that a long
    // document opens without waiting for its last line.
    static constexpr int StepwiseLayoutFrom = 100000;
    static constexpr int LayoutStep = 50000;

    EditorCanvas(QTextEdit* edit, QWidget* parent = nullptr);
    ~EditorCanvas() override;

    void setDocument(const RichDocument* document);
    bool pageView() const { return m_pageView; }
    void setPageView(bool on);
    // Percent.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    bool tableGrid() const { return m_tableGrid; }
    void setTableGrid(bool on);

    // Every page as it stands now (laid out again after a change, to the end).
    const Paginator& pages();
    // Layout work is still to come: the steps of a long body, or a change's new layout.
    bool layingOut() const;
    // Body layout position to the viewport and back; std::nullopt outside the text.
    QPointF toViewport(const QPointF& bodyPoint);
    std::optional<QPointF> toBody(const QPoint& viewportPoint);
    // The position of the body under a viewport point; -1 off the text.
    int positionAt(const QPoint& viewportPoint);

    // Layout changed: the document's page, parts or notes.
    void documentChanged();
    void ensureCursorVisible();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    qreal scale() const { return m_zoom / 100.0; }
    QPointF pageOrigin(int page); // layout units, in the canvas's content
    // The pages as far as the steps have cut them.
    Paginator& sheets();
    const PagePainter& sheetPainter();
    // The first and last page that reach into a part of the viewport.
    std::pair<int, int> visiblePages(const QRect& exposed);
    // The cursor's line in the body's layout, x at the cursor, laid out as far as it; none in a
    // hidden paragraph.
    std::optional<QRectF> cursorLine();
    QRect cursorRect(); // in the viewport
    QSizeF contentSize();
    void updateScrollBars();
    void paintNormal(QPainter& painter, const QRect& exposed);
    void paintPages(QPainter& painter, const QRect& exposed);
    void restartBlink();
    void layoutChanged();
    void followFlows();
    void bodyChanged(int from);
    void dropLayout();
    bool longBody() const;
    qreal bodyHeight();
    void layoutStep();

    QTextEdit* m_edit;
    const RichDocument* m_document = nullptr;
    std::unique_ptr<Paginator> m_pages;
    std::unique_ptr<PagePainter> m_sheetPainter;
    std::unique_ptr<ListMarkers> m_markers; // of the body, for the normal view
    static constexpr int NoChange = std::numeric_limits<int>::max();
    int m_changedFrom = NoChange; // the body's first change since the pages were cut
    int m_knownPages = 0;         // the count when the pages were last all cut
    bool m_pageView = false;
    int m_zoom = 100;
    bool m_tableGrid = false;
    bool m_cursorOn = false;
    QTimer m_blink;
    QTimer m_relayout; // one new layout for a burst of changes
    QTimer m_layoutSteps;
    int m_laidOutTo = 0;       // characters of a long body laid out by the steps
    qreal m_laidOutHeight = 0; // their height, or the last height known while they run again
};

} // namespace corvalith

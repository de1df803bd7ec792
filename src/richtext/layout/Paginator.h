#pragma once

#include <QRectF>
#include <QSizeF>
#include <vector>

class QTextDocument;

namespace corvalith {

class BreakPoints;
class RichDocument;

// Where a document's pages fall. The body is laid out once at the text width and cut between
// lines into one slice per sheet: a paragraph set to begin a page begins one; a paragraph kept
// together, a paragraph kept with the next one's first line and a table row kept on its page
// move to the next sheet whole when they fit on one; footnotes take the foot of the page of
// their mark. Headers and footers (the first page's own when set) sit at a fixed distance from
// the sheet's edges and push the body off them when they are taller than the margins. Lengths
// are layout units (TextUnits). A long body can be paged in steps, as far as it is laid out.
class Paginator {
public:
    static constexpr int HeaderDistance = 720; // twips from the sheet's top to its header
    static constexpr int FooterDistance = 720; // twips from the sheet's bottom to its footer
    static constexpr int PartGap = 120;        // twips between a header or footer and the body
    static constexpr int NoteGap = 180;        // twips above the footnotes, holding their rule

    struct Page {
        qreal top = 0; // the slice of the body, in the body's layout
        qreal bottom = 0;
        std::vector<int> footnotes; // their ids, in the order of their marks
        bool first = false;
        // On the sheet:
        QRectF body;
        QRectF header;
        QRectF footer;
        QRectF notes; // empty without footnotes
    };

    enum class Extent { Whole, Stepwise };

    // Lays the document's flows out at its text width (FlowWidths) and cuts the body; stepwise,
    // no page yet: extend() cuts them.
    explicit Paginator(const RichDocument& document, Extent extent = Extent::Whole);

    // Lays the body out as far as the position (the paragraph or table holding it whole) and
    // cuts the pages it completes; the last page only once the body ends.
    void extendTo(int position);
    // As far again as `characters` more. True when the whole body is paged.
    bool extend(int characters);
    bool complete() const { return m_complete; }
    // The body changed from the position on: the pages that may hold it, or the paragraph
    // before it, go, to be cut again by extend(). Call it once the layout has the change.
    void dropFrom(int position);
    // The last position of the body laid out and cut so far.
    int reached() const { return m_reached; }

    QSizeF sheetSize() const { return m_sheet; }
    const std::vector<Page>& pages() const { return m_pages; }
    const QTextDocument* header(const Page& page) const;
    const QTextDocument* footer(const Page& page) const;
    // The page whose slice holds the body position y: the first for y above the body, the last
    // for y past its end.
    int pageAt(qreal y) const;

private:
    struct SheetFrame {
        QRectF header;
        QRectF footer;
        QRectF body;
    };
    SheetFrame frame(bool first) const;
    // Cuts from m_start the pages that the break points settle.
    void cut(const BreakPoints& points, bool last);

    const RichDocument& m_document;
    QSizeF m_sheet;
    SheetFrame m_firstFrame;
    SheetFrame m_frame;
    std::vector<Page> m_pages;
    std::vector<qreal> m_noteHeights;
    qreal m_start = 0;  // where the next page begins in the body
    int m_reached = -1; // the last position laid out and looked at
    bool m_complete = false;
};

} // namespace corvalith

#pragma once

#include <QRectF>
#include <QSizeF>
#include <vector>

class QTextDocument;

namespace corvalith {

class RichDocument;

// Where a document's pages fall. The body is laid out once at the text width and cut between
// lines into one slice per sheet: a paragraph set to begin a page begins one; a paragraph kept
// together, a paragraph kept with the next one's first line and a table row kept on its page
// move to the next sheet whole when they fit on one; footnotes take the foot of the page of
// their mark. Headers and footers (the first page's own when set) sit at a fixed distance from
// the sheet's edges and push the body off them when they are taller than the margins. Lengths
// are layout units (TextUnits).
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

    // Lays the document's flows out at its text width (FlowWidths) and cuts the body.
    explicit Paginator(const RichDocument& document);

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
    void cut();

    const RichDocument& m_document;
    QSizeF m_sheet;
    SheetFrame m_firstFrame;
    SheetFrame m_frame;
    std::vector<Page> m_pages;
};

} // namespace corvalith

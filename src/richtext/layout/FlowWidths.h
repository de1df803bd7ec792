#pragma once

#include <QtGlobal>

namespace corvalith {

class RichDocument;

// Lays every flow of a document out at the page's text width, with no margin of Qt's own, so
// that one layout serves the screen, the page view and the printer: the body and the headers
// and footers at the text width, footnotes beside their number.
class FlowWidths {
public:
    static constexpr int NoteIndent = 360; // twips kept for a footnote's number

    static void apply(const RichDocument& document);
    // Layout units.
    static qreal textWidth(const RichDocument& document);
};

} // namespace corvalith

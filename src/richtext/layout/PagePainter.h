#pragma once

#include "richtext/layout/FlowPainter.h"

class QPainter;

namespace corvalith {

class Paginator;
class RichDocument;

// Draws one sheet of a paginated document, the painter's origin at the sheet's top left and one
// layout unit to a painter unit: the white sheet, the background picture, the header, the body's
// slice, the footnotes under their rule and the footer. Merge fields are shaded only where the
// caller asks (the screen).
class PagePainter {
public:
    struct Screen {
        FlowPainter::Extras body; // the user's selection and the cursor
        bool shadeFields = true;
    };

    PagePainter(const RichDocument& document, const Paginator& pages);

    // `screen` null: as printed.
    void paint(QPainter& painter, int page, const Screen* screen = nullptr) const;

private:
    void paintFlow(QPainter& painter, const QTextDocument& flow, const QRectF& place,
                   const QRectF& clip, FlowPainter::Extras extras, bool shade) const;
    void paintNotes(QPainter& painter, int page, bool shade) const;

    const RichDocument& m_document;
    const Paginator& m_pages;
};

} // namespace corvalith

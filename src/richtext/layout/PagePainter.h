#pragma once

#include "richtext/layout/FlowPainter.h"

#include <memory>

class QPainter;

namespace corvalith {

class ListMarkers;
class Paginator;
class RichDocument;

// Draws one sheet of a paginated document, the painter's origin at the sheet's top left and one
// layout unit to a painter unit: the white sheet, the background picture, the header, the body's
// slice, the footnotes under their rule and the footer. Merge fields are shaded only where the
// caller asks (the screen). The body's list markers are found once, at the first sheet drawn.
class PagePainter {
public:
    struct Screen {
        FlowPainter::Extras body; // the user's selection and the cursor
        bool shadeFields = true;
        QRectF exposed; // the part of the sheet to draw; empty for all of it
    };

    PagePainter(const RichDocument& document, const Paginator& pages);
    ~PagePainter();

    // `screen` null: as printed.
    void paint(QPainter& painter, int page, const Screen* screen = nullptr) const;

private:
    void paintFlow(QPainter& painter, const QTextDocument& flow, const QRectF& place, QRectF clip,
                   FlowPainter::Extras extras, const Screen* screen) const;
    void paintNotes(QPainter& painter, int page, const Screen* screen) const;

    const RichDocument& m_document;
    const Paginator& m_pages;
    mutable std::unique_ptr<ListMarkers> m_bodyMarkers;
};

} // namespace corvalith

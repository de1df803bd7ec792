#pragma once

#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <limits>

class QPainter;
class QTextDocument;

namespace corvalith {

class FlowBand;
class ListMarkers;

// Draws one flow of a document as its layout stands (the painter's origin at the flow's top
// left, one layout unit to a painter unit): the text with Qt's layout, and what that layout
// does not draw itself, bullet and number markers before their paragraphs and the shading of
// table cells. The screen adds selections (fields, the user's selection) and the cursor.
class FlowPainter {
public:
    struct Extras {
        QList<QAbstractTextDocumentLayout::Selection> selections;
        int cursorPosition = -1;
        QPalette palette;
        bool tableGrid = false; // dotted cell edges, for tables drawn without borders
        // The flow's markers as the caller keeps them between paints; else found anew.
        const ListMarkers* markers = nullptr;
        // The last position that the flow's layout has placed: nothing after it is looked at.
        int laidOutTo = std::numeric_limits<int>::max();
    };

    // `clip` in the flow's coordinates: only the paragraphs in it are looked at.
    static void paint(QPainter& painter, const QTextDocument& flow, const QRectF& clip,
                      const Extras& extras);
    // The gap between a marker and its paragraph's first line, in twips.
    static constexpr int MarkerGap = 90;

private:
    static void paintMarkers(QPainter& painter, const QTextDocument& flow, const FlowBand& band,
                             const QRectF& clip, const ListMarkers& markers);
    static void paintCells(QPainter& painter, const QTextDocument& flow, const FlowBand& band,
                           const QRectF& clip, bool grid);
};

} // namespace corvalith

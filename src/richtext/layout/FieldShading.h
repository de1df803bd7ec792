#pragma once

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <limits>

class QTextDocument;

namespace corvalith {

// The light shading that marks merge fields on screen (never on paper), as selections for a
// flow's layout to draw under the text.
class FieldShading {
public:
    static QColor color() { return QColor(0xE2, 0xE6, 0xEE); }
    // The fields that reach into the positions from to to: a cursor on a field lays its flow
    // out as far as the field, so a view shows only the fields it can see.
    static QList<QAbstractTextDocumentLayout::Selection>
    of(const QTextDocument& flow, int from = 0, int to = std::numeric_limits<int>::max());
};

} // namespace corvalith

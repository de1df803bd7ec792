#pragma once

#include <QAbstractTextDocumentLayout>
#include <QColor>

class QTextDocument;

namespace corvalith {

// The light shading that marks merge fields on screen (never on paper), as selections for a
// flow's layout to draw under the text.
class FieldShading {
public:
    static QColor color() { return QColor(0xE2, 0xE6, 0xEE); }
    static QList<QAbstractTextDocumentLayout::Selection> of(const QTextDocument& flow);
};

} // namespace corvalith

/*
 * Turns the merge fields found in a flow into selections that carry only a background.
 */
#include "richtext/layout/FieldShading.h"

#include "richtext/document/MergeFieldScan.h"

#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

QList<QAbstractTextDocumentLayout::Selection> FieldShading::of(const QTextDocument& flow, int from,
                                                               int to) {
    QList<QAbstractTextDocumentLayout::Selection> selections;
    QTextCharFormat shaded;
    shaded.setBackground(color());
    for (const MergeFieldScan::Span& span : MergeFieldScan::of(flow, from, to)) {
        // Touching counts: for 10 to 20, a field ending at 10 stays and one starting at 21 goes.
        if (span.end < from || span.start > to)
            continue;
        // A cursor needs a non-const document; this one only selects.
        QTextCursor cursor(const_cast<QTextDocument*>(&flow));
        cursor.setPosition(span.start);
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        selections.append({cursor, shaded});
    }
    return selections;
}

} // namespace corvalith

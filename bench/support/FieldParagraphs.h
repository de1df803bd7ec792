#pragma once

#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

namespace corvalith::bench {

// Paragraphs of proposal text with two or three merge fields each, as the designer inserts
// them, the names taken in turn until `fields` are placed.
inline void writeFieldParagraphs(RichDocument& document, const QStringList& names, int fields) {
    QTextCursor cursor(document.body());
    QTextCharFormat plain;
    QTextCharFormat field;
    MergeField::mark(field);
    for (int placed = 0, paragraph = 0; placed < fields; ++paragraph) {
        if (paragraph > 0)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("The system we propose for your home lowers the cost "
                                         "of heating and cooling through the year, bin by bin "
                                         "of the local weather; its figures: "),
                          plain);
        for (int k = 0; k < 2 + paragraph % 2 && placed < fields; ++k, ++placed) {
            cursor.insertText(names[placed % names.size()], field);
            cursor.insertText(QStringLiteral(" "), plain);
        }
    }
}

} // namespace corvalith::bench

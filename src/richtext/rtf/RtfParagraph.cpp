/*
 * Gathers a paragraph's text as formatted runs and later replays them through a cursor, once the
 * block has its format.
 */
#include "richtext/rtf/RtfParagraph.h"

#include <QTextCursor>

namespace corvalith {

void RtfParagraph::append(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty())
        return;
    // Images and other objects are never merged, as each must remain a run of its own even beside
    // an identical one.
    if (!runs.empty() && runs.back().format == format && !format.isImageFormat() &&
        format.objectType() == QTextFormat::NoObject)
        runs.back().text += text;
    else
        runs.push_back({text, format});
}

void RtfParagraph::insert(QTextCursor& cursor, Into into) const {
    if (into == Into::NewBlock) {
        cursor.insertBlock(format, mark);
    } else {
        cursor.setBlockFormat(format);
        if (into == Into::EmptyBlock)
            cursor.setBlockCharFormat(mark);
    }
    for (const Run& run : runs)
        cursor.insertText(run.text, run.format);
}

} // namespace corvalith

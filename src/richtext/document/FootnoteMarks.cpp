/*
 * Finds the footnote marks by the id in their character format and rewrites their text as running
 * numbers. The marks are collected afresh on each call, in body order, so their positions hold
 * only until the body is next edited.
 */
#include "richtext/document/FootnoteMarks.h"

#include "richtext/document/RichProperty.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

std::vector<FootnoteMarks::Mark> FootnoteMarks::of(const QTextDocument& body) {
    std::vector<Mark> marks;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(RichProperty::FootnoteId))
                continue;
            const int id = format.intProperty(RichProperty::FootnoteId);
            // Formatting can split one mark into several fragments. Touching ones with the same id
            // are joined: 5 to 6 and 6 to 7 become 5 to 7.
            if (!marks.empty() && marks.back().id == id && marks.back().end == fragment.position())
                marks.back().end += fragment.length();
            else
                marks.push_back({fragment.position(), fragment.position() + fragment.length(), id});
        }
    }
    return marks;
}

void FootnoteMarks::renumber(QTextDocument& body) {
    const std::vector<Mark> marks = of(body);
    QTextCursor cursor(&body);
    cursor.beginEditBlock();
    // From the last mark back, since a number that grows from 9 to 10 shifts what follows it but
    // not the marks still to come.
    for (size_t i = marks.size(); i-- > 0;) {
        const QString text = QString::number(i + 1);
        cursor.setPosition(marks[i].start);
        cursor.setPosition(marks[i].end, QTextCursor::KeepAnchor);
        if (cursor.selectedText() == text)
            continue;
        QTextCursor first(&body);
        // A cursor's format is that of the character before it, so the mark's own format is read
        // one past its start. It carries the id, without which the new number would no longer be a
        // mark.
        first.setPosition(marks[i].start + 1);
        cursor.insertText(text, first.charFormat());
    }
    cursor.endEditBlock();
}

int FootnoteMarks::at(const QTextCursor& cursor) {
    const QTextDocument* body = cursor.document();
    // Both ends count, so where two marks touch, the earlier one is returned.
    for (const Mark& mark : of(*body))
        if (cursor.position() >= mark.start && cursor.position() <= mark.end)
            return mark.id;
    return -1;
}

} // namespace corvalith

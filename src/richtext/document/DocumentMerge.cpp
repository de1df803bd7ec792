#include "richtext/document/DocumentMerge.h"

#include "richtext/document/InsertableText.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

namespace {

// The value as the field's text, cleaned as text from outside is (breaks of any kind become
// line breaks, which keep the value inside the field's paragraph); a value left empty leaves the
// field's empty mark.
QString fieldText(const QString& value) {
    const QString text = InsertableText::of(value);
    return text.isEmpty() ? QString(MergeField::EmptyValue) : text;
}

int mergeFlow(QTextDocument& flow, const QHash<QString, QString>& texts) {
    const std::vector<MergeFieldScan::Span> spans = MergeFieldScan::of(flow);
    int filled = 0;
    QTextCursor cursor(&flow);
    bool editing = false;
    // From the end, so that the positions still to come stay valid. The cursor moves only
    // inside the edit block: moved outside one, it would lay the flow out as far as it goes.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        const auto found = texts.constFind(span->name.toCaseFolded());
        if (found == texts.constEnd())
            continue;
        ++filled;
        QTextCharFormat format = span->format;
        MergeField::mark(format, span->name);
        if (span->runs == 1 && span->text == *found && span->format == format)
            continue;
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        cursor.setPosition(span->start);
        cursor.setPosition(span->end, QTextCursor::KeepAnchor);
        cursor.insertText(*found, format);
    }
    if (editing)
        cursor.endEditBlock();
    return filled;
}

} // namespace

int DocumentMerge::apply(RichDocument& document, const QList<Pair>& pairs) {
    QHash<QString, QString> texts;
    texts.reserve(pairs.size());
    for (const Pair& pair : pairs)
        texts.insert(pair.first.toCaseFolded(), fieldText(pair.second));
    int filled = 0;
    for (QTextDocument* flow : document.flows())
        filled += mergeFlow(*flow, texts);
    return filled;
}

} // namespace corvalith

#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace corvalith {

class RichDocument;

// Fills a document's merge fields from (name, value) pairs, in every flow. A field whose whole
// name equals a pair's name, without regard to case, shows the value in the field's own
// character format, cleaned as any text from outside (line breaks become breaks inside its
// paragraph, control characters and the document's own marks are dropped), and keeps its name
// for the next merge; other fields stay as they are. Of pairs that name one field alike,
// the last wins. The pairs are taken as they are, never joined into one text, so no character
// of a value can shift a name onto another value.
class DocumentMerge {
public:
    using Pair = std::pair<QString, QString>;

    // The number of fields filled. One undo step per flow that changes.
    static int apply(RichDocument& document, const QList<Pair>& pairs);
};

} // namespace corvalith

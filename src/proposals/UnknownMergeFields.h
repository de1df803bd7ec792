#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

class RichDocument;

// The merge fields of a document that no merge of the proposals fills (a misspelt "Nmae", a
// field of another program), each name once, in document order.
class UnknownMergeFields {
public:
    static QStringList in(const RichDocument& document);
    // What the Proposal View tells of them: the document keeps them as they stand.
    static QString message(const QStringList& names);
};

} // namespace corvalith

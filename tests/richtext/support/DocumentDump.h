#pragma once

#include <QString>

class QTextDocument;

namespace corvalith {

class RichDocument;

// A readable, complete account of a document's content and properties, so that two documents
// compare by their dumps. Lengths in twips; only properties that differ from the defaults are
// shown; list paragraphs show their marker text.
class DocumentDump {
public:
    static QString of(const RichDocument& document);
    static QString flow(const QTextDocument& flow);
};

} // namespace corvalith

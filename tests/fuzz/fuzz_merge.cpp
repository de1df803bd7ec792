// The merge on any names and values (job data and settings come from outside): every field
// stays one field, a field shows its value cleaned (or nothing for an empty one), merging again
// changes nothing, and no save (RTF or plain text) holds the empty-value mark.
//
// The input is UTF-16: U+0001 separates the items, taken in pairs of name and value; each name
// (and "Unfilled", unless a pair names it) becomes a field of the template.
#include "FuzzApplication.h"
#include "richtext/document/DocumentMerge.h"
#include "richtext/document/InsertableText.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/MergeNames.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>

using namespace corvalith;

namespace {

// Each field of the body as name and text.
QList<DocumentMerge::Pair> fields(const QTextDocument& flow) {
    QList<DocumentMerge::Pair> out;
    for (const MergeFieldScan::Span& span : MergeFieldScan::of(flow)) {
        QTextCursor cursor(const_cast<QTextDocument*>(&flow));
        cursor.setPosition(span.start);
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        out.append({span.name, cursor.selectedText()});
    }
    return out;
}

QList<DocumentMerge::Pair> shown(QList<DocumentMerge::Pair> pairs) {
    for (auto& pair : pairs)
        pair.second = MergeField::shownText(pair.second);
    return pairs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QStringList items = input.split(QChar(1));
    QList<DocumentMerge::Pair> pairs;
    QStringList names{QStringLiteral("Unfilled")};
    QHash<QString, QString> expected; // by folded name; the last pair wins
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        // A template's field name is text the reader or the designer already cleaned.
        const QString name = InsertableText::of(items[i]);
        if (name.isEmpty() || name.contains(MergeField::EmptyValue))
            continue;
        pairs.append({name, items[i + 1]});
        names << name;
        const QString value = InsertableText::of(items[i + 1]);
        expected.insert(name.toCaseFolded(),
                        value.isEmpty() ? QString(MergeField::EmptyValue) : value);
    }
    RichDocument document;
    MergeNames::appendFields(document, names);
    const qsizetype count = MergeFieldScan::of(*document.body()).size();

    DocumentMerge::apply(document, pairs);
    const QList<DocumentMerge::Pair> merged = fields(*document.body());
    fuzzCheck(merged.size() == count, "the merge changed the number of fields");
    for (const auto& [name, text] : merged) {
        const auto value = expected.constFind(name.toCaseFolded());
        if (value != expected.constEnd())
            fuzzCheck(text == *value, "a field does not show its cleaned value");
        else
            fuzzCheck(text == name, "a field no pair names changed");
    }

    const QString dump = DocumentDump::of(document);
    DocumentMerge::apply(document, pairs);
    fuzzCheck(DocumentDump::of(document) == dump, "merging again changed the document");

    const QByteArray rtf = RtfWriter::write(document);
    fuzzCheck(!rtf.contains("\\u8203"), "a save holds the empty-value mark");
    RichDocument read;
    RtfReader(read).read(rtf);
    fuzzCheck(shown(fields(*read.body())) == shown(merged), "a save changed the fields");
    DocumentMerge::apply(read, pairs);
    fuzzCheck(shown(fields(*read.body())) == shown(merged), "a saved proposal merges otherwise");

    fuzzCheck(!QString::fromUtf8(PlainTextCodec::write(document)).contains(MergeField::EmptyValue),
              "the plain text holds the empty-value mark");
    return 0;
}

// The plain-text codec on any bytes: no character that breaks the document's structure gets in,
// and what it read writes and reads back to the same text with the same fields.
#include "FuzzApplication.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"

#include <QByteArray>
#include <QTextBlock>
#include <QTextDocument>

using namespace corvalith;

namespace {

bool holdsStructureMarks(const QTextDocument& flow) {
    for (QTextBlock block = flow.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            if ((u < 0x20 && u != u'\t') || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC ||
                u == 0x2029 || QChar::isLowSurrogate(u))
                return true;
            if (QChar::isHighSurrogate(u) &&
                (i + 1 == text.size() || !QChar::isLowSurrogate(text[++i].unicode())))
                return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzBytes(data, size);
    RichDocument read;
    PlainTextCodec::read(input, read);
    fuzzCheck(!holdsStructureMarks(*read.body()), "a control or structure mark was read");
    const QByteArray written = PlainTextCodec::write(read);
    RichDocument again;
    PlainTextCodec::read(written, again);
    fuzzCheck(PlainTextCodec::write(again) == written, "what was read does not write back alike");
    fuzzCheck(MergeFieldScan::of(*again.body()).size() == MergeFieldScan::of(*read.body()).size(),
              "the fields changed in a round trip");
    return 0;
}

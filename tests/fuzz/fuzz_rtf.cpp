// The RTF reader on any bytes: it must neither crash nor hang, keep what it reads within its
// limits, and what it read must write and read back to the same file.
#include "FuzzApplication.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"

#include <QByteArray>
#include <QTextDocument>

using namespace corvalith;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzBytes(data, size);
    RichDocument read;
    RtfReader(read).read(input);
    const PageSetup& page = read.page();
    fuzzCheck(page.width >= 720 && page.width <= 31680 && page.height >= 720 &&
                  page.height <= 31680,
              "page size outside its limits");
    fuzzCheck(read.footnoteCount() <= RtfReader::MaxFootnotes, "too many footnotes");

    const QByteArray written = RtfWriter::write(read);
    RichDocument again;
    RtfReader(again).read(written);
    fuzzCheck(RtfWriter::write(again) == written, "what was read does not write back alike");
    return 0;
}

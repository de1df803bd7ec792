#include "richtext/rtf/DocumentCopy.h"

#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"

namespace corvalith {

std::unique_ptr<RichDocument> DocumentCopy::of(const RichDocument& source) {
    auto copy = std::make_unique<RichDocument>();
    RtfReader(*copy).read(RtfWriter::write(source));
    return copy;
}

} // namespace corvalith

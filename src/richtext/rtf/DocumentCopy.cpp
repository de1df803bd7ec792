#include "richtext/DocumentCopy.h"

#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace corvalith {

std::unique_ptr<RichDocument> DocumentCopy::of(const RichDocument& source) {
    auto copy = std::make_unique<RichDocument>();
    RtfReader(*copy).read(RtfWriter::write(source));
    return copy;
}

} // namespace corvalith

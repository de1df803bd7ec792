#pragma once

#include <memory>

namespace corvalith {

class RichDocument;

// A whole, independent copy of a document: body, headers and footers, footnotes, page set-up
// and background. It passes through the RTF codec, so a copy holds exactly what a save keeps.
class DocumentCopy {
public:
    static std::unique_ptr<RichDocument> of(const RichDocument& source);
};

} // namespace corvalith

#pragma once

#include "richtext/rtf/RtfControlWord.h"

namespace corvalith {

class RtfDocumentTables;
struct RtfGroupState;

// The character and paragraph control words, applied to a group's state.
class RtfFormatWords {
public:
    // False for a word that is neither.
    static bool character(RtfControlWord::Word word, bool has, int value, RtfGroupState& group,
                          const RtfDocumentTables& tables);
    static bool paragraph(RtfControlWord::Word word, bool has, int value, RtfGroupState& group,
                          const RtfDocumentTables& tables);
};

} // namespace corvalith

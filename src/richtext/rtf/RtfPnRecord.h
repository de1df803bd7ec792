#pragma once

#include "richtext/document/ParagraphNumbering.h"
#include "richtext/rtf/RtfControlWord.h"
#include "richtext/rtf/SymbolFontMap.h"

#include <QString>
#include <optional>

namespace corvalith {

class RtfDocumentTables;

// An old-style paragraph numbering (\pn) as it is read.
struct RtfPnRecord {
    bool bullet = false;
    bool continuation = false;
    int style = ParagraphNumbering::Decimal;
    int start = 1;
    std::optional<SymbolFontMap::Font> font;
    QString textBefore; // bytes kept as U+F000 + byte until the font is known

    void applyWord(RtfControlWord::Word word, bool has, int value, const RtfDocumentTables& tables);
    // None for a continuation paragraph, which carries no number.
    std::optional<ParagraphNumbering> numbering() const;
};

} // namespace corvalith

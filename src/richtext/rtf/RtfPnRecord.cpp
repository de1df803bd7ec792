#include "richtext/rtf/RtfPnRecord.h"

#include "richtext/rtf/RtfDocumentTables.h"
#include "richtext/rtf/RtfParameter.h"

namespace corvalith {

void RtfPnRecord::applyWord(RtfControlWord::Word word, bool has, int value,
                            const RtfDocumentTables& tables) {
    using Word = RtfControlWord::Word;
    switch (word) {
    case Word::Pnlvlblt:
        bullet = true;
        break;
    case Word::Pnlvlbody:
    case Word::Pnlvl:
        bullet = false;
        break;
    case Word::Pnlvlcont:
        continuation = true;
        break;
    case Word::Pndec:
        style = ParagraphNumbering::Decimal;
        break;
    case Word::Pnucrm:
        style = ParagraphNumbering::UpperRoman;
        break;
    case Word::Pnlcrm:
        style = ParagraphNumbering::LowerRoman;
        break;
    case Word::Pnucltr:
        style = ParagraphNumbering::UpperAlpha;
        break;
    case Word::Pnlcltr:
        style = ParagraphNumbering::LowerAlpha;
        break;
    case Word::Pnstart:
        start = RtfParameter::bounded(has, value, 0, 32767, 1);
        break;
    case Word::Pnf:
        font = tables.font(value) ? tables.font(value)->symbol : std::nullopt;
        break;
    default:
        break;
    }
}

std::optional<ParagraphNumbering> RtfPnRecord::numbering() const {
    if (continuation)
        return std::nullopt;
    ParagraphNumbering numbering;
    if (bullet) {
        const QString text = textBefore.trimmed();
        const QChar symbol = text.isEmpty()
                                 ? ParagraphNumbering::symbolCharacter(ParagraphNumbering::Round)
                                 : SymbolFontMap::fromPrivateUse(font, text[0]);
        numbering.kind = ParagraphNumbering::Kind::Bullet;
        numbering.style = ParagraphNumbering::nearestSymbol(symbol);
    } else {
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = style;
        numbering.start = start;
    }
    return numbering;
}

} // namespace corvalith

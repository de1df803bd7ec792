#include "richtext/document/ParagraphNumbering.h"

#include "richtext/document/RichProperty.h"

#include <algorithm>

namespace corvalith {

std::optional<ParagraphNumbering> ParagraphNumbering::of(const QTextBlockFormat& format) {
    if (!format.hasProperty(RichProperty::ListKind))
        return std::nullopt;
    ParagraphNumbering numbering;
    numbering.kind = format.intProperty(RichProperty::ListKind) == int(Kind::Numbering)
                         ? Kind::Numbering
                         : Kind::Bullet;
    numbering.style = format.intProperty(RichProperty::ListStyle);
    numbering.start = format.hasProperty(RichProperty::ListStart)
                          ? format.intProperty(RichProperty::ListStart)
                          : 1;
    numbering.listId = format.intProperty(RichProperty::ListId);
    numbering.outline = format.boolProperty(RichProperty::ListOutline);
    numbering.level = numbering.outline
                          ? std::clamp(format.intProperty(RichProperty::ListLevel), 0, MaxLevel)
                          : 0;
    return numbering;
}

void ParagraphNumbering::applyTo(QTextBlockFormat& format) const {
    const int count = kind == Kind::Bullet ? SymbolCount : StyleCount;
    format.setProperty(RichProperty::ListKind, int(kind));
    format.setProperty(RichProperty::ListStyle, style >= 0 && style < count ? style : 0);
    format.setProperty(RichProperty::ListStart, start);
    format.setProperty(RichProperty::ListId, listId);
    if (outline && kind == Kind::Numbering) {
        format.setProperty(RichProperty::ListOutline, true);
        format.setProperty(RichProperty::ListLevel, std::clamp(level, 0, MaxLevel));
    } else {
        format.clearProperty(RichProperty::ListOutline);
        format.clearProperty(RichProperty::ListLevel);
    }
}

void ParagraphNumbering::clear(QTextBlockFormat& format) {
    for (int property : {RichProperty::ListKind, RichProperty::ListStyle, RichProperty::ListStart,
                         RichProperty::ListId, RichProperty::ListOutline, RichProperty::ListLevel})
        format.clearProperty(property);
}

QChar ParagraphNumbering::symbolCharacter(int symbol) {
    static constexpr char16_t symbols[SymbolCount] = {u'\u2022', u'\u2666', u'\u25A0', u'\u25A1',
                                                      u'\u2756', u'\u27A2', u'\u2713'};
    return QChar(symbols[symbol >= 0 && symbol < SymbolCount ? symbol : 0]);
}

int ParagraphNumbering::nearestSymbol(QChar character) {
    switch (character.unicode()) {
    case 0x2666: // black diamond suit
    case 0x25C6:
    case 0x25CA:
    case 0x2B25:
    case 0x29EB:
        return Diamond;
    case 0x25A0:
    case 0x25AA:
        return Square;
    case 0x25A1:
    case 0x25AB:
    case 0x25FB:
    case 0x2751:
    case 0x2752:
        return HollowSquare;
    case 0x2756:
        return FourDiamonds;
    case 0x27A2:
    case 0x27A4:
    case 0x2794:
    case 0x2192:
    case 0x25BA:
    case 0x25B6:
    case 0x21E8:
        return Arrow;
    case 0x2713:
    case 0x2714:
        return Check;
    default:
        return Round;
    }
}

} // namespace corvalith

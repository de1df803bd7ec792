/*
 * Copies text one UTF-16 unit at a time, turning breaks into line separators and leaving out what
 * a flow must not hold. Breaks are tested first because several of them also lie in the dropped
 * ranges.
 */
#include "richtext/document/InsertableText.h"

namespace corvalith {

namespace {

bool isBreak(char16_t c) {
    switch (c) {
    case u'\n':
    case u'\r':
    case 0x0B: // vertical tab
    case 0x0C: // form feed
    case 0x85: // next line
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isDropped(char16_t c) {
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFDD0 || c == 0xFDD1 ||
           c == 0xFFFC;
}

} // namespace

QString InsertableText::of(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isBreak(c)) {
            out += QChar::LineSeparator;
            // CR LF counts as one break, so its second half is skipped; LF CR gives two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            // Both halves of a pair are copied together; otherwise the second would be taken for a
            // lone surrogate on the next round.
            out += text[i];
            out += text[++i];
        } else if (QChar::isSurrogate(c)) {
            out += QChar::ReplacementCharacter;
        } else if (!isDropped(c)) {
            out += text[i];
        }
    }
    return out;
}

} // namespace corvalith

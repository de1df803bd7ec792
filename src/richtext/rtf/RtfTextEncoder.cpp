#include "richtext/rtf/RtfTextEncoder.h"

#include "richtext/rtf/Windows1252.h"

namespace corvalith {

namespace {

constexpr char hex[] = "0123456789abcdef";

void appendUnicode(QByteArray& out, char16_t unit) {
    out += "\\u";
    out += QByteArray::number(int(qint16(unit)));
    out += '?';
}

} // namespace

void RtfTextEncoder::append(QByteArray& out, QStringView text) {
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        switch (code) {
        case '\\':
        case '{':
        case '}':
            out += '\\';
            out += char(code);
            continue;
        case '\t':
            // The space ends the control word and is not text; without it a following "x" would
            // make the word \tabx. Control symbols such as \~ need none.
            out += "\\tab ";
            continue;
        case 0x2028:
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        case 0x00AD:
            out += "\\-";
            continue;
        case 0x2011:
            out += "\\_";
            continue;
        default:
            break;
        }
        if (code >= 0x20 && code < 0x80) {
            out += char(code);
            continue;
        }
        // C1 control characters sit on the code page's unassigned bytes; they go as \uN too.
        const int byte = code >= 0xA0 ? Windows1252::fromUnicode(character) : -1;
        // The euro sign, U+20AC, is byte 0x80 in the code page and becomes \'80.
        if (byte >= 0x80) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            appendUnicode(out, code);
        }
    }
}

QByteArray RtfTextEncoder::encoded(QStringView text) {
    QByteArray out;
    append(out, text);
    return out;
}

} // namespace corvalith

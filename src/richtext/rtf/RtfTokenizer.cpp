/*
 * Splits an RTF stream into tokens, one for each call of next(), without copying any text. A
 * single position moves forward through the input; next() handles braces, line breaks and plain
 * text itself and hands over to controlWord() at a backslash. The tokenizer and its tokens point
 * into the caller's byte array, which must therefore outlive them and stay unchanged.
 */
#include "richtext/rtf/RtfTokenizer.h"

#include <limits>

namespace corvalith {

namespace {

// ASCII only, whatever the locale; bytes from 0x80 up, negative where char is signed, are simply
// not letters.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfTokenizer::RtfTokenizer(const QByteArray& input)
    : m_data(input.constData()), m_size(input.size()) {}

// At the end of the input the token keeps its initial type, End, and further calls give End again.
RtfToken RtfTokenizer::next() {
    RtfToken token;
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++m_pos;
            token.type = RtfToken::Type::GroupStart;
            return token;
        }
        if (c == '}') {
            ++m_pos;
            token.type = RtfToken::Type::GroupEnd;
            return token;
        }
        if (c == '\\') {
            if (controlWord(token))
                return token;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        // Text also stops at a line break, so "ab", a line feed and "cd" come as two Text tokens.
        const qsizetype start = m_pos;
        while (m_pos < m_size) {
            const char t = m_data[m_pos];
            if (t == '{' || t == '}' || t == '\\' || t == '\r' || t == '\n')
                break;
            ++m_pos;
        }
        token.type = RtfToken::Type::Text;
        token.text = QByteArrayView(m_data + start, m_pos - start);
        return token;
    }
    return token;
}

// Called with the position on the backslash. False means that no token was made and next() should
// read on; this happens only for \' without two hex digits, where the position is left just after
// the apostrophe. A backslash that ends the input returns true with the type still End.
bool RtfTokenizer::controlWord(RtfToken& token) {
    ++m_pos; // the backslash
    if (m_pos >= m_size)
        return true;
    const char c = m_data[m_pos];
    if (!isLetter(c)) {
        ++m_pos;
        if (c == '\'') {
            const int hi = m_pos < m_size ? hexValue(m_data[m_pos]) : -1;
            const int lo = m_pos + 1 < m_size ? hexValue(m_data[m_pos + 1]) : -1;
            if (hi < 0 || lo < 0)
                return false;
            m_pos += 2;
            token.type = RtfToken::Type::HexByte;
            token.symbol = uchar(hi * 16 + lo);
            return true;
        }
        token.type = RtfToken::Type::ControlSymbol;
        // A backslash before CR, LF or CR LF gives one and the same symbol, '\n'; the LF of a pair
        // is taken here too.
        token.symbol = uchar(c == '\r' ? '\n' : c);
        if (c == '\r' && m_pos < m_size && m_data[m_pos] == '\n')
            ++m_pos;
        return true;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_size && isLetter(m_data[m_pos]))
        ++m_pos;
    token.type = RtfToken::Type::ControlWord;
    token.text = QByteArrayView(m_data + start, m_pos - start);
    if (m_pos < m_size && (m_data[m_pos] == '-' || isDigit(m_data[m_pos]))) {
        const bool negative = m_data[m_pos] == '-';
        if (negative)
            ++m_pos;
        qint64 value = 0;
        bool digits = false;
        while (m_pos < m_size && isDigit(m_data[m_pos])) {
            digits = true;
            // Digits past the limit are consumed but no longer added, so the 64-bit value cannot
            // overflow: 99999999999 stops growing at 9999999999 and is then cut to 2147483647.
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        if (digits) {
            value = std::min<qint64>(value, std::numeric_limits<int>::max());
            token.hasParameter = true;
            token.parameter = int(negative ? -value : value);
        }
    }
    // One space belongs to the control word as its end. A second one is text.
    if (m_pos < m_size && m_data[m_pos] == ' ')
        ++m_pos;
    // The data begins right after that space and may hold braces and backslashes, so it is taken
    // whole by its count: \bin3 {}a gives the three bytes {}a. A count beyond the input is cut to
    // what remains, and a missing, zero or negative one gives an empty Binary token.
    if (token.text == "bin") {
        const qsizetype length = token.hasParameter && token.parameter > 0
                                     ? std::min<qsizetype>(token.parameter, m_size - m_pos)
                                     : 0;
        token.type = RtfToken::Type::Binary;
        token.text = QByteArrayView(m_data + m_pos, length);
        m_pos += length;
    }
    return true;
}

} // namespace corvalith

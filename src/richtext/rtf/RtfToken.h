#pragma once

#include <QByteArrayView>

namespace corvalith {

// One piece of an RTF stream. Views point into the tokenizer's input.
struct RtfToken {
    enum class Type {
        End,
        GroupStart,
        GroupEnd,
        ControlWord,   // text: the word; parameter when hasParameter
        ControlSymbol, // symbol: the character after the backslash
        HexByte,       // \'hh: symbol is the byte
        Text,          // text: plain bytes, line breaks left out
        Binary,        // text: the bytes of \binN
    };

    Type type = Type::End;
    QByteArrayView text;
    bool hasParameter = false;
    int parameter = 0;
    uchar symbol = 0;
};

} // namespace corvalith

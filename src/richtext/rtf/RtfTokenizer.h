#pragma once

#include "richtext/rtf/RtfToken.h"

#include <QByteArray>

namespace corvalith {

// Splits RTF into tokens. Parameters beyond 32 bits are clamped; \binN takes at most the bytes
// that are left.
class RtfTokenizer {
public:
    explicit RtfTokenizer(const QByteArray& input);

    RtfToken next();

private:
    // Fills `token` from the backslash at the position; false when what follows is dropped (a
    // \' without two hex digits), so that the caller reads on.
    bool controlWord(RtfToken& token);

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

} // namespace corvalith

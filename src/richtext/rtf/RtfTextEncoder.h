#pragma once

#include <QByteArray>
#include <QStringView>

namespace corvalith {

// Text as RTF writes it: Windows-1252 characters as themselves or \'hh, the rest and control
// characters as \uN with "?" for readers that lack Unicode; braces and backslashes escaped.
class RtfTextEncoder {
public:
    static void append(QByteArray& out, QStringView text);
    static QByteArray encoded(QStringView text);
};

} // namespace corvalith

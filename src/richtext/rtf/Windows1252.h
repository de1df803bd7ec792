#pragma once

#include <QByteArray>
#include <QString>

namespace corvalith {

// The Windows-1252 code page, by our own table (Qt 6's converters lack it). The five unassigned
// bytes stand for the C1 control characters of the same value, as Windows maps them.
class Windows1252 {
public:
    static QChar toUnicode(uchar byte);
    static QString toUnicode(const QByteArray& bytes);
    // The byte of the character, or -1 when the code page lacks it.
    static int fromUnicode(QChar character);
};

} // namespace corvalith

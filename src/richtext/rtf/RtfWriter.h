#pragma once

#include <QByteArray>

namespace corvalith {

class RichDocument;

// Writes a whole document as RTF: code page 1252, characters outside it as \uN, every merge
// field as a MERGEFIELD field whose result stands in the "Merge Field" character style.
class RtfWriter {
public:
    static QByteArray write(const RichDocument& document);
};

} // namespace corvalith

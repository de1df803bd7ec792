#pragma once

#include <QByteArray>
#include <QString>

namespace corvalith {

class RichDocument;

// Documents as plain text. Read: UTF-8 (with or without a byte-order mark) when the bytes are
// valid UTF-8, else Windows-1252; each line a paragraph, cleaned as any text from outside,
// «Name» a merge field showing its name. Written as UTF-8: a field that shows its name as
// «Name», others as their text (one merged empty as nothing), table cells separated by tabs,
// pictures and drawing objects left out.
class PlainTextCodec {
public:
    static void read(const QByteArray& bytes, RichDocument& document);
    static QByteArray write(const RichDocument& document);

    static QString decode(const QByteArray& bytes);
};

} // namespace corvalith

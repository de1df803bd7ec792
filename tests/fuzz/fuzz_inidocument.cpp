// The settings-file document on any bytes: unchanged it gives back every byte; a key written
// reads back as written (one line, blanks around it dropped, Latin-1), writing it again changes
// nothing, and another key keeps its value.
//
// The input: the file, then after a NUL the section, key and value to write and a second
// section and key to watch, separated by NULs (Latin-1).
#include "FuzzCheck.h"
#include "core/IniDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

using namespace corvalith;

namespace {

// What a value written reads back as.
QString expectedValue(const QString& value) {
    QString text = value;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
        else if (c.unicode() > 0xFF)
            c = u'?';
    }
    auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzBytes(data, size);
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray& file = parts[0];
    IniDocument document(file);
    fuzzCheck(document.toBytes() == file, "an unchanged file does not give back its bytes");
    if (parts.size() < 6)
        return 0;
    const QString section = QString::fromUtf8(parts[1]);
    const QString key = QString::fromUtf8(parts[2]);
    const QString value = QString::fromUtf8(parts[3]);
    const QString otherSection = QString::fromUtf8(parts[4]);
    const QString otherKey = QString::fromUtf8(parts[5]);
    if (!IniDocument::isValidName(section, true) || !IniDocument::isValidName(key, false))
        return 0;
    const bool same = section.toCaseFolded() == otherSection.toCaseFolded() &&
                      key.toCaseFolded() == otherKey.toCaseFolded();
    const QString other = document.value(otherSection, otherKey);

    document.setValue(section, key, value);
    const IniDocument written(document.toBytes());
    fuzzCheck(written.value(section, key) == expectedValue(value), "a key does not read back");
    fuzzCheck(written.values(section, {key}).value(0) == written.value(section, key),
              "values() and value() disagree");
    fuzzCheck(same || written.value(otherSection, otherKey) == other, "another key changed");
    IniDocument again(document.toBytes());
    again.setValue(section, key, value);
    fuzzCheck(again.toBytes() == document.toBytes(), "writing a key again changed the file");
    return 0;
}

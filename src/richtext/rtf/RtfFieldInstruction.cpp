#include "richtext/rtf/RtfFieldInstruction.h"

#include <QUrl>

namespace corvalith {

namespace {

// The field's first argument: quoted (with \" and \\ escapes) or up to the next blank.
QString firstArgument(const QString& text, qsizetype from) {
    while (from < text.size() && text[from].isSpace())
        ++from;
    QString argument;
    if (from < text.size() && text[from] == QLatin1Char('"')) {
        for (qsizetype i = from + 1; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\\') && i + 1 < text.size() &&
                (text[i + 1] == QLatin1Char('"') || text[i + 1] == QLatin1Char('\\'))) {
                argument += text[++i];
            } else if (c == QLatin1Char('"')) {
                break;
            } else {
                argument += c;
            }
        }
        return argument;
    }
    for (qsizetype i = from; i < text.size() && !text[i].isSpace(); ++i)
        argument += text[i];
    return argument;
}

} // namespace

RtfFieldInstruction RtfFieldInstruction::parse(const QString& instruction) {
    const QString text = instruction.trimmed();
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    const QString word = text.left(end);
    RtfFieldInstruction result;
    if (word.compare(QLatin1String("MERGEFIELD"), Qt::CaseInsensitive) == 0) {
        result.kind = Kind::MergeField;
        result.argument = firstArgument(text, end);
    } else if (word.compare(QLatin1String("INCLUDEPICTURE"), Qt::CaseInsensitive) == 0) {
        result.kind = Kind::IncludePicture;
        result.argument = firstArgument(text, end);
        if (result.argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            result.argument = QUrl(result.argument).toLocalFile();
    }
    if (result.argument.isEmpty())
        result.kind = Kind::Other;
    return result;
}

} // namespace corvalith

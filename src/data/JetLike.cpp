/*
 * Turns Jet patterns and raw names into SQL text, escaping or doubling the characters that SQL
 * would otherwise read as its own.
 */
#include "data/JetLike.h"

namespace corvalith::sql {

// For example, 50%*[?] becomes 50\%%? because the percent sign is escaped, the star turns into %
// and the bracketed question mark stays itself. A '[' with no ']' two places on is an ordinary
// character.
QString jetLikePattern(const QString& jetPattern) {
    QString result;
    result.reserve(jetPattern.size() + 4);
    auto literal = [&result](QChar c) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        result += c;
    };
    for (qsizetype i = 0; i < jetPattern.size(); ++i) {
        const QChar c = jetPattern.at(i);
        if (c == QLatin1Char('*')) {
            result += QLatin1Char('%');
        } else if (c == QLatin1Char('?')) {
            result += QLatin1Char('_');
        } else if (c == QLatin1Char('[') && i + 2 < jetPattern.size() &&
                   jetPattern.at(i + 2) == QLatin1Char(']')) {
            // "[*]" is how a Jet pattern asks for a literal wildcard character.
            literal(jetPattern.at(i + 1));
            i += 2;
        } else {
            literal(c);
        }
    }
    return result;
}

QString identifier(const QString& name) {
    QString quoted = name;
    // A quote inside the name would end the identifier early, so a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace corvalith::sql

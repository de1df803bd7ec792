/*
 * Cuts a script into trimmed statements in one pass, remembering only the text so far and which
 * quote is open.
 */
#include "data/install/SqlScript.h"

namespace corvalith {

QStringList SqlScript::statements(const QString& script) {
    QStringList result;
    QString current;
    QChar quote; // the open quote character, or null outside quotes
    auto finish = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty())
            result.append(statement);
        current.clear();
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!quote.isNull()) {
            current += c;
            // A doubled quote needs no case of its own: in 'it''s' the first closes the text and
            // the next reopens it at once.
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char('-') && i + 1 < script.size() &&
                   script.at(i + 1) == QLatin1Char('-')) {
            while (i < script.size() && script.at(i) != QLatin1Char('\n'))
                ++i;
            // The line end replaces the comment, so the words before and after it stay apart.
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            finish();
        } else {
            current += c;
        }
    }
    // The last statement may lack its semicolon.
    finish();
    return result;
}

} // namespace corvalith

/*
 * Turns rows of cells into UTF-8 text without a byte order mark. Each row ends in CR LF, the last
 * one included, and an empty row gives a bare line end.
 */
#include "platform/GridDelimitedText.h"

namespace corvalith {

namespace {
QString quoted(const QString& cell, QChar separator) {
    const bool plain = !cell.contains(separator) && !cell.contains(QLatin1Char('"')) &&
                       !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r'));
    if (plain)
        return cell;
    // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
    QString doubled = cell;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}
} // namespace

QByteArray GridDelimitedText::encode(const QList<QStringList>& rows, QChar separator) {
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype col = 0; col < row.size(); ++col) {
            if (col > 0)
                text += separator;
            text += quoted(row[col], separator);
        }
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

} // namespace corvalith

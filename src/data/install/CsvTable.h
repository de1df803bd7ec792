#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace corvalith {

// A table of sample rows in CSV form (RFC 4180, UTF-8, CRLF or LF line ends). The first line
// names the columns. An empty unquoted cell is NULL; a quoted empty cell is the empty text.
class CsvTable {
public:
    // Error 3000 naming `sourceName` for an open quote, or a row whose width differs from the
    // header's.
    static CsvTable parse(const QByteArray& content, const QString& sourceName);

    const QStringList& columns() const { return m_columns; }
    // Each row holds one value per column: a null QVariant or a QString.
    const std::vector<QVariantList>& rows() const { return m_rows; }

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
};

} // namespace corvalith

#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QStringList>

namespace corvalith {

// Rows of cells as separated text in UTF-8: one line per row, each ended by CR LF. A cell that
// holds the separator, a quote or a line break is put in quotes, its quotes doubled, so any
// reader of comma-separated text gets the cells back as they were.
class GridDelimitedText {
public:
    static QByteArray encode(const QList<QStringList>& rows, QChar separator);
};

} // namespace corvalith

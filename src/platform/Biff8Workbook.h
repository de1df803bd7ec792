#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace corvalith {

// The "Workbook" stream of an Excel 97 file (BIFF8 records) with one worksheet holding the
// rows from the top left cell. A cell whose text is exactly the plain text of its number is a
// number, and so is an amount ("$1,200.00") or a number with fixed decimals ("65.0"), with a
// number format that shows it as the grid did, so that a spreadsheet can add the costs up;
// every other cell is a string.
class Biff8Workbook {
public:
    // Error 6 for more than 65536 rows or 256 columns, or a cell longer than 32767 characters:
    // the format holds no more.
    static QByteArray stream(const QList<QStringList>& rows, const QString& sheetName);
};

} // namespace corvalith

#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace corvalith {

class Grid;

enum class GridFileFormat { CommaSeparated, TabSeparated, Excel97 };

// A grid saved to a file: every shown cell's display text, row by row from the header row; the
// rows and columns hidden on screen are left out, as the printout leaves them out.
class GridExport {
public:
    static QList<QStringList> cells(const Grid& grid);
    static QByteArray encode(const QList<QStringList>& rows, GridFileFormat format);
    // Writes the file whole before it takes the place of one that exists, so a failed save
    // leaves that file as it was. Error 75 with the reason when the file cannot be written.
    static void save(const Grid& grid, const QString& path, GridFileFormat format);
};

} // namespace corvalith

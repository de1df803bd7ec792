/*
 * Saving runs in one direction: cells() copies the shown text out of the grid, encode() turns
 * those rows into the complete file in memory, and save() puts the bytes on disk. Nothing is kept
 * between calls. The disk is touched only after encoding has ended, so a failure in the first two
 * steps leaves no file half written.
 */
#include "platform/GridExport.h"

#include "core/Error.h"
#include "core/FileBytes.h"
#include "platform/Biff8Workbook.h"
#include "platform/Grid.h"
#include "platform/GridDelimitedText.h"
#include "platform/Ole2Storage.h"

#include <QSaveFile>

namespace corvalith {

QList<QStringList> GridExport::cells(const Grid& grid) {
    QList<QStringList> rows;
    rows.reserve(grid.rows());
    for (int row = 0; row < grid.rows(); ++row) {
        if (grid.isRowHidden(row))
            continue;
        QStringList cells;
        cells.reserve(grid.cols());
        for (int col = 0; col < grid.cols(); ++col)
            if (!grid.isColHidden(col))
                cells.append(grid.text(row, col));
        rows.append(cells);
    }
    return rows;
}

QByteArray GridExport::encode(const QList<QStringList>& rows, GridFileFormat format) {
    switch (format) {
    case GridFileFormat::TabSeparated:
        return GridDelimitedText::encode(rows, QLatin1Char('\t'));
    case GridFileFormat::Excel97:
        return Ole2Storage::withStream(QStringLiteral("Workbook"),
                                       Biff8Workbook::stream(rows, QStringLiteral("Sheet1")));
    // Leaves the switch for the comma form below, which also serves a value outside the enum.
    case GridFileFormat::CommaSeparated:
        break;
    }
    return GridDelimitedText::encode(rows, QLatin1Char(','));
}

void GridExport::save(const Grid& grid, const QString& path, GridFileFormat format) {
    const QByteArray bytes = encode(cells(grid), format);
    QSaveFile file(path);
    // Without a buffer, a failed write shows up in writeAll() instead of later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(ErrorNumber::FileAccess, file.errorString());
    if (const QString problem = FileBytes::writeAll(file, bytes); !problem.isEmpty()) {
        // The new content is dropped, and the existing file keeps its place.
        file.cancelWriting();
        throw Error(ErrorNumber::FileAccess, problem);
    }
    if (!file.commit())
        throw Error(ErrorNumber::FileAccess, file.errorString());
}

} // namespace corvalith

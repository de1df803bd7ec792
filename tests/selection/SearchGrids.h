#pragma once

#include "platform/Grid.h"

#include <QList>
#include <QStringList>

namespace corvalith {

// A result grid's rows as the tests compare them: the caption row, then the data rows.
inline QStringList captionsOf(const Grid& grid) {
    QStringList captions;
    for (int col = 0; col < grid.cols(); ++col)
        captions << grid.text(0, col);
    return captions;
}

inline QList<QStringList> rowsOf(const Grid& grid) {
    QList<QStringList> rows;
    for (int row = 1; row < grid.rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.cols(); ++col)
            cells << grid.text(row, col);
        rows << cells;
    }
    return rows;
}

inline QStringList columnOf(const Grid& grid, int col) {
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells << grid.text(row, col);
    return cells;
}

} // namespace corvalith

#pragma once

#include "platform/GridExport.h"

#include <QList>
#include <QString>

namespace corvalith {

class Grid;

// Saving the grid the "Bin Analysis" tab shows: the save dialog, the question before a file
// that exists is replaced, and the file in the form its name ends with.
class BinGridSaving {
public:
    void save(const QList<Grid*>& grids);

    // By the name's last three characters, in any case: "csv", "tsv" or "xls"; any other
    // name gets comma-separated text.
    static GridFileFormat formatOf(const QString& path);
};

} // namespace corvalith

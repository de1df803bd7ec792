#pragma once

#include <QStringList>

namespace corvalith {

class DataFolderDatabases;

// The makers held by the working databases, distinct and ascending, as the main window's
// search lists show them.
class WorkingMakerNames {
public:
    // The makers of the outdoor search type (the main window's opttype): 0 ari, 1 arihp,
    // 2 and 3 geodata.
    static QStringList outdoor(DataFolderDatabases& databases, int searchType);
    // The makers of furn of gasdata.mdb.
    static QStringList furnaces(DataFolderDatabases& databases);
};

} // namespace corvalith

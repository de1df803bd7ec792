#pragma once

#include <QStringList>

namespace corvalith {

class DataFolderDatabases;

// The makers held by the working databases, distinct and ascending, as the main window's
// search lists show them.
class WorkingMakerNames {
public:
    // The makers of the outdoor search type (a SearchTypeOption): the air conditioner's in ari,
    // the heat pump's in arihp, the geothermal types' in geodata.
    static QStringList outdoor(DataFolderDatabases& databases, int searchType);
    // The makers of furn of gasdata.mdb.
    static QStringList furnaces(DataFolderDatabases& databases);
};

} // namespace corvalith

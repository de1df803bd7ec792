#pragma once

#include <QString>

namespace corvalith {

// Where the data folder of this installation lies: every database, the templates folder and the
// documents. The program never creates it; corvalith-setup lays it down.
class DataFolder {
public:
    // The folder's name below its root, "Z_Databases_Mirelan_DoNotDelete/Corvalith-17".
    static QString relativePath();
    // Windows: the drive of the program folder followed by the relative path. Elsewhere: the
    // user's data folder (QStandardPaths::GenericDataLocation) followed by it.
    static QString standardPath();
};

} // namespace corvalith

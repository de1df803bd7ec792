#pragma once

#include <QString>

namespace corvalith {

// The data folder of an installation on Windows: the program folder's drive, then
// "\Z_Databases_Mirelan_DoNotDelete\Corvalith-" and the major version. A program folder without
// a drive letter (a network path) gives no usable folder: the empty text.
QString windowsDataFolder(const QString& programFolder, int majorVersion);

} // namespace corvalith

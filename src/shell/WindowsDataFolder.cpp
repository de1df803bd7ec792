/*
 * Joins the drive's two characters, the fixed folder and the version: "D:\Apps" with 5 gives
 * "D:\Z_Databases_Mirelan_DoNotDelete\Corvalith-5".
 */
#include "shell/WindowsDataFolder.h"

namespace corvalith {

QString windowsDataFolder(const QString& programFolder, int majorVersion) {
    if (programFolder.size() < 2 || !programFolder.at(0).isLetter() ||
        programFolder.at(1) != QLatin1Char(':')) {
        return {};
    }
    return programFolder.left(2) + QStringLiteral("\\Z_Databases_Mirelan_DoNotDelete\\Corvalith-") +
           QString::number(majorVersion);
}

} // namespace corvalith

/*
 * Composes the program's captions and version texts, the latter from the release constants.
 */
#include "shell/ProgramInfo.h"

namespace corvalith {

QString ProgramInfo::title() {
    return QStringLiteral("Corvalith");
}

QString ProgramInfo::mainWindowTitle() {
    return QStringLiteral("Corvalith - Energy Consumption & Operating Cost Comparisons");
}

QString ProgramInfo::versionLabel() {
    return QStringLiteral("Version %1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

QString ProgramInfo::settingsVersion() {
    return settingsVersion(Major, Minor, Revision);
}

// Minor and revision stand together without a point, so the text remains a plain decimal number:
// 17, 2, 0 gives "17.20".
QString ProgramInfo::settingsVersion(int major, int minor, int revision) {
    return QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(revision);
}

} // namespace corvalith

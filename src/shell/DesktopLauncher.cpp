#include "shell/DesktopLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace corvalith {

bool DesktopLauncher::openDocument(const QString& filePath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

bool DesktopLauncher::openUrl(const QUrl& url) {
    if (!isWebAddress(url)) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::startProgram(const QString& programPath) {
    // Only a full path runs: no search path decides which program starts.
    if (!QFileInfo(programPath).isAbsolute()) {
        return false;
    }
    return QProcess::startDetached(programPath, {});
}

} // namespace corvalith

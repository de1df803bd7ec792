/*
 * Resolves a name against the current data folder and hands an existing file to the launcher,
 * either as the web address read from a shortcut or as a document path.
 */
#include "shell/ShowDataFileDocument.h"

#include "shell/CurrentDataFolder.h"
#include "shell/Launcher.h"
#include "shell/UrlShortcut.h"

#include <QFileInfo>

namespace corvalith {

void ShowDataFileDocument(const QString& fileName) {
    const QString path = CurrentDataFolder::file(fileName);
    const QFileInfo info(path);
    if (CurrentDataFolder::path().isEmpty() || !info.isFile()) {
        return;
    }
    // The suffix is compared without case, so "Site.URL" is read as a shortcut too.
    if (info.suffix().compare(QLatin1String("url"), Qt::CaseInsensitive) == 0) {
        const QUrl address = UrlShortcut::read(path);
        if (!address.isEmpty()) {
            Launcher::instance().openUrl(address);
        }
        return;
    }
    Launcher::instance().openDocument(path);
}

} // namespace corvalith

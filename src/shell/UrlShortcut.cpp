/*
 * Scans shortcut text line by line for the "url" key and checks its value; reading a file only
 * feeds its beginning to the same scan.
 */
#include "shell/UrlShortcut.h"

#include "shell/Launcher.h"

#include <QFile>
#include <QList>

namespace corvalith {

QUrl UrlShortcut::parse(const QByteArray& text) {
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        const int equals = line.indexOf('=');
        if (equals < 0 || line.left(equals).trimmed().toLower() != "url") {
            continue;
        }
        // Cut at the first "=", so any "=" inside the address stays.
        const QUrl url(QString::fromUtf8(line.mid(equals + 1).trimmed()), QUrl::StrictMode);
        // The first "url" line decides: if its address is refused, later ones are not looked at.
        return Launcher::isWebAddress(url) ? url : QUrl();
    }
    return {};
}

QUrl UrlShortcut::read(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A shortcut is a few lines; a large file is not one.
    return parse(file.read(64 * 1024));
}

} // namespace corvalith

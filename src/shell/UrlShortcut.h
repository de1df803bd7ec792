#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace corvalith {

// An internet shortcut file (".url"): its "URL=" address, accepted only for http and https.
class UrlShortcut {
public:
    // The address of the shortcut's text; an empty QUrl when there is none or it is no web address.
    static QUrl parse(const QByteArray& text);
    // The same for a file; an empty QUrl when it cannot be read.
    static QUrl read(const QString& filePath);
};

} // namespace corvalith

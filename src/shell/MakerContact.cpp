/*
 * Supplies built-in contact data and lets a shortcut in the data folder replace the web address
 * only.
 */
#include "shell/MakerContact.h"

#include "shell/CurrentDataFolder.h"
#include "shell/UrlShortcut.h"

namespace corvalith {

MakerContact MakerContact::ofInstallation() {
    MakerContact contact{QStringLiteral("www.mirelan.example"),
                         QStringLiteral("support@mirelan.example"), QStringLiteral("555-0142")};
    const QUrl web =
        UrlShortcut::read(CurrentDataFolder::file(QStringLiteral("Mirelan Software.url")));
    if (!web.isEmpty()) {
        // Only the host is kept; scheme, path and query are dropped.
        contact.webAddress = web.host();
    }
    return contact;
}

} // namespace corvalith

/*
 * Hands out the launcher in use: an installed one if there is one, otherwise a desktop launcher
 * built on first use.
 */
#include "shell/Launcher.h"

#include "shell/DesktopLauncher.h"

namespace corvalith {

namespace {
Launcher* installed = nullptr;
}

Launcher& Launcher::instance() {
    static DesktopLauncher desktop;
    return installed ? *installed : desktop;
}

Launcher* Launcher::install(Launcher* launcher) {
    Launcher* before = installed;
    installed = launcher;
    return before;
}

bool Launcher::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // A host is required, so "http:page" is refused despite its scheme.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace corvalith

/*
 * Keeps the data folder in one string shared by the whole program; set must run before file, which
 * would otherwise give "/default.mdb".
 */
#include "shell/CurrentDataFolder.h"

namespace corvalith {

namespace {
QString current;
}

QString CurrentDataFolder::path() {
    return current;
}

void CurrentDataFolder::set(const QString& folder) {
    current = folder;
}

QString CurrentDataFolder::file(const QString& name) {
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators go, so "\default.mdb" and "default.mdb" give the same path.
    while (relative.startsWith(QLatin1Char('/'))) {
        relative.remove(0, 1);
    }
    return current + QLatin1Char('/') + relative;
}

} // namespace corvalith

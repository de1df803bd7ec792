/*
 * Lists outside programs by full path and picks the first one present, so the order within a list
 * is the order of preference.
 */
#include "shell/KnownPrograms.h"

#include <QFileInfo>

namespace corvalith {

QStringList KnownPrograms::systemInformation() {
    return {QStringLiteral("/usr/bin/hardinfo"), QStringLiteral("/usr/bin/kinfocenter"),
            QStringLiteral("/usr/bin/gnome-system-monitor")};
}

QStringList KnownPrograms::calculator() {
    return {QStringLiteral("/usr/bin/gnome-calculator"), QStringLiteral("/usr/bin/kcalc"),
            QStringLiteral("/usr/bin/mate-calc"), QStringLiteral("/usr/bin/galculator"),
            QStringLiteral("/usr/bin/xcalc")};
}

QString KnownPrograms::firstInstalled(const QStringList& candidates) {
    for (const QString& path : candidates) {
        const QFileInfo info(path);
        // A relative path would depend on the working directory, so it is passed over. isFile()
        // rules out folders, which can carry the execute permission too.
        if (info.isAbsolute() && info.isFile() && info.isExecutable()) {
            return path;
        }
    }
    return {};
}

} // namespace corvalith

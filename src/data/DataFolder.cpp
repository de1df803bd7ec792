#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace corvalith {

namespace {
// The folder carries the program's major version: each major release has its own data.
constexpr int MajorVersion = 17;
} // namespace

QString DataFolder::relativePath() {
    return QStringLiteral("Z_Databases_Mirelan_DoNotDelete/Corvalith-%1").arg(MajorVersion);
}

QString DataFolder::standardPath() {
#ifdef Q_OS_WIN
    const QString root = QCoreApplication::applicationDirPath().left(2) + QLatin1Char('/');
#else
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return QDir::cleanPath(root + QLatin1Char('/') + relativePath());
}

} // namespace corvalith

/*
 * Keeps the help document's path and its owner window in file-level state, which InitHelp sets and
 * the F1 filter reads. The path is stored before the filter is installed.
 */
#include "shell/HelpFile.h"

#include "shell/HelpKeyFilter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace corvalith {

namespace {
QString currentPath;
// A QPointer, so an owner that has been destroyed reads as nullptr.
QPointer<QWidget> currentOwner;
} // namespace

QString HelpFile::pathIn(const QString& programFolder) {
    const QString folder = programFolder.trimmed();
    // Either separator counts as present: "C:/App" and "C:/App/" both give "C:/App/Velbrin.HLP".
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) {
        return folder + fileName();
    }
    return folder + QLatin1Char('/') + fileName();
}

QString HelpFile::current() {
    return currentPath;
}

QWidget* HelpFile::owner() {
    return currentOwner.data();
}

void HelpFile::setCurrent(const QString& path, QWidget* owner) {
    currentPath = path;
    currentOwner = owner;
}

void InitHelp(QWidget* owner, const QString& programFolder) {
    HelpFile::setCurrent(HelpFile::pathIn(programFolder), owner);
    HelpKeyFilter::installOnce();
}

void InitHelp(QWidget* owner) {
    InitHelp(owner, QCoreApplication::applicationDirPath());
}

} // namespace corvalith
